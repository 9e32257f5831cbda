#include "platform/richtext/RtfDocument.h"

#include "platform/fonts/DisplayString.h"
#include "platform/Win1252.h"

#include <QSet>
#include <algorithm>
#include <map>

namespace {

enum class Dest { Body, FontTable, ColourTable, Skip };

struct State {
    RtfCharFormat fmt;
    Dest dest = Dest::Body;
    int uc = 1;
};

struct FontDef {
    QString name;
    int charset = 0;
};

int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Groups nested deeper than this are read as skipped destinations.
constexpr int kMaxDepth = 200;

bool IsSkippedDestination(const QString& w) {
    static const QSet<QString> kWords = {QStringLiteral("stylesheet"),
                                         QStringLiteral("info"),
                                         QStringLiteral("pict"),
                                         QStringLiteral("object"),
                                         QStringLiteral("header"),
                                         QStringLiteral("footer"),
                                         QStringLiteral("headerl"),
                                         QStringLiteral("headerr"),
                                         QStringLiteral("headerf"),
                                         QStringLiteral("footerl"),
                                         QStringLiteral("footerr"),
                                         QStringLiteral("footerf"),
                                         QStringLiteral("listtable"),
                                         QStringLiteral("listoverridetable"),
                                         QStringLiteral("rsidtbl"),
                                         QStringLiteral("generator"),
                                         QStringLiteral("xmlnstbl"),
                                         QStringLiteral("themedata"),
                                         QStringLiteral("colorschememapping"),
                                         QStringLiteral("latentstyles"),
                                         QStringLiteral("datastore"),
                                         QStringLiteral("fldinst"),
                                         QStringLiteral("filetbl"),
                                         QStringLiteral("revtbl"),
                                         QStringLiteral("footnote"),
                                         QStringLiteral("annotation"),
                                         QStringLiteral("bkmkstart"),
                                         QStringLiteral("bkmkend"),
                                         QStringLiteral("pntext"),
                                         QStringLiteral("pntxta"),
                                         QStringLiteral("pntxtb"),
                                         QStringLiteral("mmathPr"),
                                         QStringLiteral("operator"),
                                         QStringLiteral("author"),
                                         QStringLiteral("title"),
                                         QStringLiteral("comment")};
    return kWords.contains(w);
}

class Reader {
public:
    explicit Reader(const QString& rtf) : s_(rtf) { doc_.paragraphs.emplace_back(); }

    RtfDocument Read() {
        qsizetype p = 0;
        while (p < s_.size()) {
            const QChar c = s_[p];
            if (c == QLatin1Char('{')) {
                Push();
                ++p;
            } else if (c == QLatin1Char('}')) {
                Pop();
                ++p;
                // The document ends with its outermost group; other programs put a
                // NUL or a line break behind it.
                if (stack_.size() == 1 && overflow_ == 0) break;
            } else if (c == QLatin1Char('\\')) {
                p = Control(p);
            } else if (c.unicode() < 32 && c != QLatin1Char('\t')) {
                ++p;  // line breaks and other control characters of the RTF text are no text
            } else {
                Byte(Asc(c), c);
                ++p;
            }
        }
        FinishFontEntry();
        return std::move(doc_);
    }

private:
    State& Cur() { return stack_.back(); }

    void Push() {
        if (overflow_ > 0 || stack_.size() >= size_t(kMaxDepth)) {
            ++overflow_;
            return;
        }
        State next = Cur();
        stack_.push_back(next);
        groupStart_ = true;
    }

    void Pop() {
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (Cur().dest == Dest::FontTable) FinishFontEntry();
        if (stack_.size() > 1) stack_.pop_back();
        skipChars_ = 0;
    }

    bool Skipping() const { return overflow_ > 0 || stack_.back().dest == Dest::Skip; }

