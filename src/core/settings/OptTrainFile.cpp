// "OptTrain-A.dat": option group 7 as one escaped text after the header. Files
// of earlier versions lack options that were added later; they get their
// defaults while the file is read.
#include "core/settings/SettingsFileLoaders.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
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

void MigrateOptTrain(int32_t version) {
    if (version < 20011) {
        SetOptBool(Opt_AutoSaveUnit, true);
        SetOptInt(Opt_AutoSaveUnitMin, 2);
    }
    if (version < 20019) SetOptBool(Opt_AnswerLinesShow, true);
    if (version < 20022) SetOptBool(Opt_MisExtra, false);
    if (version < 20025) SetOptBool(Opt_TutFillLearned, false);
    if (version < 20030) {
        // One play mode per situation replaced the single sound play mode.
        static const int16_t kPlayModes[12] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2};
        for (int j = 0; j < 12; ++j) SetOptInt(Opt_AudioPlayMode0 + j, kPlayModes[j]);
        SetOptBool(Opt_CrossSkipChars, false);
        SetOptBool(Opt_FrmMedShowMove, true);
        SetOptInt(Opt_FrmMedShowPos, 0);
        SetOptInt(Opt_FrmMedShowSize, 25);
        SetOptBool(Opt_RateAccents, true);
        const int32_t superlearning = Opt_AudioPlayMode0 + 1;
        const int32_t training = Opt_AudioPlayMode0 + 2;
        switch (GetOptInt(Opt_PlayMode0)) {
            case 0:
                SetOptInt(superlearning, 1);
                SetOptInt(training, 1);
                break;
            case 1:
                SetOptInt(superlearning, 0);
                SetOptInt(training, 0);
                break;
            case 2:
                SetOptInt(superlearning, GetOptBool(kOldSoundDeferred) ? 1 : 2);
                SetOptInt(training, 2);
                break;
            default: break;
        }
    }
}

}  // namespace

void LoadOptTrain(OptTable& opts, SysChangeFactors& change, bool useUserCopy, const QString& path) {
    // The factors of the learning system follow the goal read; then the migrations.
    const auto apply = [&change](int32_t version) {
        CalcSysChangeFactor(change, GetOptInt(Opt_SysChangeGoal));
        MigrateOptTrain(version);
    };
    LoadGroupTextFile(opts, useUserCopy, kOptTrainFile, kTrainGroup, "modMain.LoadOptTrain", apply, path);
}

void SaveOptTrain(bool useUserCopy) {
    SaveGroupTextFile(CurrentSession().Opts, useUserCopy, kOptTrainFile, kTrainGroup, "modMain.SaveOptTrain");
}
