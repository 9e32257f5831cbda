#include "platform/richtext/BoxClipboard.h"

#include "platform/Win1252.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/BoxText.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfDocument.h"

#include <QMimeData>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

const char* const kRtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};
const QLatin1String kPlainTextCharset("text/plain;charset=");

// A stretch of codes in one font, as the box holds them, and its Unicode.
struct CodeRun {
    FontSpec font;
    QTextCharFormat format;  // of its first code
    QString codes;
    QString unicode;  // in reading order
};

bool SameFont(const FontSpec& a, const FontSpec& b) {
    return a.Name == b.Name && a.Charset == b.Charset && a.Backwards == b.Backwards;
}

bool HebrewGlyphFont(const ResolvedFace& face) {
    return face.kind == FaceKind::Legacy && LegacyCodeOfLetter(face.legacyName, QChar(0x05D0)) >= 0;
}

// A run whose codes are held in drawn order: a Backwards style, or a Hebrew glyph
// font (typed right to left as the letters are drawn).
bool HeldDrawn(const FontSpec& font) { return font.Backwards || HebrewGlyphFont(ResolveFace(font.Name, font.Charset)); }

QString Reversed(QString s) {
    std::reverse(s.begin(), s.end());
    return s;
}

enum class Direction { LeftToRight, RightToLeft, Neutral };

// A run held in drawn order reads from its right end; other runs are held in the
// order they are read (a code page's Hebrew among them: the platform's bidi shows it).
Direction DirectionOf(const CodeRun& run) {
    bool letters = false;
    for (const QChar c : run.unicode)
        if (c.isLetterOrNumber()) letters = true;
    if (!letters) return Direction::Neutral;
    return HeldDrawn(run.font) ? Direction::RightToLeft : Direction::LeftToRight;
}

// Puts one line's runs (in the order the box shows them, left to right) into
// reading order. Right-to-left text is read from its right end: each stretch of
// right-to-left runs, with the blanks and punctuation between them, is read
// backwards; a line without left-to-right letters is read backwards whole. The
// runs held in drawn order already give their letters in reading order; blanks and
// punctuation typed between them stand as shown and are read from the right too.
void IntoReadingOrder(std::vector<CodeRun>& runs) {
    std::vector<Direction> dirs;
    for (const CodeRun& r : runs) dirs.push_back(DirectionOf(r));
    const bool anyLtr = std::count(dirs.begin(), dirs.end(), Direction::LeftToRight) > 0;
    const bool anyRtl = std::count(dirs.begin(), dirs.end(), Direction::RightToLeft) > 0;
    auto readBackwards = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            if (dirs[k] == Direction::Neutral && !HeldDrawn(runs[k].font)) runs[k].unicode = Reversed(runs[k].unicode);
        std::reverse(runs.begin() + qsizetype(from), runs.begin() + qsizetype(to));
    };
    if (!anyRtl) return;
    if (!anyLtr) {
        readBackwards(0, runs.size());
        return;
    }
    for (size_t i = 0; i < runs.size();) {
        if (dirs[i] != Direction::RightToLeft) {
            ++i;
            continue;
        }
        size_t last = i;
        for (size_t j = i; j < runs.size() && dirs[j] != Direction::LeftToRight; ++j)
            if (dirs[j] == Direction::RightToLeft) last = j;
        readBackwards(i, last + 1);
        i = last + 1;
    }
}

// The selection's lines, each as runs in reading order.
std::vector<std::vector<CodeRun>> SelectionLines(const QTextEdit* box) {
    const QTextCursor c = box->textCursor();
    const int from = c.selectionStart(), to = c.selectionEnd();
    std::vector<std::vector<CodeRun>> lines;
    for (const boxtext::BoxBlock& b : boxtext::ReadBlocks(box->document())) {
        const int end = b.docStart + int(b.chars.size());
        if (end < from || b.docStart >= to) continue;
        std::vector<CodeRun> runs;
        for (const boxtext::BoxChar& ch : b.chars) {
            if (ch.docPos < from || ch.docPos >= to) continue;
            const FontSpec font = boxtext::FontOfRun(ch.format);
            if (runs.empty() || !SameFont(runs.back().font, font))
                runs.push_back({font, ch.format, QString(), QString()});
            runs.back().codes += ch.code;
        }
        for (CodeRun& r : runs) r.unicode = UnicodeForCodes(r.font, r.codes, CodeOrder::Drawn);
        IntoReadingOrder(runs);
        lines.push_back(std::move(runs));
    }
    return lines;
}

