#include "render/RtfBuffer.h"

#include "core/window/ErrorReport.h"
#include "platform/Win1252.h"
#include "platform/richtext/BoxText.h"
#include "render/RtfColourCode.h"
#include "render/styles/Styles.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t kErrSubscript = 9;
constexpr int32_t kErrIllegalCall = 5;

bool IsEscaped(const QString& s, qsizetype i) { return i > 0 && s[i - 1] == QLatin1Char('\\'); }

// The next unescaped "{" or "}" at or after from, or -1.
qsizetype NextBrace(const QString& s, qsizetype from) {
    for (qsizetype i = from; i < s.size(); ++i) {
        const QChar c = s[i];
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && !IsEscaped(s, i)) return i;
    }
    return -1;
}

// The number formed by up to maxDigits digits at pos, or -1 when there is none.
int32_t DigitsAt(const QString& s, qsizetype pos, int maxDigits) {
    int32_t n = 0;
    int count = 0;
    while (pos < s.size() && count < maxDigits && s[pos].isDigit() && s[pos].unicode() < 128) {
        n = n * 10 + (s[pos].unicode() - '0');
        ++pos;
        ++count;
    }
    return count ? n : -1;
}

// The charset list of the font table: element f is the character set of font f.
std::vector<int> ReadFontCharsets(const QString& rtf, qsizetype tableStart) {
    std::vector<int> list;
    int depth = 0;
    qsizetype entryStart = -1;
    qsizetype q = tableStart + 1;
    for (;;) {
        const qsizetype b = NextBrace(rtf, q);
        if (b < 0) break;
        q = b + 1;
        if (rtf[b] == QLatin1Char('{')) {
            if (++depth == 1) entryStart = b;
            continue;
        }
        if (depth == 0) break;
        if (depth == 1 && entryStart >= 0 && rtf.mid(entryStart, 3) == QLatin1String("{\\f")) {
            const int32_t f = DigitsAt(rtf, entryStart + 3, 5);
            if (f >= 0) {
                if (list.size() < size_t(f) + 1) list.resize(size_t(f) + 1, 0);
                const qsizetype cs = rtf.indexOf(QLatin1String("\\fcharset"), entryStart + 1);
                const qsizetype nextOpen = NextBrace(rtf, entryStart + 1);
                const bool beforeOpen = nextOpen < 0 || rtf[nextOpen] == QLatin1Char('}') || cs < nextOpen;
                if (cs >= 0 && cs < b && beforeOpen) {
                    const int32_t n = DigitsAt(rtf, cs + 9, 3);
                    if (n >= 0 && n < 256) list[size_t(f)] = n;
                }
            }
        }
        --depth;
    }
    return list;
}

// The number behind a word such as "\red" in a colour entry; 0 when missing.
int32_t NumberBehind(const QString& entry, QLatin1String word) {
    const qsizetype i = entry.indexOf(word);
    if (i < 0) return 0;
    return std::max(0, DigitsAt(entry, i + word.size(), 9));
}

void DecodeColourTable(RtfColourTable& colours, const QString& table, int16_t styleLimit) {
    colours = RtfColourTable{};
    colours.valid = true;
    colours.tableText = table;
    colours.styleLimit = styleLimit;
    qsizetype p = 0;
    while (p < table.size()) {
        const qsizetype semi = table.indexOf(QLatin1Char(';'), p);
        if (semi < 0) break;
        const QString entry = table.mid(p, semi - p);
        p = semi + 1;
        int32_t r = 0, g = 0, b = 0;
        if (!entry.isEmpty() && entry != QLatin1String(" ")) {
            r = NumberBehind(entry, QLatin1String("\\red"));
            g = NumberBehind(entry, QLatin1String("\\green"));
            b = NumberBehind(entry, QLatin1String("\\blue"));
        }
        int32_t style = DecodeColourStyle(r, g, b);
        if (style != 0 && style >= styleLimit) style = 1;
        int32_t code = 0;
        QChar kind = QLatin1Char(' ');
        if (ColourHasMark(r)) {
            const int32_t m = DecodeColourMark(r, g, b);
            if (m >= 256) {
                code = m - 256;
                kind = QLatin1Char('E');
            } else {
                code = m;
                if (m < 254) kind = QLatin1Char('B');
            }
        }
        colours.styles += Chr(style);
        colours.codes += Chr(code);
        colours.kinds += kind;
    }
}

// The position of the brace that closes the group opened at every unescaped "{"
// (-1 when it is never closed); one pass, so skipping groups stays linear.
std::vector<qsizetype> MatchGroups(const QString& rtf, qsizetype from) {
    std::vector<qsizetype> match(size_t(rtf.size()), -1);
    std::vector<qsizetype> open;
    for (qsizetype i = from; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (IsEscaped(rtf, i)) continue;
        if (c == QLatin1Char('{')) {
            open.push_back(i);
        } else if (c == QLatin1Char('}') && !open.empty()) {
            match[size_t(open.back())] = i;
            open.pop_back();
        }
    }
    return match;
}

