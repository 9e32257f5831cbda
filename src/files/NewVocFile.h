#pragma once
// Creating a new vocabulary file from the file settings window: the file is made
// complete (tables, styles, example categories with their items, the options with
// the file's identity) under a hidden work name beside its place, and takes its
// name only at the end, so that no list ever shows a half-made file and a failure
// or a killed program leaves nothing under the new name.
#include <QString>
#include <array>
#include <functional>

struct OpenVocFile;
struct MainState;
struct Selection;
struct Session;
struct StyleTable;

struct NewFileRequest {
    QString Folder;    // the root, the language folder and a separator
    QString FileName;  // ending in ".vt2"
    QString LangFolder;
    bool Private = false;
    QString Lang1, Lang2;
    std::array<bool, 7> Categories{};  // the example categories to create
    bool Recent = true;                // the new file goes to the top of the recent files
};

// Runs the creation in file, the program's open file, with the session's user and
// the program's selection; the new file's options go into the file's own groups.
// storeSettings puts the window's settings into the file's options after the
// defaults of the new file are set and before they are saved into it. On success
// the new file is the open file, open read-only, and (when the request asks for it)
// at the top of the recent files; on failure nothing is left under the new name and
// the open-file record is empty. The file gets the styles.
bool CreateVocFile(OpenVocFile& file, Session& session, Selection& selection, MainState& main, const StyleTable& styles,
                   const NewFileRequest& request, const std::function<void()>& storeSettings);

// Removes the work files that an earlier attempt at this target left behind.
void ClearStaleNewFileWork(const QString& target);
