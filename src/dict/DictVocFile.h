#pragma once
// The vocabulary file the dictionary window reads from, apart from the window: one
// file open at a time, read-only, kept open from search to search. The learner's
// own open file is read through its own connection.
#include "platform/db/DbDatabase.h"
#include "vocdb/OpenVocFile.h"

#include <QString>
#include <functional>
#include <memory>

struct OptTable;
struct Selection;

class QLabel;
struct IndexInfo;

struct DictMediaSource;
struct DictResultRec;
struct StyleTable;
struct UserRec;

class DictVocFile {
public:
    // learner is the learner's open file, read through its own connection, and
    // selection its selection, whose chapter directory an open makes anew; user the
    // signed-in user, whose folders hold the private files and their indexes.
    DictVocFile(OpenVocFile& learner, Selection& selection, const UserRec& user)
        : learner_(learner), selection_(selection), user_(user) {}

    // Opens the file at path (the one open before is closed); true when it can be
    // read. How the learner's file is open does not change.
    bool Open(const QString& path);
    void Close();
    // The connection of the open file (the learner's own for the learner's file).
    DbDatabase& Db();
    // The open file is the learner's open file.
    bool OwnFile() const { return ownFile_; }

    // Checks, or builds anew with rebuild, the index of the open file (IndexCreate,
    // an index made when missing, stopped when *stop is set); its result.
    int32_t BuildIndex(bool privateIdx, bool rebuild, QLabel* progress, IndexInfo& info, const bool* stop,
                       const std::function<void()>& onBuildStart);
    // The two halves of the hit's entry (ReadVocHalves); false when the file cannot
    // be opened or holds no entry of that number.
    bool ReadEntry(const DictResultRec& r, QString halves[2]);
    // The styles of the file at path, in a table of their own.
    std::shared_ptr<StyleTable> Styles(const QString& path);
    // Reads the options of the file at path into the second-file group of opts;
    // false when it cannot be opened.
    bool LoadOptions(const QString& path, OptTable& opts);
    // The media folders and the media name mode of the file at path, by its options,
    // resolved for the language folder langFolder; empty when it cannot be opened.
    DictMediaSource MediaOf(const QString& path, const QString& langFolder, const QString& userMediaRoot);

private:
    OpenVocFile& learner_;
    Selection& selection_;
    const UserRec& user_;
    DbDatabase db_;
    QString path_;
    bool ownFile_ = false;
};
