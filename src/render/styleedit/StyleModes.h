#pragma once
// The two modes of the style editor and their work copies in the user's Temp
// folder: "Styles.tmp" (the styles in use before the editor opened),
// "Styles-Public.tmp" (the shared styles with the shared edits so far) and
// "Styles-Private.tmp" (the personal styles as a whole set). What OK writes into
// the vocabulary file and the personal style file, and what Cancel restores.
//
// Each function works on the style table the editor edits (the styles in use) and
// the signed-in user's folders, which its caller hands in.
#include <QString>
#include <array>
#include <cstdint>

struct OpenVocFile;
struct OptTable;
struct Selection;
struct StyleTable;
struct UserRec;

// The change marks of one opening of the style editor: [0] shared styles changed,
// [1] personal styles changed.
using StyleChangeMarks = std::array<bool, 2>;

// The full path of a work copy by its base name ("Styles", "Styles-Public",
// "Styles-Private"), a name of the program's Temp form. The Temp folder is made
// when missing and kept readable by its owner only.
QString StyleWorkPath(const UserRec& user, const QString& name);
// The user's personal style file for the open vocabulary file ("<file id>.sty" in
// the Training folder, the identity from the file's options); "" when the file's
// identity may not name a file.
QString PersonalStylePath(const UserRec& user, const OptTable& fileOpts);

// Writes the work copies for the open file and leaves the file's shared styles in
// the table.
void PrepareStyleWorkFiles(const UserRec& user, OpenVocFile& file, StyleTable& table);
// True when the user has personal styles for the open file (the work copy exists).
bool HasPrivateWorkCopy(const UserRec& user);

// Loads the styles a mode shows: the shared copy, in personal mode with the
// personal copy merged over it.
void LoadModeStyles(const UserRec& user, StyleTable& table, int mode);
// Saves the styles of the mode being left into its work copy (nothing in personal
// mode without personal changes).
void SaveModeTemp(const UserRec& user, StyleTable& table, int mode, const StyleChangeMarks& changed);

// OK: the shared changes go into the vocabulary file (reopened for writing and then
// read-only again), the personal set into the personal style file; the table ends
// with the styles in use.
void StyleEditCommit(const UserRec& user, OpenVocFile& file, Selection& selection, StyleTable& table, int mode,
                     const StyleChangeMarks& changed);
// Cancel: the styles in use before the editor opened come back.
void StyleEditRestore(const UserRec& user, StyleTable& table);

// Replaces the shortcut of a user style in all entries of the open file and stores
// the styles with it, in one transaction (the file reopened for writing and then
// read-only again). The work copies take the new shortcut, so that a later Cancel
// agrees with the file, and the shared change mark is cleared, as the file now holds
// the shared styles. kOpenWriteRefused when the file may not be written (nothing
// changed), kOpenFailed or kOpenNoWorkspace when it did not open again; else kOpenOk.
int16_t ReplaceShortcutInFile(const UserRec& user, OpenVocFile& file, Selection& selection, StyleTable& table,
                              StyleChangeMarks& changed, int32_t style, const QString& oldCut, const QString& newCut);
// True when an entry of the open file holds a tag of the shortcut.
bool EntriesUseShortcutInOpenFile(OpenVocFile& file, const QString& shortcut);
