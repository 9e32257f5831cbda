#include "training/puzzle/PuzzleWords.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbValue.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "render/PlainText.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "vocdb/EntryParser.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kWorkSlot = 0;

// Entries of the letter table for a font and character set.
template <typename F>
bool ForEachPuzzleEntry(const QString& fontName, int16_t charset, F&& f) {
    bool any = false;
    const QString font = fontName.toLower();
    for (int32_t i = 1; i <= Program().Tables.PuzzleChars.Count && size_t(i) < Program().Tables.PuzzleChars.Rows.size();
         ++i) {
        const PuzzleCharRec& r = Program().Tables.PuzzleChars.Rows[size_t(i)];
        if (r.FontName.toLower() != font || (r.Charset >= 0 && r.Charset != charset)) continue;
        any = true;
        f(r);
    }
    return any;
}

QString StyleFont(const StyleTable& table, int16_t styleNr) {
    if (styleNr < 1 || styleNr > table.Count || size_t(styleNr) >= table.Styles.size()) return QString();
    return table.Styles[size_t(styleNr)].FontName;
}

// The word lines of a half, each in markup.
QStringList WordLines(const QString& markup) {
    ParsedEntry parsed;
    ParseVocText(parsed, kWorkSlot, markup, false, QString());
    const ParsedSlot& p = parsed[size_t(kWorkSlot)];
    QStringList lines;
    for (int32_t i = 1; i <= p.WordLineCount && size_t(i) < p.Lines.size(); ++i)
        if (p.Lines[size_t(i)].Kind == 0) lines << RemoveAddTags(RemoveMedTags(p.Lines[size_t(i)].Text));
    if (lines.isEmpty()) lines << RemoveAddTags(RemoveMedTags(markup));
    return lines;
}

// Where the first meaning ends: at the first comma or semicolon the reader sees.
// In a legacy glyph font a code stands for what its table shows: "," and ";" are
// accents there (Greek), while another code may show the comma.
qsizetype FirstMeaningEnd(const StyleTable& table, const QString& plain, const QString& styles) {
    auto separates = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char(';') || c == QChar(0x037E); };
    for (qsizetype k = 0; k < plain.size(); ++k) {
        const int16_t styleNr = k < styles.size() ? int16_t(styles[k].unicode()) : int16_t(0);
        const QString font = StyleFont(table, styleNr);
        if (IsLegacyGlyphFont(font)) {
            const LegacyEntry e = LegacyTableEntry(LegacyNameOf(font), plain[k].unicode());
            if (e.cls == LegacyClass::Base && e.display.size() == 1 && separates(e.display[0])) return k;
        } else if (separates(plain[k])) {
            return k;
        }
    }
    return plain.size();
}

bool StyleBackwards(const StyleTable& table, int16_t styleNr) {
    return styleNr >= 1 && styleNr <= table.Count && size_t(styleNr) < table.Styles.size() &&
           table.Styles[size_t(styleNr)].Backwards;
}

// The plain text shows right-to-left stretches as drawn; a puzzle word holds its
// letters in reading order, so each such stretch is turned back (with its styles
// and character sets).
void ToReadingOrder(const StyleTable& table, QString& plain, QString& styles, QString& sets) {
    qsizetype k = 0;
    while (k < plain.size()) {
        if (k >= styles.size() || !StyleBackwards(table, int16_t(styles[k].unicode()))) {
            ++k;
            continue;
        }
        qsizetype end = k;
        while (end < plain.size() && end < styles.size() && StyleBackwards(table, int16_t(styles[end].unicode())))
            ++end;
        std::reverse(plain.begin() + k, plain.begin() + end);
        std::reverse(styles.begin() + k, styles.begin() + end);
        if (end <= sets.size()) std::reverse(sets.begin() + k, sets.begin() + end);
        k = end;
    }
}
}  // namespace

// A cell is shared by words of two directions, so it has no word end and shows no
// points: the final sigma is kept as the ordinary one, and a Hebrew letter with a
// dagesh, a shin or sin dot or in its final form as the bare ordinary letter. Words
// then cross wherever the reader sees the same letter, and either typed form fits.
QChar PuzzleCellLetter(const QString& font, QChar c) {
    constexpr ushort kFinal = 0x03C2, kMedial = 0x03C3;
    if (c.unicode() == kFinal) return QChar(kMedial);
    if (!IsLegacyGlyphFont(font)) return c;
    const QString name = LegacyNameOf(font);
    const LegacyEntry e = LegacyTableEntry(name, c.unicode());
    if (e.cls != LegacyClass::Base || e.display.isEmpty()) return c;
    ushort bare = e.display[0].unicode();
    if (bare == kFinal) {
        bare = kMedial;
    } else if (bare >= 0x05D0 && bare <= 0x05EA) {
        // Final kaf, mem, nun, pe and tsadi each stand one code before the ordinary form.
        if (bare == 0x05DA || bare == 0x05DD || bare == 0x05DF || bare == 0x05E3 || bare == 0x05E5) ++bare;
    } else {
        return c;
    }
    if (e.display.size() == 1 && bare == e.display[0].unicode()) return c;
    const int code = LegacyCodeOfLetter(name, QChar(bare));
    return code > 0 && code <= 255 ? QChar(ushort(code)) : c;
}