bool IsControl(QChar c) { return c.category() == QChar::Other_Control && c != QLatin1Char('\t'); }

QString WithoutControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!IsControl(c) || c == QLatin1Char('\n')) out += c;
    return out;
}

// The family a word processor shows a run's Unicode in: the run's own font for
// Western text in an ordinary font, else a face that has the letters.
QString OfferedFamily(const CodeRun& run) {
    const ResolvedFace face = ResolveFace(run.font.Name, run.font.Charset);
    bool western = true;
    for (const QChar c : run.unicode)
        if (c.unicode() > 0xFF) western = false;
    if (face.kind == FaceKind::Ordinary && western && !run.font.Name.isEmpty()) return run.font.Name;
    return ResolveFaceForText(QStringLiteral("Arial"), 0, run.unicode).family;
}

int HalfPoints(const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::FontPointSize) ? std::max(1, int(std::lround(f.fontPointSize() * 2))) : 24;
}

QString EscapedRtfText(const QString& text) {
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') out += QLatin1Char('\\') + QString(c);
        else if (u == '\t') out += QStringLiteral("\\tab ");
        else if (u >= 32 && u < 128) out += c;
        else out += QStringLiteral("\\u") + QString::number(int(int16_t(u))) + QLatin1Char('?');
    }
    return out;
}

// RTF of the lines with every letter as a Unicode escape.
QString UnicodeRtf(const std::vector<std::vector<CodeRun>>& lines) {
    QStringList fonts;
    QString body;
    for (size_t li = 0; li < lines.size(); ++li) {
        if (li > 0) body += QStringLiteral("\\par\r\n");
        for (const CodeRun& r : lines[li]) {
            const QString family = OfferedFamily(r);
            qsizetype f = fonts.indexOf(family);
            if (f < 0) {
                fonts << family;
                f = fonts.size() - 1;
            }
            const bool rtl = std::any_of(r.unicode.begin(), r.unicode.end(), [](QChar c) {
                return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
            });
            body += QStringLiteral("{") + (rtl ? QStringLiteral("\\rtlch") : QStringLiteral("\\ltrch")) +
                    QStringLiteral("\\f") + QString::number(f) + QStringLiteral("\\fs") +
                    QString::number(HalfPoints(r.format));
            if (r.format.fontWeight() >= QFont::DemiBold) body += QStringLiteral("\\b");
            if (r.format.fontItalic()) body += QStringLiteral("\\i");
            if (r.format.fontUnderline()) body += QStringLiteral("\\ul");
            body += QLatin1Char(' ') + EscapedRtfText(r.unicode) + QLatin1Char('}');
        }
    }
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl");
    for (qsizetype i = 0; i < fonts.size(); ++i)
        out += QStringLiteral("{\\f") + QString::number(i) + QStringLiteral("\\fnil\\fcharset0 ") + fonts[i] +
               QStringLiteral(";}");
    return out + QStringLiteral("}\r\n") + body + QStringLiteral("}");
}

QString UnicodeHtml(const std::vector<std::vector<CodeRun>>& lines) {
    QString body;
    for (size_t li = 0; li < lines.size(); ++li) {
        if (li > 0) body += QStringLiteral("<br>");
        for (const CodeRun& r : lines[li]) {
            body += QStringLiteral("<span style=\"font-family:'") + OfferedFamily(r).toHtmlEscaped() +
                    QStringLiteral("'\">") + r.unicode.toHtmlEscaped() + QStringLiteral("</span>");
        }
    }
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + body +
           QStringLiteral("</body></html>");
}

QString LinesText(const std::vector<std::vector<CodeRun>>& lines) {
    QStringList out;
    for (const std::vector<CodeRun>& line : lines) {
        QString text;
        for (const CodeRun& r : line) text += r.unicode;
        out << text;
    }
    return out.join(QLatin1Char('\n'));
}

bool HoldsGlyphFont(const RtfDocument& doc) {
    for (const RtfParagraph& p : doc.paragraphs)
        for (const RtfRun& r : p.runs)
            if (RunFace(r.format.fontName, r.format.charset).kind == FaceKind::Legacy) return true;
    return false;
}

