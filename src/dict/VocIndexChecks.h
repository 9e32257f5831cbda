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
#include <array>
#include <cstdint>
#include <functional>

class VocIndexChecks {
public:
    // Checks (rebuild false) or builds anew (true) the index of the file opened
    // last, in the user's own index folder with privateIdx; an IndexCreate result.
    std::function<int32_t(bool privateIdx, bool rebuild, IndexInfo& info)> Build;

    // The index of a file known by its key, checked before; IdxMediaFolders are
    // those of its check. False when the file was not checked yet.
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
    QHash<QString, IndexInfo> infos_;
    QHash<QString, std::array<QString, 6>> mediaFolders_;
    QStringList noRebuild_;  // indexes the learner chose to keep, upper case
    bool ownIndexStale_ = false;
};