bool PuzzleCharAllowed(const QString& fontName, int16_t charset, QChar code) {
    bool allowed = true;
    ForEachPuzzleEntry(fontName, charset, [&](const PuzzleCharRec& r) {
        if (!r.Chars.contains(code)) allowed = false;
    });
    return allowed;
}

bool IsPuzzleLetter(const StyleTable& table, int16_t styleNr, int16_t charset, QChar code) {
    const QString font = StyleFont(table, styleNr);
    bool listed = true;
    if (ForEachPuzzleEntry(font, charset, [&](const PuzzleCharRec& r) {
            if (!r.Chars.contains(code)) listed = false;
        }))
        return listed;
    if (code.unicode() < 32 || code.unicode() > 255) return false;
    // A letter of the run's code page: a Hebrew point of code page 1255 stands on
    // its letter and takes no cell, whatever Western letter shares its code.
    return CodeToDisplayChar(ResolveFace(font, charset), code).isLetter();
}

bool MakePuzzleLetters(PuzzleState& s, PuzzleWord& w, const QString& markup, const PuzzleWordOptions& o,
                       const StyleTable& table) {
    QStringList lines = WordLines(markup);
    if (o.CutComma && lines.size() > 1) lines = lines.mid(0, 1);
    bool special = false;
    QString letters, styles;
    for (const QString& line : lines) {
        StyledPlainText styled = MakeStyledPlainText(table, line);
        QString plain = std::move(styled.text);
        QString plainStyles = std::move(styled.styles), plainSets = std::move(styled.charsets);
        ToReadingOrder(table, plain, plainStyles, plainSets);
        const qsizetype end = o.CutComma ? FirstMeaningEnd(table, plain, plainStyles) : plain.size();
        for (qsizetype k = 0; k < end; ++k) {
            const int16_t styleNr = k < plainStyles.size() ? int16_t(plainStyles[k].unicode()) : int16_t(0);
            const int16_t charset = k < plainSets.size() ? int16_t(plainSets[k].unicode()) : int16_t(0);
            QChar c = plain[k];
            if (!IsPuzzleLetter(table, styleNr, charset, c)) continue;
            const bool specialFont = IsLegacyGlyphFont(StyleFont(table, styleNr)) || charset != 0;
            special = special || specialFont;
            c = PuzzleCellLetter(StyleFont(table, styleNr), c);
            if (o.Capitals && !specialFont) {
                const QChar up = c.toUpper();
                if (up.unicode() <= 255) c = up;
            }
            letters += c;
            const int16_t index = o.StyleSens ? LetterStyleIndex(s, styleNr, charset) : int16_t(kStyleNone);
            styles += QChar(ushort(index));
        }
    }
    w.Letters = letters;
    w.LetterStyles = styles;
    w.LettersRev = letters;
    std::reverse(w.LettersRev.begin(), w.LettersRev.end());
    w.LetterStylesRev = styles;
    std::reverse(w.LetterStylesRev.begin(), w.LetterStylesRev.end());
    w.Length = int16_t(std::min<qsizetype>(letters.size(), 32000));
    w.Score = w.Length < 2 ? int16_t(-1) : int16_t(0);
    return special;
}

