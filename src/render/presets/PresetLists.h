#pragma once
// Saved settings lists: style sets (kind 0, ".sty"), card layouts (1, ".prc"),
// list layouts (2, ".prl"), text import templates (3, ".txl") and text export
// templates (4, ".txs"). Each kind has a shared folder under the program's Data/
// and a personal folder under the user's Data/; a window lists the names of both
// (shared first, each name once, compared without regard to case), marks the
// standard one and deletes personal files.
#include <QString>

#include <cstdint>

class QAbstractButton;
class QListWidget;
struct OptTable;
struct UserRec;

constexpr int16_t kPresetKinds = 5;

// The extension (".sty", ...) and the two folders of a kind (the personal one
// the user's); "" outside 0..4.
QString PresetExt(int16_t kind);
QString PresetSharedFolder(int16_t kind);
QString PresetPersonalFolder(const UserRec& user, int16_t kind);

// Refills the list with the kind's saved settings (shared and the user's); for kinds
// 1..4 the button that needs a chosen entry is shown only while one is chosen (so it
// is hidden now). The user's options name the standard ones.
void FillPresetList(const UserRec& user, const OptTable& userOpts, int16_t kind, QListWidget* list,
                    QAbstractButton* button);
// Adds a name (without extension) unless the list holds it already (compared
// without regard to case); the kind's standard name (an option of the user's
// table) gets the standard mark.
void AddPresetToList(const OptTable& userOpts, int16_t kind, const QString& name, QListWidget* list);
// Deletes the user's personal file of that name after asking, and refills the list.
void FileListKillElement(const UserRec& user, const OptTable& userOpts, int16_t kind, const QString& name,
                         QListWidget* list, QAbstractButton* button);
// A name typed by the user made into one valid path element of at most maxLength
// characters.
QString MakeFileNameText(const QString& text, int16_t maxLength);
