#include "tutorium/TutEnd.h"

#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStates.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"

TutEndView CalcTutEnd(const TutRec& t, const Lesson& lesson, OpenVocFile& file) {
    TutEndView v;
    v.Finished =
        t.Progress >= kTutProgressFull
            ? LocText(QStringLiteral("Sie haben das Tutorium erfolgreich beendet!"))
            : FormatMsg(LocText(QStringLiteral("Sie haben das Tutorium bei ~1% abgebrochen.")), {t.Progress / 1000});
    v.Points = FormatMsg(LocText(QStringLiteral("Sie haben in diesem Tutorium ~1 Punkte gesammelt.")),
                         {FormatThousands(t.Points)});
    LoadMaxVocNr(file);
    const int32_t n = TutBoxCount(lesson);
    int32_t asked = 0, learned = 0;
    ForEachTutState(file, [&](int32_t, int32_t s) {
        const int32_t box = s / kTutBoxFactor;
        if (box > 0) ++asked;
        if (box > n) ++learned;
    });
    v.Asked = FormatThousands(asked) + QStringLiteral(" ");
    v.Learned = FormatThousands(learned) + QStringLiteral(" ");
    return v;
}

void EndTutorium(OpenVocFile& file) {
    const auto step = [](auto f) {
        try {
            f();
        } catch (const RunTimeError& e) {
            ReportError(0, e.number(), QStringLiteral("frmTutEnd.cmdOK_Click"), QString());
        }
    };
    step([&file] { file.Opts().SetBool(Opt_FiTutRunning, false); });
    step([&file] { file.Opts().SetInt(Opt_TutDays, 0); });
    step([&file] { SaveFi(file); });
}
