#include "dict/DictCatalogue.h"

#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/settings/SettingsFiles.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"

std::vector<DictCatRec> gDictCat(1);
int32_t gDictCatCount = 0;
bool gDictCatCut = false;

namespace {

// One value of the catalogue, cut to what a list line can show.
QString CatValue(SeqReader& in) {
    QString v = DecodeDatText(in.Str());
    if (v.size() > kDictCatValueMax) {
        v.truncate(kDictCatValueMax);
        gDictCatCut = true;
    }
    return v;
}

}  // namespace

void LoadDict() {
    gDictCatCount = 0;
    gDictCatCut = false;
    const QString path = Program().Paths.Cfg + QStringLiteral("DicNames.dat");
    try {
        SeqReader in;
        in.Open(path);
        in.Header();
        const int32_t n = in.Long();
        // Five values per dictionary must really follow, or the count is a lie.
        if (n < 0 || int64_t(n) * 10 > in.BytesLeft() + 10) throw RunTimeError(62);
        if (size_t(n) + 1 > gDictCat.size()) gDictCat.resize(size_t(n) + 1);
        for (int32_t i = 1; i <= n; ++i) {
            DictCatRec& r = gDictCat[size_t(i)];
            r.FileName = CatValue(in);
            r.AbbrevFile = CatValue(in);
            r.Title = CatValue(in);
            r.Lang1 = CatValue(in);
            r.Lang2 = CatValue(in);
            r.Kind = r.FileName.toUpper().contains(QLatin1String(".SGM")) ? 0 : 1;
        }
        gDictCatCount = n;
    } catch (const RunTimeError& e) {
        gDictCatCount = 0;
        ReportError(0, e.number(), QStringLiteral("modMain.LoadDict"), path);
    }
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