    // Reads the control at p; returns the position behind it.
    qsizetype Control(qsizetype p) {
        qsizetype q = p + 1;
        if (q >= s_.size()) return q;
        const QChar first = s_[q];
        if (!first.isLetter() || first.unicode() > 127) {
            ++q;
            const char16_t sym = first.unicode();
            if (sym == u'\'') {
                int v = 0, n = 0;
                while (n < 2 && q < s_.size() && HexValue(s_[q]) >= 0) {
                    v = v * 16 + HexValue(s_[q]);
                    ++q;
                    ++n;
                }
                Byte(v, QChar(), true);
            } else if (sym == u'\\' || sym == u'{' || sym == u'}') {
                Byte(sym, QChar(), true);
            } else if (sym == u'~') {
                Byte(160, QChar());
            } else if (sym == u'_') {
                Byte('-', QChar());
            } else if (sym == u'*') {
                if (groupStart_ && overflow_ == 0) Cur().dest = Dest::Skip;
            } else if (sym == u'\r' || sym == u'\n') {
                Word(QStringLiteral("par"), false, 0);
            }
            groupStart_ = false;
            return q;
        }
        while (q < s_.size() && s_[q].unicode() < 128 && s_[q].isLetter() && q - p <= 32) ++q;
        const QString word = s_.mid(p + 1, q - p - 1);
        bool hasParam = false;
        int64_t value = 0;
        bool negative = false;
        if (q < s_.size() && s_[q] == QLatin1Char('-')) {
            negative = true;
            ++q;
        }
        while (q < s_.size() && s_[q].unicode() < 128 && s_[q].isDigit()) {
            value = std::min<int64_t>(value * 10 + (s_[q].unicode() - '0'), 100000000);
            hasParam = true;
            ++q;
        }
        if (q < s_.size() && s_[q] == QLatin1Char(' ')) ++q;
        Word(word, hasParam, int(negative ? -value : value));
        groupStart_ = false;
        return q;
    }

    void Word(const QString& w, bool hasParam, int value) {
        if (overflow_ > 0) return;
        State& st = Cur();
        if (w == QLatin1String("fonttbl")) {
            st.dest = Dest::FontTable;
            return;
        }
        if (w == QLatin1String("colortbl")) {
            st.dest = Dest::ColourTable;
            colourOpen_ = false;
            return;
        }
        if (IsSkippedDestination(w)) {
            st.dest = Dest::Skip;
            return;
        }
        if (st.dest == Dest::Skip) return;
        if (st.dest == Dest::FontTable) {
            if (w == QLatin1String("f")) {
                FinishFontEntry();
                fontNo_ = value;
                fontName_.clear();
                fontCharset_ = 0;
                inFont_ = true;
            } else if (w == QLatin1String("fcharset")) {
                fontCharset_ = std::clamp(value, 0, 255);
            }
            return;
        }
        if (st.dest == Dest::ColourTable) {
            const int v = std::clamp(value, 0, 255);
            if (w == QLatin1String("red")) red_ = v, colourOpen_ = true;
            else if (w == QLatin1String("green")) green_ = v, colourOpen_ = true;
            else if (w == QLatin1String("blue")) blue_ = v, colourOpen_ = true;
            return;
        }
        RtfCharFormat& f = st.fmt;
        const bool on = !hasParam || value != 0;
        if (w == QLatin1String("par") || w == QLatin1String("line")) {
            doc_.paragraphs.emplace_back();
            doc_.paragraphs.back().alignment = align_;
        } else if (w == QLatin1String("pard")) {
            align_ = 0;
            doc_.paragraphs.back().alignment = 0;
        } else if (w == QLatin1String("ql") || w == QLatin1String("qj")) {
            SetAlign(0);
        } else if (w == QLatin1String("qr")) {
            SetAlign(1);
        } else if (w == QLatin1String("qc")) {
            SetAlign(2);
        } else if (w == QLatin1String("plain")) {
            f = RtfCharFormat{};
            SetFont(f, defaultFont_);
        } else if (w == QLatin1String("deff")) {
            defaultFont_ = value;
        } else if (w == QLatin1String("f")) {
            SetFont(f, value);
        } else if (w == QLatin1String("fs")) {
            f.halfPoints = std::clamp(hasParam ? value : 24, 1, 3276);
        } else if (w == QLatin1String("b")) {
            f.bold = on;
        } else if (w == QLatin1String("i")) {
            f.italic = on;
        } else if (w == QLatin1String("ul")) {
            f.underline = on;
        } else if (w == QLatin1String("ulnone")) {
            f.underline = false;
        } else if (w == QLatin1String("strike")) {
            f.strike = on;
        } else if (w == QLatin1String("cf")) {
            f.colour = value >= 0 && size_t(value) < colours_.size() ? colours_[size_t(value)] : -1;
        } else if (w == QLatin1String("up")) {
            f.offsetHalfPoints = std::clamp(hasParam ? value : 6, -3276, 3276);
        } else if (w == QLatin1String("dn")) {
            f.offsetHalfPoints = -std::clamp(hasParam ? value : 6, -3276, 3276);
        } else if (w == QLatin1String("super")) {
            f.offsetHalfPoints = f.halfPoints / 2;
        } else if (w == QLatin1String("sub")) {
            f.offsetHalfPoints = -(f.halfPoints / 5);
        } else if (w == QLatin1String("nosupersub")) {
            f.offsetHalfPoints = 0;
        } else if (w == QLatin1String("uc")) {
            st.uc = std::clamp(value, 0, 10);
        } else if (w == QLatin1String("u")) {
            Text(QChar(char16_t(value < 0 ? value + 65536 : value)));
            skipChars_ = st.uc;
        } else if (w == QLatin1String("tab")) {
            Byte(9, QChar());
        } else {
            static const std::map<QString, int> kChars = {
                {QStringLiteral("lquote"), 145},    {QStringLiteral("rquote"), 146}, {QStringLiteral("ldblquote"), 147},
                {QStringLiteral("rdblquote"), 148}, {QStringLiteral("bullet"), 149}, {QStringLiteral("endash"), 150},
                {QStringLiteral("emdash"), 151}};
            const auto it = kChars.find(w);
            if (it != kChars.end()) Text(Chr(it->second));
        }
    }

