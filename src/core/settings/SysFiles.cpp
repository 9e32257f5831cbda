#include "core/settings/SysFiles.h"

#include "core/files/SeqFile.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The short form holds the first 8 boxes of a system.
constexpr int kShortFormBoxes = 8;
// More systems than list rows can show (rows are 16-bit) cannot come from a real
// file; such a count is refused before anything is allocated.
constexpr int32_t kMaxSystems = 30000;
// From this version on the files carry the full text of every system.
constexpr int32_t kFullTextVersion = 20030;

bool ValidKind(int kind) { return kind == 0 || kind == 1; }

// Reads one system in the short form and converts its delays.
SysRec ReadShortForm(SeqReader& in, int kind) {
    SysRec sys;
    sys.Name = DecodeDatText(in.Str());
    sys.Info = DecodeDatText(in.Str());
    // The short form holds at most 8 boxes; a count beyond the arrays is bounded
    // rather than refused, like every other value of a system read from a file.
    sys.BoxCount = std::clamp<int32_t>(in.Long(), 0, kSysMaxBoxes);
    for (int box = 1; box <= kShortFormBoxes; ++box) {
        sys.RightDelay[box] = in.Sng();
        sys.LessonSys[box] = in.Int();
    }
    ConvertOldSysDelays(sys, kind, true);
    NormalizeSys(sys, kind);
    return sys;
}

}  // namespace

QString SysFileName(int kind) { return kind == 1 ? QStringLiteral("TutSys.dat") : QStringLiteral("LearnSys.dat"); }

namespace {

// The systems of one file, read whole.
struct SysFileRows {
    int32_t count = 0;
    int16_t builtIn = 0;
    std::vector<SysRec> rows;  // systems 1 to count at 0 to count - 1
};

// Reads a whole system file: the header, the count, the short form of every
// system, their full texts from version 20030 on, every record closed by its line
// end and nothing after them. Raises the reader's error otherwise.
SysFileRows ReadWholeSysFile(const QByteArray& bytes, int kind) {
    SeqReader in;
    in.OpenBytes(bytes);
    const SeqHeader header = in.Header();
    // A file without the settings header is no system file.
    if (header.format != kFileFormat) RaiseError(errTypeMismatch);
    SysFileRows file;
    file.count = in.Long();
    file.builtIn = in.Int();
    // A count that the file cannot hold is refused before anything is allocated.
    if (file.count < 0 || file.count > kMaxSystems || file.count > bytes.size()) RaiseError(errInputPastEnd);
    file.rows.reserve(size_t(file.count));
    for (int32_t i = 1; i <= file.count; ++i) file.rows.push_back(ReadShortForm(in, kind));
    if (header.version >= kFullTextVersion) {
        for (SysRec& row : file.rows) {
            ParseSys(row, DecodeDatText(in.Str()));
            NormalizeSys(row, kind);
        }
    }
    if (!in.AtWholeEnd()) RaiseError(errInputPastEnd);
    return file;
}

}  // namespace

void LoadSys(SysTables& systems, bool useUserCopy, int kind) {
    if (!ValidKind(kind)) return;
    SysFileRows file;
    const SettingsTaken taken =
        ReadSettingsWhole(useUserCopy, SysFileName(kind), "modMain.LoadSys",
                          [&](const QByteArray& bytes, const QString&) { file = ReadWholeSysFile(bytes, kind); });
    if (taken == SettingsTaken::Nothing) {
        // The program's file keeps the systems held before; a user gets none of
        // whoever was loaded before him.
        if (!useUserCopy) return;
        file = SysFileRows{};
    }
    GrowSysTable(systems, file.count);
    // Rows beyond the count keep what they held, outside the count.
    for (int32_t i = 1; i <= file.count; ++i) systems.Rows[kind][size_t(i)] = file.rows[size_t(i - 1)];
    systems.Count[kind] = file.count;
    systems.BuiltinCount[kind] = file.builtIn;
}

void SaveSys(const SysTables& systems, bool useUserCopy, int kind) {
    if (!ValidKind(kind)) return;
    QString path = SettingsSavePathForReport(useUserCopy, SysFileName(kind));
    try {
        path = GetSettingsSaveFolder(useUserCopy) + SysFileName(kind);
        // A file that could not be read whole stays as it is.
        if (IsKeptUnreadSettingsFile(useUserCopy, SysFileName(kind), path)) return;
        const auto& rows = systems.Rows[kind];
        const int32_t count = std::clamp<int32_t>(systems.Count[kind], 0, int32_t(rows.size()) - 1);
        SeqWriter out;
        out.Open(ToFsPath(path));
        out.Header();
        out.Int(count);
        out.Int(systems.BuiltinCount[kind]);
        out.EndRecord();
        for (int32_t i = 1; i <= count; ++i) {
            const SysRec& sys = rows[i];
            out.Str(EncodeDatText(sys.Name));
            out.EndRecord();
            out.Str(EncodeDatText(sys.Info));
            out.EndRecord();
            out.Int(std::min(sys.BoxCount, int32_t(kShortFormBoxes)));
            out.EndRecord();
            for (int box = 1; box <= kShortFormBoxes; ++box) {
                out.Sng(GetSysOldDelay(sys, kind, box));
                out.Int(sys.LessonSys[box]);
                out.EndRecord();
            }
        }
        for (int32_t i = 1; i <= count; ++i) {
            out.Str(EncodeDatText(FormatSys(rows[i])));
            out.EndRecord();
        }
        out.Close();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), "modMain.SaveSys", path);
    }
}

void CalcSysChangeFactor(SysChangeFactors& change, float goal) {
    change = SysChangeFactors{};
    if (!(goal > 0)) return;
    const double power = std::pow(1.01, (100.0 - goal) / goal);
    const float down = float(1.0 / power);
    // A goal so small that the power overflows keeps the plain factor.
    if (!std::isfinite(power) || !std::isnormal(down)) return;
    change.Down = down;
}
