#pragma once
// The index checks of the vocabulary files the dictionary window searches, apart
// from the window. A file's index is checked once and kept until the checks are
// forgotten (the window shown again, the learner's file written). An index out of
// date is built anew when it is damaged, or when the learner agrees; a No is kept
// for that index. An index the shared folder cannot hold is built in the user's
// own index folder.
#include "dict/IndexBuild.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

struct OpenVocFile;
struct UserRec;

class VocIndexChecks {
public:
    // learner: the learner's open file; user: the signed-in user, whose own index
    // folder serves private files and indexes the shared folder cannot hold.
    VocIndexChecks(OpenVocFile& learner, const UserRec& user) : learner_(learner), user_(user) {}

    // Checks (rebuild false) or builds anew (true) the index of the file opened
    // last, in the user's own index folder with privateIdx; an IndexCreate result.
    // stop is the request to stop a build, handed on to IndexCreate.
    std::function<int32_t(bool privateIdx, bool rebuild, IndexInfo& info, const bool* stop)> Build;
    // A request to stop the build running: the window's Stop sets it, each check
    // clears it before it builds.
    bool StopRequested = false;

    // The index of a file known by its key, checked before, as its check found it
    // (its media folders too). False when the file was not checked yet.
    bool Known(const QString& key, IndexInfo& info) const;
    // Checks the index of the file opened last (listed as listName; privateFile: a
    // file of the learner's own folder; ownFile: the learner's open file) and keeps
    // the outcome under key. The index path, or "" when the file cannot be
    // searched now; message then says why ("" when the learner chose so).
    QString Check(const QString& key, const QString& listName, bool privateFile, bool ownFile, IndexInfo& info,
                  QString& message);
    // The file's check is made again next time (its index could not be read).
    void Forget(const QString& key);
    // Every check is made again next time.
    void ForgetAll();
    // The learner's open file was written: its index is built anew at its next check.
    void OwnFileWritten();

private:
    OpenVocFile& learner_;
    const UserRec& user_;
    QHash<QString, IndexInfo> infos_;
    QStringList noRebuild_;  // indexes the learner chose to keep, upper case
    bool ownIndexStale_ = false;
};
