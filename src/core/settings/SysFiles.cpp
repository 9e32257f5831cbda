#include "core/settings/SysFiles.h"

#include "core/files/SeqFile.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

float gSysChangeUp = 1.01f;
float gSysChangeDown = 100.0f / 101.0f;

namespace {

// The short form holds the first 8 boxes of a system.
constexpr int kShortFormBoxes = 8;
// More systems than list rows can show (rows are 16-bit) cannot come from a real
// file; such a count is refused before anything is allocated.
constexpr int32_t kMaxSystems = 30000;
// From this version on the files carry the full text of every system.
constexpr int32_t kFullTextVersion = 20030;

bool ValidKind(int kind) { return kind == 0 || kind == 1; }

// Reads one system in the short form into gSys and converts its delays.
void ReadShortForm(SeqReader& in, int kind) {
    gSys = SysRec{};
    gSys.Name = DecodeDatText(in.Str());
    gSys.Info = DecodeDatText(in.Str());
    // The short form holds at most 8 boxes; a count beyond the arrays is bounded
    // rather than refused, like every other value of a system read from a file.
    gSys.BoxCount = std::clamp<int32_t>(in.Long(), 0, kSysMaxBoxes);
    for (int box = 1; box <= kShortFormBoxes; ++box) {
        gSys.RightDelay[box] = in.Sng();
        gSys.LessonSys[box] = in.Int();
    }
    ConvertOldSysDelays(kind, true);
    NormalizeSys(gSys, kind);
}

}  // namespace

QString SysFileName(int kind) { return kind == 1 ? QStringLiteral("TutSys.dat") : QStringLiteral("LearnSys.dat"); }

void LoadSys(bool useUserCopy, int kind) {
    if (!ValidKind(kind)) return;
    const QString path = SettingsLoadPath(useUserCopy, SysFileName(kind));
    const int32_t before = gSysCount[kind];
    int32_t count = -1;
    int32_t read = 0;
    try {
        const QString fsPath = ToFsPath(path);
        SeqReader in;
        in.Open(fsPath);
        in.Header();
        // A file without the settings header is no system file: refused, and the
        // systems loaded before stay.
        if (gFileFormat != kFileFormat) RaiseError(errTypeMismatch, path);
        count = in.Long();
        const int16_t builtIn = in.Int();
        // A count that the file cannot hold is refused before the table grows.
        if (count < 0 || count > kMaxSystems || count > QFileInfo(fsPath).size()) RaiseError(errInputPastEnd, path);
        gSysCount[kind] = count;
        gSysBuiltinCount[kind] = builtIn;
        GrowSysTable(count);
        for (int32_t i = 1; i <= count; ++i) {
            ReadShortForm(in, kind);
            gSysTable[kind][i] = gSys;
            read = i;
        }
        if (gFileVersion >= kFullTextVersion) {
            for (int32_t i = 1; i <= count; ++i) {
                ParseSys(DecodeDatText(in.Str()));
                NormalizeSys(gSys, kind);
                gSysTable[kind][i] = gSys;
            }
        }
    } catch (const RunTimeError& e) {
        // Rows beyond those read keep what they held before; a count beyond both
        // would offer empty systems, so it ends at the last row that holds one.
        if (count >= 0 && count <= kMaxSystems && read < count)
            gSysCount[kind] = std::min(count, std::max(read, before));
        ReportError(0, e.number(), "modMain.LoadSys", path);
    }
}

void SaveSys(bool useUserCopy, int kind) {
    if (!ValidKind(kind)) return;
    QString path = SettingsSavePathForReport(useUserCopy, SysFileName(kind));
    try {
        path = GetSettingsSaveFolder(useUserCopy) + SysFileName(kind);
        const auto& rows = gSysTable[kind];
        const int32_t count = std::clamp<int32_t>(gSysCount[kind], 0, int32_t(rows.size()) - 1);
        SeqWriter out;
        out.Open(ToFsPath(path));
        out.Header();
        out.Int(count);
        out.Int(gSysBuiltinCount[kind]);
        out.EndRecord();
        for (int32_t i = 1; i <= count; ++i) {
            gSys = rows[i];
            out.Str(EncodeDatText(gSys.Name));
            out.EndRecord();
            out.Str(EncodeDatText(gSys.Info));
            out.EndRecord();
            out.Int(std::min(gSys.BoxCount, int32_t(kShortFormBoxes)));
            out.EndRecord();
            for (int box = 1; box <= kShortFormBoxes; ++box) {
                out.Sng(GetSysOldDelay(kind, box));
                out.Int(gSys.LessonSys[box]);
                out.EndRecord();
            }
        }
        for (int32_t i = 1; i <= count; ++i) {
            gSys = rows[i];
            out.Str(EncodeDatText(FormatSys()));
            out.EndRecord();
        }
        out.Close();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), "modMain.SaveSys", path);
    }
}

void CalcSysChangeFactor(float goal) {
    gSysChangeUp = 1.01f;
    gSysChangeDown = 100.0f / 101.0f;
    if (!(goal > 0)) return;
    const double power = std::pow(1.01, (100.0 - goal) / goal);
    const float down = float(1.0 / power);
    // A goal so small that the power overflows keeps the plain factor.
    if (!std::isfinite(power) || !std::isnormal(down)) return;
    gSysChangeDown = down;
}
