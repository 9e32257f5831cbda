#include "core/settings/TemplateTable.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/SettingsFiles.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <new>

namespace {

// The text without blanks at either end (tabs and other characters stay).
QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QChar(' ')) ++first;
    while (last > first && text[last - 1] == QChar(' ')) --last;
    return text.mid(first, last - first);
}

}  // namespace

QString MakeCharList(const QString& text) {
    const QChar mark = Chr(129);
    QString result(mark);
    qsizetype start = 0;
    for (;;) {
        const qsizetype p = text.indexOf(QChar(','), start);
        if (p < 0) {
            result += TrimBlanks(text.mid(start)) + mark + mark;
            return result;
        }
        if (p > start) result += TrimBlanks(text.mid(start, p - start)) + mark;
        result += mark;
        start = p + 1;
    }
}

void PrepareTemplates(TemplateSet& templates, const QString& hidden) {
    const QChar mark = Chr(129);
    const QString off = hidden.toLower();
    const int32_t last = std::min<int32_t>(templates.Count, int32_t(templates.Rows.size()) - 1);
    for (int32_t i = 1; i <= last; ++i) {
        TemplateRec& t = templates.Rows[size_t(i)];
        t.Selected = !off.contains(mark + t.Name.toLower() + mark);
        t.List2 = MakeCharList(t.Text2.toLower());
        t.List1 = MakeCharList(t.Text1.toLower());
    }
}

namespace {

// Reads a whole Template.dat: the header, the count, every template, each record
// closed by its line end and nothing after them. Raises the reader's error otherwise.
std::vector<TemplateRec> ReadWholeTemplateFile(const QByteArray& bytes) {
    SeqReader in;
    in.OpenBytes(bytes);
    // A file without the settings header is no template file.
    if (in.Header().format != kFileFormat) RaiseError(errTypeMismatch);
    const int32_t count = in.Long();
    // Every template takes several bytes of the file: a larger count is no real
    // file and is refused before anything is allocated for it.
    if (count < 0 || count > bytes.size()) RaiseError(errInputPastEnd);
    std::vector<TemplateRec> read(static_cast<size_t>(count));
    for (TemplateRec& t : read) {
        t.Name = DecodeDatText(in.Str());
        t.Flag1 = in.Int() != 0;
        t.Flag2 = in.Int() != 0;
        t.Text1 = DecodeDatText(in.Str());
        t.Number = in.Int();
        t.Text2 = DecodeDatText(in.Str());
        t.Text3 = DecodeDatText(in.Str());
    }
    if (!in.AtWholeEnd()) RaiseError(errInputPastEnd);
    return read;
}

}  // namespace

void LoadTemplates(TemplateSet& templates, const QString& hidden, bool useUserCopy) {
    const QString name = QStringLiteral("Template") + QStringLiteral(".dat");
    std::vector<TemplateRec> read;
    // A missing file gives an empty table and says nothing; a user's own damaged
    // file gives the program's templates (ReadSettingsWhole).
    if (SettingsFileMissing(useUserCopy, name)) {
        templates.Count = 0;
        return;
    }
    const SettingsTaken taken =
        ReadSettingsWhole(useUserCopy, name, "modMain.LoadTemplates",
                          [&](const QByteArray& bytes, const QString&) { read = ReadWholeTemplateFile(bytes); });
    // Nothing read whole gives no templates, never those of whoever was loaded before.
    if (taken == SettingsTaken::Nothing) read.clear();
    try {
        // The table is re-created before the count changes, so that the count never
        // names templates the table cannot hold (also when the allocation fails).
        if (templates.Rows.size() - 1 < read.size()) templates.Rows.assign(read.size() + 1, TemplateRec{});
    } catch (const std::bad_alloc&) {
        templates.Count = 0;
        ReportError(0, errOutOfMemory, QStringLiteral("modMain.LoadTemplates"), name);
        return;
    }
    for (size_t i = 0; i < read.size(); ++i) templates.Rows[i + 1] = std::move(read[i]);
    templates.Count = int32_t(read.size());
    PrepareTemplates(templates, hidden);
}
