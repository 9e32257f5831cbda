#include "render/RtfWriter.h"

#include "core/window/SysColors.h"
#include "platform/Win1252.h"
#include "platform/fonts/FontResolver.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfBuffer.h"
#include "render/RtfColourCode.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/StyleSource.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString kHexDigits = QStringLiteral("0123456789abcdef");

QString HexEscape(int code) { return QStringLiteral("\\'") + kHexDigits[(code >> 4) & 15] + kHexDigits[code & 15]; }

// A font name as RTF text: braces, backslashes and the closing ";" cannot end the
// entry or start control words.
QString EscapeFontName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        const int code = Asc(c);
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char(';') || code < 32 || code > 127) out += HexEscape(code);
        else out += c;
    }
    return out;
}

bool IsDoubleByteCharset(int32_t charset) {
    return charset == 128 || charset == 129 || charset == 134 || charset == 136;
}

int32_t LimitStyle(StyleTable& t, int32_t style) {
    return std::clamp<int32_t>(style, 1, std::max<int32_t>(1, t.Count));
}

const StyleRec& StyleOf(StyleTable& t, int32_t style) {
    const int32_t s = LimitStyle(t, style);
    return size_t(s) < t.Styles.size() ? t.Styles[size_t(s)] : t.Styles[0];
}

// The leading whole number of a text, 0 when it has none, held within Integer range.
int16_t LeadingInteger(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negative = t[i++] == QLatin1Char('-');
    int32_t n = 0;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        n = std::min(n * 10 + (t[i++].unicode() - '0'), 32768);
    return int16_t(std::clamp(negative ? -n : n, -32768, 32767));
}

// The style tag that the gap tags opening at pos lead into, or "" when text or any
// other tag comes first: "<gap><sty h>" opens a gap on text of style h.
QString StyleTagAfterGapStarts(const QString& text, qsizetype pos) {
    while (pos < text.size() && text.at(pos) == QLatin1Char('<')) {
        const qsizetype gt = text.indexOf(QLatin1Char('>'), pos + 1);
        if (gt < 0) return {};
        const QString tag = text.mid(pos, gt - pos + 1);
        if (tag.startsWith(MarkupTag::StyOpen) && tag.size() > 6) return tag;
        if (!tag.startsWith(MarkupTag::GapStart)) return {};
        pos = gt + 1;
    }
    return {};
}

QString Assemble(const QString& fontTable, const QString& colourTable, const QString& body) {
    return QStringLiteral("{{\\fonttbl") + fontTable + QStringLiteral("}\r\n{\\colortbl") + colourTable +
           QStringLiteral("}\r\n\\plain") + body + QLatin1Char('}');
}

}  // namespace

int32_t AddRtfFont(RtfLists& lists, StyleTable& t, int32_t style, int32_t charset, int32_t code, QString& fontTable) {
    if (code > 0) {
        style = 0;
        charset = 0;
    }
    if (style > 0) style = LimitStyle(t, style);
    else charset = 0;
    const int32_t key = std::max(style, 0);
    for (size_t i = 0; i < lists.fonts.size(); ++i)
        if (lists.fonts[i].style == key && lists.fonts[i].charset == charset) return int32_t(i) + 1;
    lists.fonts.push_back({key, charset});
    const int32_t n = int32_t(lists.fonts.size());
    if (key == 0) {
        fontTable += QStringLiteral("{\\f") + QString::number(n) + QStringLiteral(" Arial;}");
    } else {
        fontTable += QStringLiteral("{\\f") + QString::number(n) + QStringLiteral("\\fcharset") +
                     QString::number(charset) + QLatin1Char(' ') + EscapeFontName(StyleOf(t, key).FontName) +
                     QStringLiteral(";}");
    }
    return n;
}

int32_t AddRtfColor(RtfLists& lists, StyleTable& t, int32_t style, int32_t errorFlag, int32_t code,
                    QString& colourTable) {
    for (size_t i = 0; i < lists.colours.size(); ++i) {
        const RtfLists::Colour& e = lists.colours[i];
        if (e.style == style && e.errorFlag == errorFlag && e.code == code) return int32_t(i) + 1;
    }
    lists.colours.push_back({style, errorFlag, code});
    const int32_t s = std::clamp<int32_t>(style, 1, std::max<int32_t>(1, std::min<int32_t>(255, t.Count)));
    int32_t c = StampStyleColour(GetRgbColor(StyleOf(t, s).Color), s);
    if (errorFlag) c = StampErrorColour(c);
    if (code > 0) c = StampMarkColour(c, std::clamp<int32_t>(code, 1, 511));
    colourTable += QStringLiteral("\\red") + QString::number(c & 255) + QStringLiteral("\\green") +
                   QString::number((c >> 8) & 255) + QStringLiteral("\\blue") + QString::number((c >> 16) & 255) +
                   QLatin1Char(';');
    return int32_t(lists.colours.size());
}

