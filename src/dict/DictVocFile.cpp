#include "dict/DictVocFile.h"

#include "dict/DictSearch.h"
#include "dict/DictVocEntry.h"
#include "dict/IndexBuild.h"
#include "dict/TakeOverCompose.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "media/MedFolders.h"
#include "render/styles/Styles.h"
#include "render/styles/StylesDb.h"
#include "vocdb/FileOptions.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QFileInfo>

bool DictVocFile::Open(const QString& path) {
    if (path_ == path && Db().IsOpen()) return true;
    Close();
    // The learner's open file is read through its own connection: a second one
    // would hold the file while a take-over opens it for writing, which the
    // learner would then be refused.
    if (!learner_.File.Name.isEmpty() && learner_.Db.IsOpen() &&
        QFileInfo(path).absoluteFilePath() ==
            QFileInfo(learner_.File.Folder + learner_.File.Name + kVocExt).absoluteFilePath()) {
        path_ = path;
        ownFile_ = true;
        // Its options are read as stored (its id names its index, its change stamp
        // dates it): when it is open for writing, those in memory are stored first.
        if (learner_.Mode == 2) SaveProp(learner_);
        return true;
    }
    // Opening the dictionary does not change how the learner's file is open.
    if (OpenOtherVocDB(db_, path, selection_.dirReady) != kOpenOk) return false;
    path_ = path;
    return db_.IsOpen();
}

void DictVocFile::Close() {
    db_.Close();
    path_.clear();
    ownFile_ = false;
}

DbDatabase& DictVocFile::Db() { return ownFile_ ? learner_.Db : db_; }

int32_t DictVocFile::BuildIndex(bool privateIdx, bool rebuild, QLabel* progress, IndexInfo& info, const bool* stop,
                                const std::function<void()>& onBuildStart) {
    return IndexCreate(Db(), IndexFolder(privateIdx, user_), true, rebuild, progress, info, stop, onBuildStart);
}

bool DictVocFile::ReadEntry(const DictResultRec& r, QString halves[2]) {
    return Open(r.Path) && ReadVocHalves(Db(), r, halves);
}

std::shared_ptr<StyleTable> DictVocFile::Styles(const QString& path) {
    auto styles = std::make_shared<StyleTable>();
    if (Open(path)) LoadStylesFromDB(Db(), path, *styles);
    return styles;
}

bool DictVocFile::LoadOptions(const QString& path, OptTable& opts) {
    if (!Open(path)) return false;
    opts = LoadSecondProp(Db());
    return true;
}

DictMediaSource DictVocFile::MediaOf(const QString& path, const QString& langFolder, const QString& userMediaRoot) {
    DictMediaSource media;
    OptTable opts;
    if (!LoadOptions(path, opts)) return media;
    media.NameMode = int16_t(opts.Int(Opt_SecMedNameMode));
    const QFileInfo fi(path);
    const bool isPrivate = !user_.VocPath.isEmpty() && path.startsWith(user_.VocPath);
    for (int k = 0; k < 4; ++k) {
        QString setting = opts.Str(Opt_SecMedFolder0 + k);
        if (setting.isEmpty()) setting = QStringLiteral("*");
        media.Folders[k] = ResolveMedFolder(setting, true, fi.path() + "/", langFolder, fi.completeBaseName(),
                                            isPrivate, userMediaRoot);
    }
    return media;
}