int HexDigit(QChar c) {
    const int u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    // Upper-case digits count as well, as every RTF writer may use them.
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return 0;
}

class Parser {
public:
    Parser(RtfBuf& buf, const QString& rtf, std::vector<int> charsets)
        : buf_(buf), rtf_(rtf), charsets_(std::move(charsets)) {}

    void Run(qsizetype p) {
        charset_ = charsets_.empty() ? 0 : charsets_[0];
        const std::vector<qsizetype> match = MatchGroups(rtf_, p);
        while (p < rtf_.size()) {
            const QChar c = rtf_[p];
            if (c == QLatin1Char('}')) return;
            if (c == QLatin1Char('{')) {
                p = match[size_t(p)] >= 0 ? match[size_t(p)] + 1 : p + 1;
                continue;
            }
            if (c == QLatin1Char('\\')) {
                if (!Control(p)) return;
                continue;
            }
            qsizetype end = p;
            while (end < rtf_.size() && rtf_[end] != QLatin1Char('\\') && rtf_[end] != QLatin1Char('{') &&
                   rtf_[end] != QLatin1Char('}'))
                ++end;
            if (end >= rtf_.size()) return;  // text behind the last delimiter is dropped
            QString run = rtf_.mid(p, end - p);
            run.remove(QLatin1Char('\r'));
            run.remove(QLatin1Char('\n'));
            Append(run);
            p = end;
        }
    }

private:
    // Reads the control at p and moves p behind it; false ends the parse.
    bool Control(qsizetype& p) {
        qsizetype q = p + 1;
        while (q < rtf_.size() && rtf_[q] >= QLatin1Char('a') && rtf_[q] <= QLatin1Char('z')) ++q;
        const QString word = rtf_.mid(p + 1, q - p - 1);
        if (word.isEmpty()) {
            if (q >= rtf_.size()) {
                p = q;
                return true;
            }
            const QChar s = rtf_[q];
            p = q + 1;
            if (s == QLatin1Char('\\') || s == QLatin1Char('{') || s == QLatin1Char('}')) Append(QString(s));
            else if (s == QLatin1Char('_')) Append(QStringLiteral("-"));
            else if (s == QLatin1Char('~')) Append(QString(Chr(160)));
            else if (s == QLatin1Char('\'')) {
                const int h = p < rtf_.size() ? HexDigit(rtf_[p]) : 0;
                const int l = p + 1 < rtf_.size() ? HexDigit(rtf_[p + 1]) : 0;
                p = std::min(p + 2, rtf_.size());
                Append(QString(Chr(16 * h + l)));
            }
            return true;
        }
        qsizetype e = q;
        while (e < rtf_.size() && QStringView(u"-0123456789,.").contains(rtf_[e])) ++e;
        const int32_t value = ParamValue(rtf_.mid(q, e - q));
        if (e < rtf_.size() && rtf_[e] == QLatin1Char(' ')) ++e;
        p = e;
        if (word == QLatin1String("f")) {
            if (value < 0 || size_t(value) >= charsets_.size()) {
                ReportError(0, kErrSubscript, QStringLiteral("modMain.ReadRTF"), QString());
                return false;
            }
            charset_ = charsets_[size_t(value)];
        } else if (word == QLatin1String("cf")) {
            const RtfColourTable& colours = buf_.Colours;
            const int32_t k = std::min<int32_t>(value, int32_t(colours.styles.size()) - 1);
            if (k < 0) {
                ReportError(0, kErrIllegalCall, QStringLiteral("modMain.ReadRTF"), QString());
                return false;
            }
            style_ = colours.styles[k];
            code_ = colours.codes[k];
            kind_ = colours.kinds[k];
        } else if (word == QLatin1String("tab")) Append(QString(Chr(9)));
        else if (word == QLatin1String("lquote")) Append(QString(Chr(145)));
        else if (word == QLatin1String("rquote")) Append(QString(Chr(146)));
        else if (word == QLatin1String("ldblquote")) Append(QString(Chr(147)));
        else if (word == QLatin1String("rdblquote")) Append(QString(Chr(148)));
        else if (word == QLatin1String("bullet")) Append(QString(Chr(149)));
        else if (word == QLatin1String("endash")) Append(QString(Chr(150)));
        else if (word == QLatin1String("emdash")) Append(QString(Chr(151)));
        return true;
    }

    // The leading whole number of a parameter ("" and "-" are 0), held within range.
    static int32_t ParamValue(const QString& param) {
        qsizetype i = 0;
        const bool negative = param.startsWith(QLatin1Char('-'));
        if (negative) ++i;
        int64_t n = 0;
        while (i < param.size() && param[i].isDigit()) {
            n = std::min<int64_t>(n * 10 + (param[i].unicode() - '0'), 1000000000);
            ++i;
        }
        return int32_t(negative ? -n : n);
    }

