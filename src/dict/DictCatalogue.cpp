#include "dict/DictCatalogue.h"

#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/settings/SettingsFiles.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"

namespace {

// One value of the catalogue, cut to what a list line can show.
QString CatValue(SeqReader& in, bool& cut) {
    QString v = DecodeDatText(in.Str());
    if (v.size() > kDictCatValueMax) {
        v.truncate(kDictCatValueMax);
        cut = true;
    }
    return v;
}

}  // namespace

DictCatalogue LoadDict() {
    DictCatalogue cat;
    const QString path = Program().Paths.Cfg + QStringLiteral("DicNames.dat");
    try {
        SeqReader in;
        in.Open(path);
        in.Header();
        const int32_t n = in.Long();
        // Five values per dictionary must really follow, or the count is a lie.
        if (n < 0 || int64_t(n) * 10 > in.BytesLeft() + 10) throw RunTimeError(62);
        cat.Rows.resize(size_t(n) + 1);
        for (int32_t i = 1; i <= n; ++i) {
            DictCatRec& r = cat.Rows[size_t(i)];
            r.FileName = CatValue(in, cat.Cut);
            r.AbbrevFile = CatValue(in, cat.Cut);
            r.Title = CatValue(in, cat.Cut);
            r.Lang1 = CatValue(in, cat.Cut);
            r.Lang2 = CatValue(in, cat.Cut);
            r.Kind = r.FileName.toUpper().contains(QLatin1String(".SGM")) ? 0 : 1;
        }
        cat.Count = n;
    } catch (const RunTimeError& e) {
        cat.Count = 0;
        ReportError(0, e.number(), QStringLiteral("modMain.LoadDict"), path);
    }
    return cat;
}

void WriteDictCatalogue(const QString& path, const std::vector<DictCatRec>& rows) {
    SeqWriter out;
    out.Open(path);
    out.Header();
    out.Int(int32_t(rows.size()));
    out.EndRecord();
    for (const DictCatRec& r : rows) {
        for (const QString& v : {r.FileName, r.AbbrevFile, r.Title, r.Lang1, r.Lang2}) out.Str(EncodeDatText(v));
        out.EndRecord();
    }
    out.Close();
}
