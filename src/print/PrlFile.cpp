#include "print/PrlFile.h"

#include "core/files/SeqFile.h"
#include "core/settings/SettingsFiles.h"
#include "render/presets/PrintItems.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {
constexpr int32_t kOldestFormat = 44;
}  // namespace

void WritePrlFile(const QString& fsPath, const ListPrintSettings& s) {
    SeqWriter out;
    out.Open(fsPath);
    out.Header();
    auto strs = [&out](std::initializer_list<const QString*> values) {
        for (const QString* v : values) out.Str(EncodeDatText(*v));
        out.EndRecord();
    };
    strs({&s.FileDescription});
    out.Int(s.Cols);
    out.Int(s.Line ? 1 : 0);
    out.EndRecord();
    strs({&s.Distance});
    strs({&s.FontSize, &s.Between});
    strs({&s.BrdLeft, &s.BrdRight});
    strs({&s.BrdUp, &s.BrdDown});
    strs({&s.RowDist, &s.Num});
    strs({&s.ParaFact});
    out.Int(s.ElemCount());
    out.EndRecord();
    out.Int(s.SelElem);
    out.EndRecord();
    for (int32_t k = 1; k <= s.ElemCount(); ++k) {
        const RowElement& e = s.Row[size_t(k)];
        out.Sng(e.Border);
        out.EndRecord();
        out.Int(e.BorderX);
        out.EndRecord();
        out.Str(EncodeDatText(e.Cont));
        out.EndRecord();
        out.Int(e.Alignment);
        out.EndRecord();
        out.Int(e.BoxLeft);
        out.EndRecord();
        out.Int(e.BoxRight);
        out.EndRecord();
        WritePrintItem(out, e.OutSimple);
    }
    out.Close();
}

PresetLoad ReadPrlFile(const QString& fsPath, ListPrintSettings& s, QString& problem) {
    try {
        SeqReader in;
        in.Open(fsPath);
        int32_t format = 0, version = 0;
        in.Header(format, version);
        if (format < kOldestFormat) return PresetLoad::OldFormat;
        auto need = [&in] {
            if (in.AtEnd()) throw std::runtime_error("Datei zu kurz");
        };
        auto str = [&] {
            need();
            return DecodeDatText(in.Str());
        };
        auto num = [&] {
            need();
            return in.Long();
        };
        ListPrintSettings r = s;
        r.FileDescription = str();
        const int32_t cols = num();
        r.Cols = int16_t(std::clamp<int32_t>(cols, -1000, 1000));
        r.Line = num() != 0;
        r.Distance = str();
        r.FontSize = str();
        r.Between = str();
        r.BrdLeft = str();
        r.BrdRight = str();
        r.BrdUp = str();
        r.BrdDown = str();
        r.RowDist = str();
        r.Num = str();
        r.ParaFact = str();
        const int32_t count = num();
        const int32_t sel = num();
        if (count < 1 || count > kMaxRowElements) {
            problem = QStringLiteral("Elemente: %1 (erlaubt 1 bis 20)").arg(count);
            return PresetLoad::Refused;
        }
        r.SelElem = int16_t(std::clamp<int32_t>(sel, 1, count));
        const PrintItemRec tpl = r.Row.empty() ? PrintItemRec() : r.Row[0].OutSimple;
        std::vector<RowElement> row(size_t(count) + 1);
        row[0].OutSimple = tpl;
        for (int32_t k = 1; k <= count; ++k) {
            RowElement& e = row[size_t(k)];
            need();
            e.Border = in.Sng();
            e.BorderX = num();
            e.Cont = str();
            e.Alignment = int16_t(std::clamp<int32_t>(num(), -1000, 1000));
            e.BoxLeft = num();
            e.BoxRight = num();
            // The file does not hold the switch of the additional information: the
            // element keeps the one it had.
            e.OutSimple.ShowAdd[0] = size_t(k) < r.Row.size() ? r.Row[size_t(k)].OutSimple.ShowAdd[0] : tpl.ShowAdd[0];
            if (!ReadPrintItemChecked(in, e.OutSimple, problem)) return PresetLoad::Refused;
        }
        r.Row = std::move(row);
        problem = CheckListRanges(r);
        if (!problem.isEmpty()) return PresetLoad::Refused;
        s = std::move(r);
        return PresetLoad::Loaded;
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
        return PresetLoad::Failed;
    }
}