void AddRtfRun(const RtfLists& lists, StyleTable& t, float sizeFactor, int16_t sizeDelta, int32_t style, int32_t code,
               int32_t fontNumber, int32_t colourNumber, bool backwards, QString& body, QString& pending,
               QString& text) {
    const StyleRec& st = StyleOf(t, style);
    QString run = QStringLiteral("\\plain\\f") + QString::number(fontNumber);
    double size = sizeFactor > 0 ? double(GetStyleFontSize(t, LimitStyle(t, style), 0, false)) * 2.0 * sizeFactor
                                 : double(GetStyleFontSize(t, LimitStyle(t, style), sizeDelta, false)) * 2.0;
    if (code != 0) {
        run += QStringLiteral("\\fs") + QString::number(int(std::floor(size * 0.8 + 0.5)));
    } else {
        QString shift;
        if (st.SubScript) shift = QStringLiteral("\\dn") + QString::number(int(std::floor(size / 5 + 0.5)));
        else if (st.SuperScript) shift = QStringLiteral("\\up") + QString::number(int(std::floor(size / 2 + 0.5)));
        if (st.SubScript || st.SuperScript) size = size * 2 / 3;
        run += QStringLiteral("\\fs") + QString::number(int(std::floor(size + 0.5))) + shift;
        if (st.Bold) run += QStringLiteral("\\b");
        if (st.Italic) run += QStringLiteral("\\i");
        if (st.Underline) run += QStringLiteral("\\ul");
        if (st.StrikeThrough) run += QStringLiteral("\\strike");
    }
    run += QStringLiteral("\\cf") + QString::number(colourNumber - 1) + QLatin1Char(' ');

    const int32_t charset =
        fontNumber >= 1 && size_t(fontNumber) <= lists.fonts.size() ? lists.fonts[size_t(fontNumber) - 1].charset : 0;
    const bool allHex = IsDoubleByteCharset(charset);
    std::vector<QString> units;
    units.reserve(size_t(text.size()));
    for (const QChar c : text) {
        const int a = Asc(c);
        if (allHex || a < 32 || a > 127) units.push_back(HexEscape(a));
        else if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('\\'))
            units.push_back(QLatin1Char('\\') + QString(c));
        else units.push_back(QString(c));
    }
    if (backwards) std::reverse(units.begin(), units.end());
    for (const QString& u : units) run += u;

    if (backwards) {
        pending = run + pending;
    } else {
        body += pending + run;
        pending.clear();
    }
    text.clear();
}

void AddRtfStyledRun(RtfLists& lists, StyleTable& t, float scale, int16_t steps, int32_t& style, int16_t& errorFlag,
                     int16_t code, int16_t charset, QString& fontTable, QString& colourTable, QString& pending,
                     QString& body, QString& backBody, bool force) {
    if (pending.isEmpty() && !force) return;
    const int32_t font = AddRtfFont(lists, t, style, charset, code, fontTable);
    errorFlag = 0;
    const int32_t colour = AddRtfColor(lists, t, style, errorFlag, code, colourTable);
    style = LimitStyle(t, style);
    AddRtfRun(lists, t, scale, steps, style, code, font, colour, StyleOf(t, style).Backwards, body, backBody, pending);
}

QString SeparatorCellText(const QString& text, qsizetype* sepLength) {
    if (sepLength) *sepLength = 0;
    const qsizetype sepEnd = text.indexOf(MarkupTag::SepEnd);
    if (!text.startsWith(MarkupTag::Sep) || sepEnd < 0) return QString();
    if (sepLength) *sepLength = sepEnd + MarkupTag::SepEnd.size();
    QString cell = text.mid(MarkupTag::Sep.size(), sepEnd - MarkupTag::Sep.size());
    cell.replace(MarkupTag::Par, QString(Chr(182)));
    cell.replace(MarkupTag::Tab, QString(Chr(187)));
    cell.replace(QLatin1Char(' '), Chr(183));
    return cell;
}

