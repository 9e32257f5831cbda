#include "files/convert/V1VocFile.h"

#include "core/files/SeqFile.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

namespace {

// The fewest bytes a value can take in the file (one character and its separator):
// a count is believed only when that many values can still follow it.
constexpr qint64 kMinValueBytes = 2;
constexpr qint64 kEntryValues = 9;
constexpr qint64 kChapterValues = 3;
constexpr qint64 kStyleValues = 27;

void CheckCount(const SeqReader& in, qint64 count, qint64 valuesEach, const char* what) {
    if (count < 0 || count * valuesEach * kMinValueBytes > in.BytesLeft() + kMinValueBytes)
        RaiseError(errInputPastEnd, QStringLiteral("%1: %2").arg(QLatin1String(what)).arg(count));
}

StyleRec ReadStyle(SeqReader& in) {
    StyleRec s;
    s.StyleName = in.Str();
    s.Shortcut = in.Str();
    s.FontName = in.Str();
    s.Size = in.Sng();
    s.Color = in.Long();
    s.Bold = in.Int() != 0;
    s.Italic = in.Int() != 0;
    s.Underline = in.Int() != 0;
    s.StrikeThrough = in.Int() != 0;
    s.SuperScript = in.Int() != 0;
    s.SubScript = in.Int() != 0;
    s.Hidden = in.Int() != 0;
    s.Backwards = in.Int() != 0;
    in.Str();
    in.Str();
    in.Int();
    for (bool& flag : s.FixStyle) flag = in.Int() != 0;
    return s;
}

}  // namespace

int CutCharsetSuffix(QString& special) {
    const qsizetype n = special.size();
    if (n < 2 || special.at(n - 2) != Chr(1)) return -1;
    const int code = Asc(special.at(n - 1));
    special.chop(2);
    return code == 255 ? 0 : code;
}

void CutConversionSettings(QString& special1, V1VocFile& file) {
    file.CodeChar = Chr(129);
    file.SortMarker = QStringLiteral("°");
    const qsizetype mark = special1.lastIndexOf(Chr(2));
    if (mark < 0) return;
    QString rest = special1.mid(mark + 1);
    special1.truncate(mark);
    // Character 1 is not used; character 2 is the code character.
    if (rest.size() >= 2) file.CodeChar = rest.at(1);
    rest = rest.mid(2);
    // Two font names, each ended by character 3, and the sort marker.
    for (int font = 0; font < 2; ++font) {
        const qsizetype end = rest.indexOf(Chr(3));
        rest = end < 0 ? QString() : rest.mid(end + 1);
    }
    file.SortMarker = rest;
}

void ReadV1VocHead(SeqReader& in, V1VocFile& f) {
    f.Comment = in.Str();
    f.EntryRecords = in.Int();
    f.ChapterRecords = in.Int();
    f.Version = in.Int();
}

void ReadV1VocBody(SeqReader& in, V1VocFile& f, const std::function<void(int, int)>& progress) {
    // Every file ends in a closing entry record and a closing chapter record.
    if (f.EntryRecords < 1 || f.ChapterRecords < 1)
        RaiseError(errInputPastEnd, QStringLiteral("counts %1, %2").arg(f.EntryRecords).arg(f.ChapterRecords));
    in.Int();
    f.SoundFolder = in.Str();
    f.PatternFolder = in.Str();
    f.PictureFolder = in.Str();
    f.VideoFolder = in.Str();
    f.Lang1 = in.Str();
    f.Lang2 = in.Str();
    f.ViewOption = in.Int();
    in.Int();
    f.Special1 = in.Str();
    f.Special2 = in.Str();
    in.Int();
    in.Int();
    f.AttributeFlag = in.Int();

    const int set1 = CutCharsetSuffix(f.Special1);
    if (set1 >= 0) f.Charset[0] = f.Charset[1] = int16_t(set1);
    const int set2 = CutCharsetSuffix(f.Special2);
    if (set2 >= 0) f.Charset[2] = int16_t(set2);
    CutConversionSettings(f.Special1, f);

    const int32_t styles = in.Long();
    if (styles < 0 || styles > kV1MaxStyles) RaiseError(errOverflow, QStringLiteral("styles %1").arg(styles));
    f.StyAdd1 = in.Int();
    CheckCount(in, styles, kStyleValues, "styles");
    f.Styles.assign(size_t(styles) + 1, StyleRec{});
    for (int32_t i = 1; i <= styles; ++i) f.Styles[size_t(i)] = ReadStyle(in);

    const int a = f.EntryRecords;
    CheckCount(in, a, kEntryValues, "entries");
    f.Entries.assign(size_t(a), V1Entry{});
    for (int i = 0; i < a; ++i) {
        V1Entry& e = f.Entries[size_t(i)];
        e.Text1 = in.Str();
        e.Text2 = in.Str();
        // Character 128 stood for a double quote, which a quoted value cannot hold.
        e.Text1.replace(Chr(128), QLatin1Char('"'));
        e.Text2.replace(Chr(128), QLatin1Char('"'));
        e.Chapter = std::max<int16_t>(0, in.Int());
        e.Learned = in.Int() != 0;
        e.Selected = in.Int() != 0;
        e.Attribute = in.Str();
        e.Media1 = in.Str();
        e.Media2 = in.Str();
        if (progress) progress(i + 1, a);
    }
    CheckCount(in, f.ChapterRecords, kChapterValues, "chapters");
    f.Chapters.clear();
    for (int i = 0; i < f.ChapterRecords; ++i) {
        f.Chapters << in.Str();
        in.Int();
        in.Int();
    }
    for (QString& text : f.ChapterChoice) text = in.Str();
    // The file ends here. Values left over mean that the counts of record 2 do not
    // fit the blocks (fewer entries claimed than held): the blocks after them were
    // read as something else, so the file is refused rather than half converted.
    if (in.ValuesOnLine() != 0) RaiseError(errTypeMismatch, QStringLiteral("values after the last record"));
}