    void Append(const QString& s) {
        RtfBuf& b = buf_;
        b.Text += s;
        b.StyleStr += QString(s.size(), style_);
        b.CodeStr += QString(s.size(), code_);
        b.MarkStr += QString(s.size(), kind_);
        b.CharsetStr += QString(s.size(), Chr(charset_));
    }

    RtfBuf& buf_;
    const QString& rtf_;
    std::vector<int> charsets_;
    int charset_ = 0;
    QChar style_ = Chr(0), code_ = Chr(0), kind_ = QLatin1Char(' ');
};

bool IsBackwardsStyle(const StyleTable& styles, QChar styleChar) {
    const int s = Asc(styleChar);
    return s >= 1 && s <= styles.Count && size_t(s) < styles.Styles.size() && styles.Styles[size_t(s)].Backwards;
}

// Tells the rich-text boxes which runs are Backwards: the style hidden in their colour.
bool IsBackwardsColour(int32_t colour) {
    // The boxes show text in the styles of the program's table.
    const StyleTable& styles = ProgramStyles();
    int32_t style = DecodeColourStyle(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    if (style != 0 && style >= styles.Add1) style = 1;
    return IsBackwardsStyle(styles, Chr(style));
}
const bool kBackwardsTestSet = (boxtext::SetBackwardsTest(&IsBackwardsColour), true);

QString Reversed(const QString& s) {
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

}  // namespace

void ReadRTF(RtfBuf& b, const QString& rtf) {
    if (rtf == b.SourceRtf) return;
    b.SourceRtf = rtf;
    b.Text.clear();
    b.StyleStr.clear();
    b.CodeStr.clear();
    b.MarkStr.clear();
    b.CharsetStr.clear();
    b.Reversed = false;

    const qsizetype fontTable = rtf.indexOf(QLatin1String("{\\fonttbl"));
    if (fontTable < 0) return;
    std::vector<int> charsets = ReadFontCharsets(rtf, fontTable);

    qsizetype p = rtf.indexOf(QLatin1String("{\\colortbl"));
    if (p < 0) return;
    p += 10;
    const qsizetype tableEnd = rtf.indexOf(QLatin1Char('}'), p);
    if (tableEnd < 0) return;
    const QString table = rtf.mid(p, tableEnd - p);
    // The colours stamp styles of the program's table: its text-kind styles start
    // where the user styles end.
    const int16_t styleLimit = ProgramStyles().Add1;
    const RtfColourTable& colours = b.Colours;
    if (!colours.valid || table != colours.tableText || colours.styleLimit != styleLimit)
        DecodeColourTable(b.Colours, table, styleLimit);
    p = tableEnd + 1;
    while (p < rtf.size() && (rtf[p] == QLatin1Char('\r') || rtf[p] == QLatin1Char('\n'))) ++p;

    Parser(b, rtf, std::move(charsets)).Run(p);
}

void InsertStyledText(RtfBuf& b, int32_t pos, const QString& text, const QString& styles, const QString& codes,
                      const QString& marks, const QString& charsets) {
    const qsizetype at = std::clamp<qsizetype>(qsizetype(pos) - 1, 0, b.Text.size());
    b.Text.insert(at, text);
    b.StyleStr.insert(at, styles);
    b.CodeStr.insert(at, codes);
    b.MarkStr.insert(at, marks);
    b.CharsetStr.insert(at, charsets);
    b.SourceRtf.clear();
}

void ReverseBackRuns(RtfBuf& b, bool apply, const StyleTable& styles) {
    b.FlipText.clear();
    b.FlipStyleStr.clear();
    b.FlipCodeStr.clear();
    b.FlipMarkStr.clear();
    b.FlipCharsetStr.clear();
    const qsizetype n = b.Text.size();
    qsizetype i = 0;
    while (i < n) {
        const bool back = IsBackwardsStyle(styles, b.StyleStr[i]);
        qsizetype j = i;
        while (j < n && IsBackwardsStyle(styles, b.StyleStr[j]) == back) ++j;
        auto piece = [&](const QString& s) { return back ? Reversed(s.mid(i, j - i)) : s.mid(i, j - i); };
        b.FlipText += piece(b.Text);
        b.FlipStyleStr += piece(b.StyleStr);
        b.FlipCodeStr += piece(b.CodeStr);
        b.FlipMarkStr += piece(b.MarkStr);
        b.FlipCharsetStr += piece(b.CharsetStr);
        i = j;
    }
    if (apply) {
        b.Text = b.FlipText;
        b.StyleStr = b.FlipStyleStr;
        b.CodeStr = b.FlipCodeStr;
        b.MarkStr = b.FlipMarkStr;
        b.CharsetStr = b.FlipCharsetStr;
        b.Reversed = !b.Reversed;
    }
    b.SourceRtf.clear();
}