QString MarkupToRtf(const QString& input, float scale, int16_t steps, bool useColumnStyle, int32_t column,
                    bool fontBrackets, QString& sepText, StyleTable& t) {
    RtfLists lists;
    QString fontTable, colourTable, body, backBody, pending;
    int32_t style = 1;
    int16_t charset = 0, errorFlag = 0;
    bool backwards = StyleOf(t, 1).Backwards;

    qsizetype sepLength = 0;
    sepText = SeparatorCellText(input, &sepLength);
    QString text = input.mid(sepLength);
    if (text.isEmpty() && useColumnStyle)
        text = GetColStyleTag(column, StyleTableSource(t, CurrentStyles().FileOptions()));

    auto flush = [&](int16_t code, bool force = false) {
        AddRtfStyledRun(lists, t, scale, steps, style, errorFlag, code, charset, fontTable, colourTable, pending, body,
                        backBody, force);
    };
    auto writeMark = [&](const QString& ch, int16_t code) {
        flush(0);
        pending = ch;
        flush(code);
    };
    auto setStyle = [&](const QString& tag) {
        flush(0);
        const StyleTagRef ref = ReadStyleTag(t, tag.mid(5, tag.size() - 6));
        style = ref.style;
        charset = ref.charset;
        backwards = StyleOf(t, style).Backwards;
    };
    auto bracketFont = [&]() {
        const QString f = StyleOf(t, style).FontName.toUpper();
        return fontBrackets && (f == QLatin1String("BWHEBB") || f == QLatin1String("BWGRKL"));
    };

    // The numbers of the gaps open at this point: a gap inside a gap closes first,
    // and each closing bracket carries the number of the gap it closes.
    std::vector<int16_t> openGaps;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype lt = text.indexOf(QLatin1Char('<'), pos);
        if (lt < 0) {
            pending += text.mid(pos);
            break;
        }
        pending += text.mid(pos, lt - pos);
        const qsizetype gt = text.indexOf(QLatin1Char('>'), lt + 1);
        if (gt < 0) {
            pending += QLatin1Char('<');
            pos = lt + 1;
            continue;
        }
        const QString tag = text.mid(lt, gt - lt + 1);
        pos = gt + 1;
        if (tag.startsWith(MarkupTag::StyOpen) && tag.size() > 6) {
            setStyle(tag);
        } else if (tag == MarkupTag::MedEnd) {
            writeMark(QString(Chr(149)), 255);
        } else if (tag == MarkupTag::Srt) {
            writeMark(QString(Chr(176)), 254);
        } else if (tag.startsWith(MarkupTag::GapStart)) {
            const int16_t gapNumber = LeadingInteger(tag.mid(4, tag.size() - 5));
            openGaps.push_back(gapNumber);
            // A gap whose text begins with a change of style opens in that style: its
            // bracket goes with the text it opens, so that before a right-to-left
            // text it stands at that text's right, as the gap command puts it.
            const QString opened = StyleTagAfterGapStarts(text, pos);
            if (!opened.isEmpty()) setStyle(opened);
            if (bracketFont()) writeMark(QString(Chr(backwards ? 208 : 206)), 0);
            else writeMark(QString(QLatin1Char(backwards ? ']' : '[')), gapNumber);
        } else if (tag == MarkupTag::GapEnd) {
            const int16_t gapNumber = openGaps.empty() ? int16_t(0) : openGaps.back();
            if (!openGaps.empty()) openGaps.pop_back();
            if (bracketFont()) writeMark(QString(Chr(backwards ? 206 : 208)), 0);
            else writeMark(QString(QLatin1Char(backwards ? '[' : ']')), int16_t(gapNumber + 256));
        } else if (tag == MarkupTag::Lt) {
            pending += QLatin1Char('<');
        } else if (tag == MarkupTag::Gt) {
            pending += QLatin1Char('>');
        } else {
            pending += QLatin1Char('<');
            pos = lt + 1;
        }
    }
    flush(0);
    if (body.isEmpty() && backBody.isEmpty()) {
        pending = QStringLiteral(" ");
        flush(0, true);
    }
    return Assemble(fontTable, colourTable, body + backBody);
}

