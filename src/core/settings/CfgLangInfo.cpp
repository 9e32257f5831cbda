// LangInfo.dat: the language table.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

namespace {

// Files before 20022 carry no flags; they follow from the names.
void DeriveFlags(LangInfoRec& rec) {
    const QString& n = rec.Names;
    rec.EastAsian = n.contains(QStringLiteral("/japanisch/")) || n.contains(QStringLiteral("/chinesisch/")) ||
                    n.contains(QStringLiteral("/koreanisch/"));
    rec.RightToLeft = n.contains(QStringLiteral("/hebräisch/")) || n.contains(QStringLiteral("/arabisch/"));
}

}  // namespace

void LoadLangInfo(LangInfoTable& langs) {
    const bool ok = RunCfgLoader("LangInfo.dat", "modMain.LoadLangInfo", [&](CfgFile& f) {
        SeqReader& in = f.in();
        const SeqHeader header = in.Header();
        const int32_t count = in.Long();
        if (count <= 0) {  // an empty table, nothing to report
            langs.Count = 0;
            return;
        }
        CheckCfgCount(count, 1, f);
        // The table grows to the count read and starts empty then; a smaller
        // count reuses it.
        if (size_t(count) + 1 > langs.Rows.size()) langs.Rows.assign(size_t(count) + 1, LangInfoRec{});
        langs.Count = count;
        const bool withFlags = header.version >= 20022;
        for (int32_t i = 1; i <= count; ++i) {
            LangInfoRec& rec = langs.Rows[size_t(i)];
            rec.Names = f.Text();
            rec.Charset = in.Int();
            rec.SpecialChars = f.Text();
            if (withFlags) {
                rec.EastAsian = in.Bool();
                rec.RightToLeft = in.Bool();
            } else {
                DeriveFlags(rec);
            }
        }
    });
    if (!ok) langs.Count = 0;
}