// The Unicode of a read RTF document, lines in reading order.
QString DocumentUnicode(const RtfDocument& doc) {
    QStringList lines;
    for (const RtfParagraph& p : doc.paragraphs) {
        std::vector<CodeRun> runs;
        for (const RtfRun& r : p.runs) {
            const ResolvedFace face = RunFace(r.format.fontName, r.format.charset);
            CodeRun run{FontSpec{r.format.fontName, r.format.charset}, {}, r.text, QString()};
            if (face.kind != FaceKind::Legacy) {
                run.unicode = r.text;  // the reader gives code-page bytes and escapes as Unicode
            } else {
                // A glyph font's bytes are its codes; an escape stands for itself.
                QString codes;
                auto flush = [&] {
                    run.unicode += UnicodeForCodes(run.font, codes, CodeOrder::Drawn);
                    codes.clear();
                };
                for (const QChar c : r.text) {
                    if (HasCode1252(c)) {
                        codes += c;
                    } else {
                        flush();
                        run.unicode += c;
                    }
                }
                flush();
            }
            runs.push_back(std::move(run));
        }
        IntoReadingOrder(runs);
        QString line;
        for (const CodeRun& r : runs) line += r.unicode;
        lines << WithoutControls(line);
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

// The plain text offered, in whatever character set it comes (a desktop offers
// UTF-8 text as "text/plain;charset=utf-8", often beside "text/plain"); null when
// there is none.
QString OfferedPlainText(const QMimeData* data) {
    if (data->hasFormat(QStringLiteral("text/plain")) || data->hasFormat(kPlainTextCharset + QLatin1String("utf-8")))
        return data->text();
    for (const QString& format : data->formats()) {
        if (!format.startsWith(kPlainTextCharset, Qt::CaseInsensitive)) continue;
        QStringDecoder decode(format.mid(kPlainTextCharset.size()).trimmed().toLatin1().constData());
        if (decode.isValid()) return decode(data->data(format));
    }
    return {};
}

}  // namespace

QString ProgramRtfMime() { return QStringLiteral("application/x-glossamarunder-rtf"); }

QString ClipboardRtf(const QMimeData* data) {
    if (data == nullptr) return {};
    if (data->hasFormat(ProgramRtfMime())) return DecodeCp1252(data->data(ProgramRtfMime()));
    for (const char* type : kRtfTypes)
        if (data->hasFormat(QLatin1String(type))) return DecodeCp1252(data->data(QLatin1String(type)));
    return {};
}

bool HasClipboardRtf(const QMimeData* data) {
    if (data == nullptr) return false;
    if (data->hasFormat(ProgramRtfMime())) return true;
    for (const char* type : kRtfTypes)
        if (data->hasFormat(QLatin1String(type))) return true;
    return false;
}

bool HasProgramRtf(const QMimeData* data) { return data != nullptr && data->hasFormat(ProgramRtfMime()); }

QString RtfUnicode(const QString& rtf) { return DocumentUnicode(ParseRtfDocument(rtf)); }

bool OffersText(const QMimeData* data) {
    return data != nullptr && (HasClipboardRtf(data) || !OfferedPlainText(data).isNull() || data->hasHtml());
}

QString OfferedUnicode(const QMimeData* data) {
    if (data == nullptr) return {};
    QString text = OfferedPlainText(data);
    const QString rtf = HasClipboardRtf(data) ? ClipboardRtf(data) : QString();
    if (!rtf.isEmpty()) {
        const RtfDocument doc = ParseRtfDocument(rtf);
        if (HoldsGlyphFont(doc) || text.isNull()) return DocumentUnicode(doc);
    }
    if (text.isNull() && data->hasHtml()) text = QTextDocumentFragment::fromHtml(data->html()).toPlainText();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return WithoutControls(text);
}

QString SelectionUnicode(const QTextEdit* box) { return LinesText(SelectionLines(box)); }

QMimeData* SelectionMime(const RichTextBox& box) {
    auto* m = new QMimeData;
    m->setData(ProgramRtfMime(), EncodeCp1252(box.SelRTF()));
    const std::vector<std::vector<CodeRun>> lines = SelectionLines(&box);
    m->setText(LinesText(lines));
    m->setData(QStringLiteral("text/rtf"), UnicodeRtf(lines).toLatin1());
    m->setHtml(UnicodeHtml(lines));
    return m;
}