QString BufferToRtf(RtfBuf& b, float scale, int16_t steps, const QString& spellMarks, StyleTable& t) {
    RtfLists lists;
    const qsizetype n = b.Text.size();
    if (b.StyleStr.size() < n) b.StyleStr += QString(n - b.StyleStr.size(), Chr(1));
    if (b.CharsetStr.size() < n) b.CharsetStr += QString(n - b.CharsetStr.size(), Chr(0));
    if (n == 0) return QString();

    QString fontTable, colourTable, body, backBody;
    auto marked = [&](qsizetype i) { return i < spellMarks.size() && spellMarks[i] == QLatin1Char('x'); };
    auto write = [&](int32_t style, int32_t charset, bool red, QString text, bool inArial = false) {
        const int32_t s = LimitStyle(t, style);
        const int32_t font =
            inArial ? AddRtfFont(lists, t, 0, 0, 0, fontTable) : AddRtfFont(lists, t, s, charset, 0, fontTable);
        const int32_t colour = AddRtfColor(lists, t, s, red ? 1 : 0, 0, colourTable);
        AddRtfRun(lists, t, scale, steps, s, 0, font, colour, false, body, backBody, text);
    };
    // The "_" that stands for a wrong blank or for something missing at the end: in
    // a glyph font "_" shows a Greek or Hebrew sign (or nothing the learner can
    // read), so there it is written in Arial, keeping the style it stands in.
    auto glyphStyle = [&](int32_t style) { return IsLegacyGlyphFont(StyleOf(t, LimitStyle(t, style)).FontName); };
    auto writeStretch = [&](int32_t style, int32_t charset, bool red, const QString& run, qsizetype at) {
        if (!red || !glyphStyle(style)) {
            write(style, charset, red, run);
            return;
        }
        qsizetype from = 0;
        for (qsizetype i = 0; i <= run.size(); ++i) {
            if (i < run.size() && !(run[i] == QLatin1Char('_') && b.Text[at + i] == QLatin1Char(' '))) continue;
            if (i > from) write(style, charset, red, run.mid(from, i - from));
            if (i < run.size()) write(style, charset, red, QStringLiteral("_"), true);
            from = i + 1;
        }
    };
    int32_t style = 1;
    qsizetype p = 0;
    while (p < n) {
        style = Asc(b.StyleStr[p]);
        const int32_t charset = Asc(b.CharsetStr[p]);
        const bool pairs = IsDoubleByteCharset(charset);
        const qsizetype step = pairs ? 2 : 1;
        auto markAt = [&](qsizetype i) { return marked(i) || (pairs && marked(i + 1)); };
        const bool red = markAt(p);
        qsizetype q = p + step;
        while (q < n && markAt(q) == red && Asc(b.StyleStr[q]) == style && Asc(b.CharsetStr[q]) == charset) q += step;
        q = std::min(q, n);
        QString run = b.Text.mid(p, q - p);
        if (!pairs)
            for (qsizetype i = 0; i < run.size(); ++i)
                if (run[i] == QLatin1Char(' ') && marked(p + i)) run[i] = QLatin1Char('_');
        writeStretch(style, charset, red, run, p);
        p = q;
    }
    // A missing character at the end shows as a red "_".
    if (spellMarks.size() > n && spellMarks[n] == QLatin1Char('x'))
        write(style, 0, true, QStringLiteral("_"), glyphStyle(style));
    return Assemble(fontTable, colourTable, body + backBody);
}

void VocTextToRtf(const QString& text, QLineEdit* sepBox, RichTextBox* rtfBox, float scale, int16_t steps,
                  bool useColumnStyle, int32_t column, int32_t reserved, bool fontBrackets, StyleTable& styles) {
    QString sepText;
    const QString rtf = MarkupToRtf(text, scale, steps, useColumnStyle, column, fontBrackets, sepText, styles);
    if (sepBox) sepBox->setText(sepText);
    if (rtfBox) rtfBox->setTextRTF(rtf);
}

bool SameMedLink(const ParsedEntry& parsed, int16_t column1, int16_t number1, int16_t column2, int16_t number2) {
    auto link = [&](int16_t column, int16_t number) -> const MediaLink* {
        if (column < 0 || column >= kParsedSlots) return nullptr;
        const ParsedSlot& s = parsed[size_t(column)];
        if (number < 1 || number > s.MediaLinkCount || size_t(number) >= s.MediaLinks.size()) return nullptr;
        return &s.MediaLinks[size_t(number)];
    };
    const MediaLink* a = link(column1, number1);
    const MediaLink* b = link(column2, number2);
    if (!a || !b) return false;
    return a->PartKind == b->PartKind && a->Index == b->Index && a->ResultKind == b->ResultKind &&
           a->Number == b->Number;
}
