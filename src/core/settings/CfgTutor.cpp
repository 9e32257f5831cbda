// Tutor.dat: the Tutorium's lesson sizes and strictness levels.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

std::array<int16_t, 6> gTutUnitSizes{};
int32_t gTutStrictCount = 0;
std::vector<TutStrictRec> gTutStrictLevels(1);

void LoadTutor() {
    gTutUnitSizes = {};
    RunCfgLoader("Tutor.dat", "modMain.LoadTutor", [](CfgFile& f) {
        SeqReader& in = f.in();
        in.Header();
        for (int i = 1; i <= 5; ++i) gTutUnitSizes[i] = in.Int();
        const int32_t m = in.Long();
        CheckCfgCount(m, 0, f);
        gTutStrictLevels.assign(size_t(m) + 1, TutStrictRec{});
        gTutStrictCount = m;
        for (int32_t k = 1; k <= m; ++k) {
            TutStrictRec& level = gTutStrictLevels[size_t(k)];
            level.Name = f.Text();
            level.AcceptPct = in.Int();
            level.RefuseMin[1] = in.Int();
            level.RefuseMax[1] = in.Int();
            level.RefuseMin[2] = in.Int();
            level.RefuseMax[2] = in.Int();
        }
    });
}
