#include "dict/VocIndexChecks.h"

#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "platform/Dialogs.h"
#include "vocdb/FileOptions.h"
#include "vocdb/VocDb.h"

bool VocIndexChecks::Known(const QString& key, IndexInfo& info) const {
    if (!infos_.contains(key)) return false;
    info = infos_.value(key);
    return true;
}

QString VocIndexChecks::Check(const QString& key, const QString& listName, bool privateFile, bool ownFile,
                              IndexInfo& info, QString& message) {
    message.clear();
    auto run = [&](bool privateIdx, bool rebuild) {
        StopRequested = false;
        return Build ? Build(privateIdx, rebuild, info, &StopRequested) : kIdxFailed;
    };
    // A private file keeps its index in the user's own index folder, apart from the
    // shared index of a public file of the same name.
    const bool privateIdx = privateFile && !user_.IdxPath.isEmpty();
    // The learner's own file changed by a take-over of the window is indexed again
    // without asking, under its change stamp as stored.
    const bool ownChanged = ownFile && ownIndexStale_;
    if (ownChanged && learner_.Mode == 2) SaveProp(learner_);
    int32_t rc = run(privateIdx, ownChanged);
    if (ownChanged && rc == kIdxOk) ownIndexStale_ = false;
    if (rc == kIdxOutOfDate && info.Damaged) {
        // A damaged index would find nothing: it is built anew without asking.
        rc = run(privateIdx, true);
    } else if (rc == kIdxOutOfDate && !noRebuild_.contains(info.IdxPath.toUpper())) {
        QString msg = LocText(QStringLiteral(
            "Der Index zur Vokabeldatei ~1 ist nicht mehr aktuell. Soll er neu erstellt werden?§di1023§"));
        const int answer = MsgBox(FormatMsg(msg, {listName}), vbYesNoCancel | vbQuestion,
                                  LocText(QStringLiteral("Index aktualisieren§di1024§")));
        if (answer == vbCancel) return {};
        if (answer == vbYes) rc = run(privateIdx, true);
        else {
            noRebuild_ << info.IdxPath.toUpper();
            rc = kIdxOk;
        }
    } else if (rc == kIdxOutOfDate) {
        rc = kIdxOk;  // the learner kept the old index; its reads are checked
    }
    // Any index of the shared folder that cannot be used: the user's own folder serves
    // (a private file's index is there already).
    if (rc < kIdxOk && rc != kIdxStopped && !StopRequested && !privateIdx && !user_.IdxPath.isEmpty())
        rc = run(true, rc == kIdxNotDeleted);
    if (rc != kIdxOk) {
        if (rc != kIdxStopped)
            message = FormatMsg(LocText(QStringLiteral("Der Index zu ~1 kann nicht erstellt werden.")), {listName});
        return {};
    }
    infos_.insert(key, info);
    return info.IdxPath;
}

void VocIndexChecks::Forget(const QString& key) { infos_.remove(key); }

void VocIndexChecks::ForgetAll() { infos_.clear(); }

void VocIndexChecks::OwnFileWritten() {
    ownIndexStale_ = true;
    ForgetAll();
}
