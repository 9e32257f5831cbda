#include "render/styles/StyleFiles.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/SettingsFiles.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/ProgramFonts.h"
#include "render/styles/Styles.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace {

const QString kStylesDat = QStringLiteral("Styles.dat");

// No real style-set file holds more styles than this (the first text-kind style
// is an Integer).
constexpr int32_t kMaxStyles = 32767;

// Refuses a style count that no real file of that size can hold, before anything
// is allocated for it: every style takes several bytes of the file.
void CheckStyleCount(int32_t count, qint64 fileBytes) {
    if (count < 0 || count > kMaxStyles || count > fileBytes) RaiseError(errInputPastEnd);
}

// One style of a style-set file: seven records.
void ReadStyleFileRec(SeqReader& in, StyleRec& rec) {
    rec = StyleRec{};
    rec.StyleName = DecodeDatText(in.Str());
    rec.Shortcut = DecodeDatText(in.Str());
    rec.FontName = LegacyFontName(DecodeDatText(in.Str()));
    rec.Size = in.Sng();
    rec.Color = in.Long();
    rec.Bold = in.Int() != 0;
    rec.Italic = in.Int() != 0;
    rec.Underline = in.Int() != 0;
    rec.StrikeThrough = in.Int() != 0;
    rec.SuperScript = in.Int() != 0;
    rec.SubScript = in.Int() != 0;
    rec.Hidden = in.Int() != 0;
    rec.Backwards = in.Int() != 0;
    ParseStyleFlags(in.Str(), rec);  // the flag text is not escaped
}

void WriteStyleFileRec(SeqWriter& out, const StyleRec& s) {
    out.Str(EncodeDatText(s.StyleName));
    out.EndRecord();
    out.Str(EncodeDatText(s.Shortcut));
    out.EndRecord();
    out.Str(EncodeDatText(s.FontName));
    out.EndRecord();
    out.Sng(s.Size);
    out.Int(s.Color);
    out.EndRecord();
    out.Bool(s.Bold);
    out.Bool(s.Italic);
    out.Bool(s.Underline);
    out.Bool(s.StrikeThrough);
    out.EndRecord();
    out.Bool(s.SuperScript);
    out.Bool(s.SubScript);
    out.Bool(s.Hidden);
    out.Bool(s.Backwards);
    out.EndRecord();
    QString flags(kFixStyleCount, QChar('0'));
    for (int i = 0; i < kFixStyleCount; ++i)
        if (s.FixStyle[size_t(i)]) flags[i] = QChar('1');
    out.Str(flags);
    out.EndRecord();
}

qint64 FileBytes(const QString& fsPath) { return QFileInfo(fsPath).size(); }

}  // namespace

namespace {

// Reads a whole style set from in (of a file of fileBytes bytes) and takes it into
// the table (merge: only the styles the table has by name and shortcut) when it
// is whole; raises the reader's error and leaves the table as it was otherwise.
// wholeEnd: the set must also end as it is written, its last record closed.
void ReadStyleSet(SeqReader& in, qint64 fileBytes, bool merge, StyleTable& t, bool wholeEnd = false) {
    in.Header();
    const QString setName = DecodeDatText(in.Str());
    const int32_t n = in.Long();
    CheckStyleCount(n, fileBytes);
    const int16_t firstKind = in.Int();
    const QString shortcuts = DecodeDatText(in.Str());
    // A first text-kind style outside the set would leave text kinds pointing
    // past the table.
    if (!merge && (firstKind < 1 || firstKind > n + 1)) RaiseError(errSubscriptOutOfRange);
    std::vector<StyleRec> recs(size_t(std::max(n, 0)));
    for (StyleRec& rec : recs) ReadStyleFileRec(in, rec);
    std::array<float, kParaFactCount + 1> paraFact = t.ParaFact;
    for (int i = 1; i <= kParaFactCount; ++i) paraFact[size_t(i)] = in.Sng();
    if (wholeEnd && !in.AtWholeEnd()) RaiseError(errInputPastEnd);

    if (!merge) {
        // The table is grown before the count changes, so that the count never
        // names styles the table cannot hold.
        t.Grow(n);
        t.Name = setName;
        t.Count = n;
        t.Add1 = firstKind;
        t.Shortcuts = shortcuts;
        for (int32_t i = 1; i <= n; ++i) t.Styles[size_t(i)] = recs[size_t(i - 1)];
    } else {
        const int32_t last = std::min(t.Count, t.Capacity());
        for (const StyleRec& rec : recs)
            for (int32_t j = 1; j <= last; ++j)
                if (t.Styles[size_t(j)].StyleName == rec.StyleName && t.Styles[size_t(j)].Shortcut == rec.Shortcut) {
                    t.Styles[size_t(j)] = rec;
                    break;
                }
    }
    t.ParaFact = paraFact;
    CheckBackStyles(t);
}

}  // namespace

