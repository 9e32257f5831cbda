// Convert.dat: the known version-1 vocabulary files and their new names.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

void LoadConvert(ConvertTable& table) {
    const bool ok = RunCfgLoader("Convert.dat", "modMain.LoadConvert", [&](CfgFile& f) {
        SeqReader& in = f.in();
        in.Header();
        const int32_t count = in.Long();
        CheckCfgCount(count, 0, f);
        // Grows keeping the former rows; the texts are not escaped in this file.
        if (size_t(count) + 1 > table.Rows.size()) table.Rows.resize(size_t(count) + 1);
        table.Count = count;
        for (int32_t i = 1; i <= count; ++i) {
            ConvertRec& rec = table.Rows[size_t(i)];
            rec.OldFileName = in.Str();
            rec.Lang1 = in.Str();
            rec.Lang2 = in.Str();
            rec.EntryCount = in.Long();
            rec.RangeCount = in.Long();
            rec.LangFolder = in.Str();
            rec.NewFileName = in.Str();
        }
    });
    if (!ok) table.Count = 0;
}
