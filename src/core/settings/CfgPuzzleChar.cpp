// PuzzleChar.dat: the letters that may be typed into a puzzle cell per font.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

void LoadPuzzleChar(PuzzleCharTable& chars) {
    const bool ok = RunCfgLoader("PuzzleChar.dat", "modMain.LoadPuzzleChar", [&](CfgFile& f) {
        SeqReader& in = f.in();
        in.Header();
        const int32_t count = in.Long();
        CheckCfgCount(count, 0, f);
        if (size_t(count) + 1 > chars.Rows.size()) chars.Rows.assign(size_t(count) + 1, PuzzleCharRec{});
        chars.Count = count;
        for (int32_t i = 1; i <= count; ++i) {
            PuzzleCharRec& rec = chars.Rows[size_t(i)];
            rec.FontName = f.Text();
            rec.Charset = in.Int();
            rec.Chars = f.Text();
        }
    });
    if (!ok) chars.Count = 0;
}
