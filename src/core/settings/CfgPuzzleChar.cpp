// PuzzleChar.dat: the letters that may be typed into a puzzle cell per font.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

std::vector<PuzzleCharRec> gPuzzleChars(1);
int32_t gPuzzleCharCount = 0;

void LoadPuzzleChar() {
    const bool ok = RunCfgLoader("PuzzleChar.dat", "modMain.LoadPuzzleChar", [](CfgFile& f) {
        SeqReader& in = f.in();
        in.Header();
        const int32_t count = in.Long();
        CheckCfgCount(count, 0, f);
        if (size_t(count) + 1 > gPuzzleChars.size()) gPuzzleChars.assign(size_t(count) + 1, PuzzleCharRec{});
        gPuzzleCharCount = count;
        for (int32_t i = 1; i <= count; ++i) {
            PuzzleCharRec& rec = gPuzzleChars[size_t(i)];
            rec.FontName = f.Text();
            rec.Charset = in.Int();
            rec.Chars = f.Text();
        }
    });
    if (!ok) gPuzzleCharCount = 0;
}