bool LoadStyles(const QString& path, bool merge, StyleTable& t, bool report) {
    try {
        // The whole set is read first and taken only when it is whole: a truncated or
        // damaged file leaves the styles in use as they were, behind its message.
        const QString fsPath = ToFsPath(path);
        SeqReader in;
        in.Open(fsPath);
        ReadStyleSet(in, FileBytes(fsPath), merge, t);
        return true;
    } catch (const RunTimeError& e) {
        if (report) ReportError(0, e.number(), QStringLiteral("modMain.LoadStyles"), path);
    } catch (const std::bad_alloc&) {
        if (report) ReportError(0, errOutOfMemory, QStringLiteral("modMain.LoadStyles"), path);
    }
    return false;
}

void SaveStyles(const QString& path, StyleTable& t) {
    try {
        CreateFolderPath(path, true);
        SeqWriter out;
        out.Open(ToFsPath(path));
        out.Header();
        out.Str(EncodeDatText(t.Name));
        out.EndRecord();
        out.Int(t.Count);
        out.EndRecord();
        out.Int(t.Add1);
        out.EndRecord();
        out.Str(EncodeDatText(t.Shortcuts));
        out.EndRecord();
        const int32_t last = std::min(t.Count, t.Capacity());
        for (int32_t i = 1; i <= last; ++i) WriteStyleFileRec(out, t.Styles[size_t(i)]);
        for (int i = 1; i <= kParaFactCount; ++i) {
            out.Sng(t.ParaFact[size_t(i)]);
            out.EndRecord();
        }
        out.Close();
        CheckBackStyles(t);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.SaveStyles"), path);
    }
}

void LoadStylesDat(bool userCopy, StyleTable& table) {
    // The user's own damaged set gives the program's set, not the styles of whoever
    // was signed in before; a damaged program's set leaves the styles as they were.
    ReadSettingsWhole(userCopy, kStylesDat, "modMain.LoadStyles", [&](const QByteArray& bytes, const QString&) {
        SeqReader in;
        in.OpenBytes(bytes);
        ReadStyleSet(in, bytes.size(), false, table, true);
    });
}

void SaveStylesDat(bool userCopy, StyleTable& table) {
    QString folder;
    try {
        folder = GetSettingsSaveFolder(userCopy);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.SaveStyles"), kStylesDat);
        return;
    }
    if (IsKeptUnreadSettingsFile(userCopy, kStylesDat, folder + kStylesDat)) return;
    SaveStyles(folder + kStylesDat, table);
}

void LoadStyAdd(StyleTable& t) {
    // The file's styles are read whole first: a file cut short leaves the table as
    // it was, never with some of its text-kind styles and empty places after them.
    int32_t n = 0, k = 0;
    std::vector<StyleRec> recs;
    const SettingsTaken taken =
        ReadSettingsWhole(true, kStylesDat, "modMain.LoadStyAdd", [&](const QByteArray& bytes, const QString&) {
            SeqReader in;
            in.OpenBytes(bytes);
            int32_t format = 0;
            int32_t version = 0;
            in.Header(format, version);
            in.Str();  // the set's description is not taken
            n = in.Long();
            CheckStyleCount(n, bytes.size());
            k = in.Int();
            in.Str();  // nor its shortcut string
            // The file's text-kind styles k to n go to the table's Add1 onward; a
            // first text-kind number outside the file's styles, or a table without a
            // place for text-kind styles, would put them outside the table.
            if (k < 1 || k > n + 1 || t.Add1 < 1) RaiseError(errSubscriptOutOfRange);
            recs.assign(size_t(n - k + 1), StyleRec{});
            StyleRec dropped;
            for (int32_t i = 1; i <= n; ++i) ReadStyleFileRec(in, i >= k ? recs[size_t(i - k)] : dropped);
        });
    if (taken == SettingsTaken::Nothing) return;
    try {
        const int32_t count = int32_t(t.Add1) + n - k;
        t.Grow(count);
        t.Count = count;
        for (size_t i = 0; i < recs.size(); ++i) t.Styles[size_t(t.Add1) + i] = recs[i];
        CheckBackStyles(t);
    } catch (const std::bad_alloc&) {
        ReportError(0, errOutOfMemory, QStringLiteral("modMain.LoadStyAdd"), kStylesDat);
    }
}

void LoadPersonalStyles(const QString& path, StyleTable& table) {
    ReadUsersFileWhole(path, [&](const QByteArray& bytes, const QString&) {
        SeqReader in;
        in.OpenBytes(bytes);
        ReadStyleSet(in, bytes.size(), true, table, true);
    });
}

void SavePersonalStyles(const QString& path, StyleTable& table) {
    if (IsKeptUnreadUsersFile(path)) return;
    SaveStyles(path, table);
}

void RestoreStylesFile(const QString& path, StyleTable& table) {
    if (path.isEmpty() || !FileExists(path)) return;
    LoadStyles(path, false, table);
    KillFile(path);
}

QString ReadStyleSetName(const QString& path) {
    try {
        SeqReader in;
        in.Open(ToFsPath(path));
        in.Header();
        return DecodeDatText(in.Str());
    } catch (...) {
        // An unreadable set shows without a name; the file is only read here.
        return QString();
    }
}
