// DirStyle.dat: the display styles of the chapter tree.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"
#include "platform/RunTimeError.h"

void LoadDirStyle(DirStyleTable& styles) {
    RunCfgLoader("DirStyle.dat", "modMain.LoadDirStyle", [&](CfgFile& f) {
        SeqReader& in = f.in();
        in.Header();
        const int16_t n = in.Int();
        if (n < 0) RaiseError(errSubscriptOutOfRange, QString::number(n));
        // A file describing more than the ten slots fails when it reaches level 10,
        // after levels 0 to 9 are stored; the highest level in use stays 9.
        styles.Max = std::min<int16_t>(n, kDirStyleSlots - 1);
        for (int level = 0; level <= n; ++level) {
            if (level >= kDirStyleSlots) RaiseError(errSubscriptOutOfRange, QString::number(level));
            DirStyleRec& s = styles.Levels[level];
            s.FontName = f.Text();
            s.BaseSize = in.Sng();
            s.Size = s.BaseSize;
            s.Bold = in.Int() != 0;
            s.Italic = in.Int() != 0;
            s.Underline = in.Int() != 0;
            s.Reserved1 = in.Long();
            s.Reserved2 = in.Long();
            s.SpaceAbove = in.Long();
            s.SpaceBelow = in.Long();
            s.RowHeight = in.Long();
            s.Indent = in.Long();
        }
    });
}