    void SetAlign(int a) {
        align_ = a;
        doc_.paragraphs.back().alignment = a;
    }

    void SetFont(RtfCharFormat& f, int number) {
        const auto it = fonts_.find(number);
        if (it == fonts_.end()) return;
        f.fontName = it->second.name;
        f.charset = it->second.charset;
    }

    // One byte of text (code 0-255), or a literal character of the RTF text.
    // An escaped byte never ends a font or colour entry.
    void Byte(int code, QChar literal, bool escaped = false) {
        if (Skipping()) return;
        State& st = Cur();
        if (st.dest == Dest::FontTable) {
            if (code == ';' && !escaped) FinishFontEntry();
            else if (inFont_) fontName_ += Chr(code & 255);
            return;
        }
        if (st.dest == Dest::ColourTable) {
            if (code == ';' && !escaped) {
                colours_.push_back(colourOpen_ ? red_ + 256 * green_ + 65536 * blue_ : -1);
                red_ = green_ = blue_ = 0;
                colourOpen_ = false;
            }
            return;
        }
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        // A character outside Windows-1252 in the RTF text itself stays as it is.
        if (!literal.isNull() && !HasCode1252(literal)) {
            Text(literal);
            return;
        }
        if (!faceValid_ || faceName_ != st.fmt.fontName || faceCharset_ != st.fmt.charset) {
            face_ = RunFace(st.fmt.fontName, st.fmt.charset);
            faceName_ = st.fmt.fontName;
            faceCharset_ = st.fmt.charset;
            faceValid_ = true;
        }
        Text(CodeToDisplayChar(face_, Chr(code & 255)));
    }

    void Text(QChar c) {
        if (Skipping() || Cur().dest != Dest::Body) return;
        std::vector<RtfRun>& runs = doc_.paragraphs.back().runs;
        if (runs.empty() || !(runs.back().format == Cur().fmt)) runs.push_back({Cur().fmt, QString()});
        runs.back().text += c;
    }

    void FinishFontEntry() {
        if (!inFont_) return;
        fonts_[fontNo_] = {fontName_.trimmed(), fontCharset_};
        inFont_ = false;
        fontName_.clear();
    }

    const QString& s_;
    RtfDocument doc_;
    std::vector<State> stack_{State{}};
    int overflow_ = 0;
    bool groupStart_ = false;
    int skipChars_ = 0;
    int align_ = 0;
    std::map<int, FontDef> fonts_;
    int defaultFont_ = 0;
    bool inFont_ = false;
    int fontNo_ = 0, fontCharset_ = 0;
    QString fontName_;
    std::vector<int32_t> colours_;
    // The face of the last run that took a byte (resolving is not free).
    bool faceValid_ = false;
    QString faceName_;
    int faceCharset_ = 0;
    ResolvedFace face_;
    bool colourOpen_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
};

RtfDocument PlainDocument(const QString& text) {
    RtfDocument doc;
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : t.split(QLatin1Char('\n'))) {
        RtfParagraph p;
        if (!line.isEmpty()) p.runs.push_back({RtfCharFormat{}, line});
        doc.paragraphs.push_back(std::move(p));
    }
    return doc;
}

