// "OptTrain-A.dat": option group 7 as one escaped text after the header. Files
// of earlier versions lack options that were added later; they get their
// defaults while the file is read.
#include "core/settings/SettingsFileLoaders.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/SysFiles.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

namespace {

const QString kOptTrainFile = QStringLiteral("OptTrain-A.dat");
constexpr int kTrainGroup = 7;
// Before 20030 sounds were deferred as a whole when this option was set.
constexpr int32_t kOldSoundDeferred = 71030;

void MigrateOptTrain(OptTable& opts, int32_t version) {
    if (version < 20011) {
        opts.SetBool(Opt_AutoSaveUnit, true);
        opts.SetInt(Opt_AutoSaveUnitMin, 2);
    }
    if (version < 20019) opts.SetBool(Opt_AnswerLinesShow, true);
    if (version < 20022) opts.SetBool(Opt_MisExtra, false);
    if (version < 20025) opts.SetBool(Opt_TutFillLearned, false);
    if (version < 20030) {
        // One play mode per situation replaced the single sound play mode.
        static const int16_t kPlayModes[12] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2};
        for (int j = 0; j < 12; ++j) opts.SetInt(Opt_AudioPlayMode0 + j, kPlayModes[j]);
        opts.SetBool(Opt_CrossSkipChars, false);
        opts.SetBool(Opt_FrmMedShowMove, true);
        opts.SetInt(Opt_FrmMedShowPos, 0);
        opts.SetInt(Opt_FrmMedShowSize, 25);
        opts.SetBool(Opt_RateAccents, true);
        const int32_t superlearning = Opt_AudioPlayMode0 + 1;
        const int32_t training = Opt_AudioPlayMode0 + 2;
        switch (opts.Int(Opt_PlayMode0)) {
            case 0:
                opts.SetInt(superlearning, 1);
                opts.SetInt(training, 1);
                break;
            case 1:
                opts.SetInt(superlearning, 0);
                opts.SetInt(training, 0);
                break;
            case 2:
                opts.SetInt(superlearning, opts.Bool(kOldSoundDeferred) ? 1 : 2);
                opts.SetInt(training, 2);
                break;
            default: break;
        }
    }
}

}  // namespace

void LoadOptTrain(OptTable& opts, SysChangeFactors& change, bool useUserCopy, const QString& path) {
    // The factors of the learning system follow the goal read; then the migrations.
    const auto apply = [&opts, &change](int32_t version) {
        CalcSysChangeFactor(change, opts.Int(Opt_SysChangeGoal));
        MigrateOptTrain(opts, version);
    };
    LoadGroupTextFile(opts, useUserCopy, kOptTrainFile, kTrainGroup, "modMain.LoadOptTrain", apply, path);
}

void SaveOptTrain(const OptTable& opts, bool useUserCopy) {
    SaveGroupTextFile(opts, useUserCopy, kOptTrainFile, kTrainGroup, "modMain.SaveOptTrain");
}
