#pragma once
// The lists behind the language-folder and file browser of the main window: the
// language folders of the public and the private vocabulary root merged into one
// sorted list, and the vocabulary files of one language folder from both roots.
// Both roots are read from the file system on every build. No window is touched
// here, so the lists are built and checked without a window.
#include "core/files/FileNameRule.h"
#include "core/settings/Session.h"
#include "mainwin/FileList.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

struct UserRec;

// The language folders, positions 1 to Count (element 0 unused); Index(p) is the
// folder shown at sorted position p. The capacity never shrinks.
struct LangFolderList {
    std::vector<QString> Names{QString()};
    std::vector<int32_t> Index{0};
    int32_t Count = 0;
};

// The lists the browser shows, built by the functions below.
struct BrowserLists {
    LangFolderList Folders;
    // True when exactly one language folder exists.
    bool OneLangFolder = false;
    // The language folder for which the file list was last built; "" makes the
    // next step 2 rebuild it.
    QString ListedFolder;
    FileList Files;
};

// The title of the row that creates a new private file.
extern const QString kPersonalRowText;  // "Persönlicher Wortschatz"

// The public root (Program().Paths.Voc) and the private root of the signed-in user
// (user.VocPath; "" when nobody is signed in); each "" or ending in "/".
QString PublicVocRoot();
QString PrivateVocRoot(const UserRec& user);

// True when a vocabulary file named by stored data (a recent-file entry, a row)
// lies in its root (the private root is the user's): folder is the root of that
// kind followed by one listable language folder (or none), the name is listable,
// and the file, with every link resolved, is still inside the root. A file that
// does not exist passes when its names do, so that the open itself reports it
// missing.
bool IsInsideVocRoot(const UserRec& user, const QString& folder, const QString& fileName, bool isPrivate);

// Sorts positions 1..count of idx by the comparison network of the lists: keys
// that compare equal are never exchanged. greater(a, b) is True when the key of
// entry a sorts after the key of entry b.
void NetworkSort(std::vector<int32_t>& idx, int32_t count, const std::function<bool(int32_t, int32_t)>& greater);

// Reads both roots into lists.Folders (public first; a name equal to one listed
// without regard to case is left out, the first spelling stays), sets
// lists.OneLangFolder and, with sort, the sorted index. Names that are skipped
// because they cannot be one path element are added to skipped when it is given.
void BuildFolderList(BrowserLists& lists, const QString& publicRoot, const QString& privateRoot, bool sort,
                     QStringList* skipped = nullptr);

// Reads the ".vt2" files directly in the language folder of both roots into
// lists.Files: public files first by class, then private files, then the
// "Persönlicher Wortschatz" row when no private file was found.
// Sets lists.ListedFolder. Returns the count.
int32_t BuildFileList(BrowserLists& lists, const QString& folder, const QString& publicRoot, const QString& privateRoot,
                      QStringList* skipped = nullptr);

// The class of a public file for the order of the list: 1 and 2 for the ranked
// standard files, 3 for every other file (the ranking table is empty).
int RankClass(const QString& folder, const QString& name);

// True when the language folder of that name holds no normal file in either root
// (the private root is the user's).
bool LangFolderIsEmpty(const UserRec& user, const QString& folder);
