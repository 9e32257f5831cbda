// "OptWin.dat": option group 8 as one escaped text after the header. Files of
// earlier versions get the options added later; before saving, the evaluation
// shares of earlier versions are converted once.
#include "core/settings/SettingsFileLoaders.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

namespace {

const QString kOptWinFile = QStringLiteral("OptWin.dat");
constexpr int kWinGroup = 8;
// Before 20019 one option switched all personal-data columns of the table view.
constexpr int32_t kOldPersonalColumns = 81085;
// An option of earlier versions that is switched off for files before 20023.
constexpr int32_t kOldSwitch81004 = 81004;

void MigrateOptWin(OptTable& opts, int32_t version) {
    if (version < 20013) opts.SetBool(kOldPersonalColumns, true);
    if (version < 20019) {
        const bool shown = opts.Bool(kOldPersonalColumns);
        opts.SetBool(Opt_FiDBSmiley, shown);
        opts.SetBool(Opt_FiDBAge, shown);
        opts.SetBool(Opt_FiDBBook, shown);
    }
    if (version < 20021) {
        opts.SetBool(Opt_DictEnterAdd, true);
        opts.SetBool(Opt_DictEnterMedRef, true);
        opts.SetBool(Opt_DictEnterMedFile, false);
        opts.SetBool(Opt_DictApprox, true);
    }
    if (version < 20023) {
        opts.SetBool(kOldSwitch81004, false);
        opts.SetStr(Opt_AccountExportFlags, QStringLiteral("11100000"));
        opts.SetStr(Opt_AccountImportFlags, QStringLiteral("11111111"));
        opts.SetStr(Opt_AccountRemote, QString());
    }
    if (version < 20025) {
        opts.SetBool(Opt_DictMedSymbol, true);
        opts.SetInt(Opt_DictMedPlay, 0);
    }
}

// The error shares of earlier versions were kept the other way round for some
// training types; the lesson shares and the shares of the games got new values.
void ConvertEvalShares(OptTable& opts) {
    if (!opts.Bool(Opt_ConvEvalMisTime)) {
        for (int type = 1; type <= 9; ++type) {
            const int32_t key = Opt_EvalMisTime1 + type - 1;
            const int16_t v = opts.Int(key);
            const bool lowSide = type == 1 || type == 2 || type == 7;
            if (lowSide ? v > 50 : v < 50) opts.SetInt(key, int16_t(100 - v));
        }
        opts.SetBool(Opt_ConvEvalMisTime, true);
    }
    if (!opts.Bool(Opt_ConvEvalThisPrev)) {
        static const int16_t kLessonShares[10] = {20, 20, 40, 30, 40, 30, 10, 10, 20, 10};
        for (int type = 1; type <= 10; ++type) opts.SetInt(Opt_EvalThisPrev1 + type - 1, kLessonShares[type - 1]);
        opts.SetBool(Opt_ConvEvalThisPrev, true);
        for (int type = 7; type <= 9; ++type) opts.SetInt(Opt_EvalMisTime1 + type - 1, 100);
    }
    if (!opts.Bool(Opt_ConvEvalMisTime2)) {
        opts.SetInt(Opt_EvalMisTime1 + 1, 100);
        opts.SetBool(Opt_ConvEvalMisTime2, true);
    }
}

}  // namespace

void LoadOptWin(OptTable& opts, bool useUserCopy) {
    LoadGroupTextFile(opts, useUserCopy, kOptWinFile, kWinGroup, "modMain.LoadOptWin",
                      [&opts](int32_t version) { MigrateOptWin(opts, version); });
}

void SaveOptWin(OptTable& opts, bool useUserCopy) {
    ConvertEvalShares(opts);
    SaveGroupTextFile(opts, useUserCopy, kOptWinFile, kWinGroup, "modMain.SaveOptWin");
}
