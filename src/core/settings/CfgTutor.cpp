// Tutor.dat: the Tutorium's lesson sizes and strictness levels.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

void LoadTutor(TutorTable& tutor) {
    tutor.UnitSizes = {};
    RunCfgLoader("Tutor.dat", "modMain.LoadTutor", [&](CfgFile& f) {
        SeqReader& in = f.in();
        in.Header();
        for (int i = 1; i <= 5; ++i) tutor.UnitSizes[i] = in.Int();
        const int32_t m = in.Long();
        CheckCfgCount(m, 0, f);
        tutor.StrictLevels.assign(size_t(m) + 1, TutStrictRec{});
        tutor.StrictCount = m;
        for (int32_t k = 1; k <= m; ++k) {
            TutStrictRec& level = tutor.StrictLevels[size_t(k)];
            level.Name = f.Text();
            level.AcceptPct = in.Int();
            level.RefuseMin[1] = in.Int();
            level.RefuseMax[1] = in.Int();
            level.RefuseMin[2] = in.Int();
            level.RefuseMax[2] = in.Int();
        }
    });
}