const QString kHex = QStringLiteral("0123456789abcdef");

QString Hex(int code) { return QStringLiteral("\\'") + kHex[(code >> 4) & 15] + kHex[code & 15]; }

QString EscapeName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        const int code = Asc(c);
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char(';') || code < 32 || code > 127) out += Hex(code);
        else out += c;
    }
    return out;
}

}  // namespace

ResolvedFace RunFace(const QString& fontName, int charset) { return ResolveFace(fontName, charset); }

RtfDocument ParseRtfDocument(const QString& rtf) {
    qsizetype i = 0;
    while (i < rtf.size() && rtf[i].isSpace()) ++i;
    if (i >= rtf.size()) return RtfDocument{{RtfParagraph{}}};
    if (rtf[i] != QLatin1Char('{')) return PlainDocument(rtf);
    return Reader(rtf).Read();
}

QString WriteRtfDocument(const RtfDocument& doc) {
    std::vector<std::pair<QString, int>> fonts;
    std::vector<int32_t> colours;
    auto fontIndex = [&](const RtfCharFormat& f) {
        const std::pair<QString, int> key{f.fontName, f.charset};
        const auto it = std::find(fonts.begin(), fonts.end(), key);
        if (it != fonts.end()) return int(it - fonts.begin());
        fonts.push_back(key);
        return int(fonts.size()) - 1;
    };
    auto colourIndex = [&](int32_t c) {
        if (c < 0) return 0;
        const auto it = std::find(colours.begin(), colours.end(), c);
        if (it != colours.end()) return int(it - colours.begin()) + 1;
        colours.push_back(c);
        return int(colours.size());
    };

    QString body;
    for (size_t pi = 0; pi < doc.paragraphs.size(); ++pi) {
        const RtfParagraph& para = doc.paragraphs[pi];
        if (pi > 0) body += QStringLiteral("\\par");
        body += QStringLiteral("\\pard");
        if (para.alignment == 1) body += QStringLiteral("\\qr");
        else if (para.alignment == 2) body += QStringLiteral("\\qc");
        for (const RtfRun& run : para.runs) {
            const RtfCharFormat& f = run.format;
            body += QStringLiteral("\\plain\\f") + QString::number(fontIndex(f)) + QStringLiteral("\\fs") +
                    QString::number(f.halfPoints);
            if (f.offsetHalfPoints > 0) body += QStringLiteral("\\up") + QString::number(f.offsetHalfPoints);
            if (f.offsetHalfPoints < 0) body += QStringLiteral("\\dn") + QString::number(-f.offsetHalfPoints);
            if (f.bold) body += QStringLiteral("\\b");
            if (f.italic) body += QStringLiteral("\\i");
            if (f.underline) body += QStringLiteral("\\ul");
            if (f.strike) body += QStringLiteral("\\strike");
            body += QStringLiteral("\\cf") + QString::number(colourIndex(f.colour)) + QLatin1Char(' ');
            const ResolvedFace face = RunFace(f.fontName, f.charset);
            for (const QChar c : run.text) {
                const int code = DisplayCharToCode(face, c);
                if (code < 0) body += QStringLiteral("\\u") + QString::number(int16_t(c.unicode())) + QLatin1Char('?');
                else if (code < 32 || code > 127) body += Hex(code);
                else if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('\\'))
                    body += QLatin1Char('\\') + QString(c);
                else body += c;
            }
        }
    }
    if (fonts.empty()) fontIndex(RtfCharFormat{});

    QString out = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl");
    for (size_t i = 0; i < fonts.size(); ++i)
        out += QStringLiteral("{\\f") + QString::number(i) + QStringLiteral("\\fcharset") +
               QString::number(fonts[i].second) + QLatin1Char(' ') + EscapeName(fonts[i].first) + QStringLiteral(";}");
    out += QStringLiteral("}\r\n{\\colortbl;");
    for (const int32_t c : colours)
        out += QStringLiteral("\\red") + QString::number(c & 255) + QStringLiteral("\\green") +
               QString::number((c >> 8) & 255) + QStringLiteral("\\blue") + QString::number((c >> 16) & 255) +
               QLatin1Char(';');
    out += QStringLiteral("}\r\n") + body + QStringLiteral("}");
    return out;
}