PuzzleListText MakePuzzleListText(const QString& markup, bool cutComma, const StyleTable& table) {
    PuzzleListText out;
    for (const QString& line : WordLines(markup)) {
        StyledPlainText styled = MakeStyledPlainText(table, line);
        QString plain = std::move(styled.text);
        QString styles = std::move(styled.styles), sets = std::move(styled.charsets);
        if (cutComma) {
            // The first meaning is the one read first: a right-to-left stretch is
            // cut in reading order, then shown as drawn again.
            ToReadingOrder(table, plain, styles, sets);
            const qsizetype end = FirstMeaningEnd(table, plain, styles);
            plain.truncate(end);
            styles.truncate(end);
            sets.truncate(end);
            ToReadingOrder(table, plain, styles, sets);
        }
        // Blanks as QString::simplified leaves them: none at the ends, one for each
        // run, which keeps the style of the run's first blank.
        PuzzleListText part;
        bool blank = false;
        for (qsizetype k = 0; k < plain.size(); ++k) {
            if (plain[k].isSpace()) {
                blank = !part.Text.isEmpty();
                continue;
            }
            if (blank) {
                qsizetype first = k;
                while (first > 0 && plain[first - 1].isSpace()) --first;
                part.Text += QLatin1Char(' ');
                part.Styles += first < styles.size() ? styles[first] : QChar(0);
                part.Charsets += first < sets.size() ? sets[first] : QChar(0);
                blank = false;
            }
            part.Text += plain[k];
            part.Styles += k < styles.size() ? styles[k] : QChar(0);
            part.Charsets += k < sets.size() ? sets[k] : QChar(0);
        }
        if (part.Text.isEmpty()) continue;
        if (!out.Text.isEmpty()) {
            // The separator has no style of its own: it takes the list's font.
            out.Text += QStringLiteral(", ");
            out.Styles += QString(2, QChar(0));
            out.Charsets += QString(2, QChar(0));
        }
        out.Text += part.Text;
        out.Styles += part.Styles;
        out.Charsets += part.Charsets;
        if (cutComma) break;
    }
    return out;
}

bool LoadPuzzleWords(PuzzleState& s, Lesson& lesson, const OptTable& fileOpts, const PuzzleWordOptions& o,
                     std::array<int32_t, 3>& sideCount, const StyleTable& table) {
    sideCount.fill(0);
    const int32_t n = std::clamp<int32_t>(lesson.Opts().Long(Opt_UnitCount), 0, UnitListCapacity(lesson));
    if (int32_t(s.Words.size()) - 1 < n) s.Words.assign(size_t(n) + 11, PuzzleWord());
    s.LetterStyleCount = 0;
    bool special = false;
    const QString field1 = fileOpts.Str(Opt_LangName1), field2 = fileOpts.Str(Opt_LangName2);
    for (int32_t i = 1; i <= n; ++i) {
        PuzzleWord w;
        const UnitEntry& u = lesson.UnitList[size_t(i)];
        w.EntryNr = u.VocNr;
        w.UnitIndex = i;
        int dir = u.Direction;
        if (dir == 2) dir = Rnd() < 0.5f ? 0 : 1;
        QString half1, half2;
        if (lesson.VocRs.IsOpen()) {
            lesson.VocRs.Seek(QStringLiteral("="), DbValue(int64_t(u.VocNr)));
            if (!lesson.VocRs.NoMatch()) {
                half1 = NullToStr(lesson.VocRs.Value(field1));
                half2 = NullToStr(lesson.VocRs.Value(field2));
            }
        }
        // The question half is asked: the answer half gives the letters.
        const QString& question = dir == 0 ? half1 : half2;
        const QString& answer = dir == 0 ? half2 : half1;
        special = MakePuzzleLetters(s, w, answer, o, table) || special;
        const PuzzleListText list = MakePuzzleListText(question, o.CutComma, table);
        w.ListText = list.Text;
        w.ListStyles = list.Styles;
        w.ListCharsets = list.Charsets;
        ++sideCount[dir == 0 ? 1 : 2];
        s.Words[size_t(i)] = w;
    }
    return special;
}

void RestoreListStyles(PuzzleState& s, Lesson& lesson, const OptTable& fileOpts, const StyleTable& table) {
    if (!lesson.VocRs.IsOpen()) return;
    const QString field1 = fileOpts.Str(Opt_LangName1), field2 = fileOpts.Str(Opt_LangName2);
    const int n = std::min<int>(s.WordCount(), int(s.Words.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        PuzzleWord& w = s.Words[size_t(i)];
        if (w.ListText.isEmpty() || !w.ListStyles.isEmpty()) continue;
        lesson.VocRs.Seek(QStringLiteral("="), DbValue(int64_t(w.EntryNr)));
        if (lesson.VocRs.NoMatch()) continue;
        // The blanks at the end keep equal list texts apart; the text itself ends in no blank.
        QString text = w.ListText;
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        bool found = false;
        for (const QString& field : {field1, field2})
            for (bool cut : {false, true}) {
                if (found) break;
                const PuzzleListText list = MakePuzzleListText(NullToStr(lesson.VocRs.Value(field)), cut, table);
                if (list.Text != text) continue;
                w.ListStyles = list.Styles;
                w.ListCharsets = list.Charsets;
                found = true;
            }
    }
}
