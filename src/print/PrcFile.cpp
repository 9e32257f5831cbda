#include "print/PrcFile.h"

#include "core/files/SeqFile.h"
#include "core/settings/SettingsFiles.h"
#include "core/text/NumberRules.h"
#include "render/presets/PrintItems.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

// The oldest format that can be read; older files used another layout.
constexpr int32_t kOldestFormat = 44;
// From this program version on the file holds the upside-down record.
constexpr int32_t kUpsideDownVersion = 20019;

// A list index limited to a list of count entries: above it the last, below 0 none.
int16_t LimitIndex(int32_t v, int16_t count) {
    if (v >= count) return int16_t(count - 1);
    if (v < 0) return -1;
    return int16_t(v);
}

QString CheckCardRanges(const CardPrintSettings& s) {
    const int32_t x = s.XDivN(), y = s.YDivN();
    if (x < 1 || x > kMaxXDiv)
        return QStringLiteral("Kärtchen nebeneinander: %1 (erlaubt 1 bis %2)").arg(s.XDiv).arg(kMaxXDiv);
    if (y < 1 || y > kMaxYDiv)
        return QStringLiteral("Kärtchen untereinander: %1 (erlaubt 1 bis %2)").arg(s.YDiv).arg(kMaxYDiv);
    if (s.LeaveBlank() && y < 2)
        return QStringLiteral("Kärtchen untereinander: %1 bei freier unterer Reihe").arg(s.YDiv);
    for (const QString& b : {s.XBorder, s.YBorder}) {
        const double p = BorderPercent(b);
        if (!(p >= 0 && p <= kMaxCardBorder)) return QStringLiteral("Rand %1 (erlaubt 0% bis 40%)").arg(b);
    }
    // As in the window, each size is limited by itself: a smallest size above the
    // largest is a setting the learner can make and save.
    for (const QString& size : {s.ExpMin, s.ExpMax}) {
        const double v = BoxDecimal(size);
        if (!(v >= kMinCardSize && v <= kMaxCardSize))
            return QStringLiteral("Schriftgröße %1 (erlaubt 6 bis 80)").arg(size.trimmed());
    }
    return {};
}

}  // namespace

void WritePrcFile(const QString& fsPath, const CardPrintSettings& s) {
    SeqWriter out;
    out.Open(fsPath);
    out.Header();
    out.Str(EncodeDatText(s.FileDescription));
    out.EndRecord();
    out.Int(s.Orientation);
    out.EndRecord();
    out.Str(EncodeDatText(s.XDiv));
    out.Str(EncodeDatText(s.YDiv));
    out.EndRecord();
    out.Str(EncodeDatText(s.XBorder));
    out.Str(EncodeDatText(s.YBorder));
    out.EndRecord();
    out.Int(s.OnlyPrintable ? 1 : 0);
    out.EndRecord();
    out.Int(s.LeaveBlankBox ? 1 : 0);
    out.EndRecord();
    out.Str(EncodeDatText(s.ExpMin));
    out.Str(EncodeDatText(s.ExpMax));
    out.EndRecord();
    out.Int(s.XAlign);
    out.Int(s.YAlign);
    out.EndRecord();
    out.Int(s.FrontCont);
    out.Int(s.FrontLine);
    out.EndRecord();
    out.Int(s.BackCont);
    out.Int(s.BackLine);
    out.EndRecord();
    WritePrintItem(out, s.Formats[0]);
    WritePrintItem(out, s.Formats[1]);
    out.Int(s.UpsideDown ? 1 : 0);
    out.EndRecord();
    out.Close();
}

PresetLoad ReadPrcFile(const QString& fsPath, CardPrintSettings& s, QString& problem) {
    try {
        SeqReader in;
        in.Open(fsPath);
        int32_t format = 0, version = 0;
        in.Header(format, version);
        if (format < kOldestFormat) return PresetLoad::OldFormat;
        auto need = [&in] {
            if (in.AtEnd()) throw std::runtime_error("short file");
        };
        CardPrintSettings r = s;
        need();
        r.FileDescription = DecodeDatText(in.Str());
        need();
        r.Orientation = in.Int();
        need();
        r.XDiv = DecodeDatText(in.Str());
        need();
        r.YDiv = DecodeDatText(in.Str());
        need();
        r.XBorder = DecodeDatText(in.Str());
        need();
        r.YBorder = DecodeDatText(in.Str());
        need();
        r.OnlyPrintable = in.Long() != 0;
        need();
        r.LeaveBlankBox = in.Long() != 0;
        need();
        r.ExpMin = DecodeDatText(in.Str());
        need();
        r.ExpMax = DecodeDatText(in.Str());
        int16_t idx[6];
        for (int16_t& i : idx) {
            need();
            i = int16_t(std::clamp<int32_t>(in.Long(), -1000, 1000));
        }
        r.XAlign = LimitIndex(idx[0], 3);
        r.YAlign = LimitIndex(idx[1], 3);
        r.FrontCont = LimitIndex(idx[2], 3);
        r.FrontLine = LimitIndex(idx[3], 4);
        r.BackCont = LimitIndex(idx[4], 3);
        r.BackLine = LimitIndex(idx[5], 4);
        if (!ReadPrintItemChecked(in, r.Formats[0], problem) || !ReadPrintItemChecked(in, r.Formats[1], problem))
            return PresetLoad::Refused;
        r.UpsideDown = false;
        if (version >= kUpsideDownVersion) {
            need();
            r.UpsideDown = in.Long() != 0;
        }
        problem = CheckCardRanges(r);
        if (!problem.isEmpty()) return PresetLoad::Refused;
        s = r;
        return PresetLoad::Loaded;
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
        return PresetLoad::Failed;
    }
}

QString ReadPresetDescription(const QString& fsPath) {
    try {
        SeqReader in;
        in.Open(fsPath);
        int32_t format = 0, version = 0;
        in.Header(format, version);
        if (in.AtEnd()) return {};
        return DecodeDatText(in.Str());
    } catch (const std::exception&) {
        // An unreadable file shows no description; the list stays usable.
        return {};
    }
}
