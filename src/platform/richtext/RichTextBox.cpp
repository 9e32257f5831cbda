#include "platform/richtext/RichTextBox.h"

#include "platform/SaveWorkFile.h"
#include "platform/TextDecode.h"

#include "platform/RegularFile.h"
#include "platform/SignalSound.h"
#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ScriptRuns.h"
#include "platform/fonts/TypedCodes.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/BoxClipboard.h"
#include "platform/richtext/BoxText.h"
#include "platform/richtext/MirroredAlignment.h"
#include "platform/richtext/ReadingEdges.h"
#include "platform/richtext/RtfDocument.h"
#include "platform/richtext/ScriptSwitch.h"
#include "platform/richtext/TypedMarks.h"
#include "platform/richtext/WholeLetters.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using boxtext::ColourOf;
using boxtext::FaceOf;
using boxtext::FontNameOf;
using boxtext::kPropCharset;
using boxtext::kPropFontName;
using boxtext::kPropMirrored;
using boxtext::kPropOffsetTwips;

// The family that draws a run.
QString FaceFamily(const QString& fontName, int charset) { return RunFace(fontName, charset).family; }

void SetOffsetTwips(QTextCharFormat& f, int32_t twips) {
    f.setProperty(kPropOffsetTwips, twips);
    // Shown as a baseline shift in percent of the font size (20 twips a point).
    const double points = f.fontPointSize() > 0 ? f.fontPointSize() : 12.0;
    f.setBaselineOffset(twips / (points * 20.0) * 100.0);
}

QTextCharFormat ToQt(const RtfCharFormat& r) {
    QTextCharFormat f;
    f.setProperty(kPropFontName, r.fontName);
    f.setProperty(kPropCharset, r.charset);
    if (!r.fontName.isEmpty()) f.setFontFamilies({FaceFamily(r.fontName, r.charset)});
    f.setFontPointSize(r.halfPoints / 2.0);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    SetOffsetTwips(f, r.offsetHalfPoints * 10);
    if (r.colour >= 0) f.setForeground(QColor(r.colour & 255, (r.colour >> 8) & 255, (r.colour >> 16) & 255));
    return f;
}

RtfCharFormat FromQt(const QTextCharFormat& f) {
    RtfCharFormat r;
    r.fontName = FontNameOf(f);
    r.charset = f.intProperty(kPropCharset);
    if (f.hasProperty(QTextFormat::FontPointSize)) r.halfPoints = std::max(1, int(std::lround(f.fontPointSize() * 2)));
    r.bold = f.fontWeight() >= QFont::DemiBold;
    r.italic = f.fontItalic();
    r.underline = f.fontUnderline();
    r.strike = f.fontStrikeOut();
    r.offsetHalfPoints = int(std::lround(f.intProperty(kPropOffsetTwips) / 10.0));
    r.colour = ColourOf(f);
    return r;
}

// A box of a right-to-left language shows left and right alignment swapped; what
// is read and written keeps the text's own alignment.
constexpr const char* kMirrorAlign = "glossaMirrorAlign";
bool MirrorsAlignment(const QTextEdit* box) { return box->property(kMirrorAlign).toBool(); }
int Swapped(int alignment, bool mirror) {
    return mirror && (alignment == 0 || alignment == 1) ? 1 - alignment : alignment;
}
Qt::Alignment QtAlignment(int alignment, bool mirror) {
    const int a = Swapped(alignment, mirror);
    return a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

int AlignmentOf(const QTextBlock& b, bool mirror) {
    // a block without an alignment of its own is aligned by the box: the text's left
    if (mirror && !b.blockFormat().hasProperty(QTextFormat::BlockAlignment)) return 0;
    const Qt::Alignment a = b.blockFormat().alignment();
    if (a & Qt::AlignRight) return Swapped(1, mirror);
    if (a & Qt::AlignHCenter) return 2;
    return Swapped(0, mirror);
}

// Calls fn for every piece of text of a fragment within [from, to), block by
// block; newBlock is called before every block but the first.
void ForEachPiece(const QTextDocument* doc, int from, int to, const std::function<void(const QTextBlock&)>& newBlock,
                  const std::function<void(const QTextCharFormat&, const QString&)>& piece) {
    bool first = true;
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        if (!first) newBlock(b);
        first = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const int s = std::max(from, fr.position()), e = std::min(to, fr.position() + fr.length());
            if (s >= e) continue;
            piece(fr.charFormat(), fr.text().mid(s - fr.position(), e - s));
        }
    }
}

QString WithParagraphs(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    t.replace(QLatin1Char('\r'), QChar::ParagraphSeparator);
    t.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    return t;
}

// ---- boxes that hold mirrored runs (BoxText.h): edits go through the codes

using boxtext::BoxBlock;
using boxtext::BoxChar;
using boxtext::CodePos;

bool operator<(CodePos a, CodePos b) { return a.block != b.block ? a.block < b.block : a.index < b.index; }

// The code range of the box's selection (the caret twice without one).
std::pair<CodePos, CodePos> CodeSelection(const QTextEdit* box, const std::vector<BoxBlock>& blocks) {
    const QTextCursor c = box->textCursor();
    if (!c.hasSelection()) {
        const CodePos p = boxtext::CodeCaret(blocks, c.position());
        return {p, p};
    }
    const int from = c.selectionStart(), to = c.selectionEnd();
    std::optional<CodePos> first, last;
    for (size_t b = 0; b < blocks.size(); ++b)
        for (size_t k = 0; k < blocks[b].chars.size(); ++k) {
            const int d = blocks[b].chars[k].docPos;
            if (d < from || d >= to) continue;
            const CodePos p{int(b), int(k)};
            if (!first || p < *first) first = p;
            if (!last || *last < p) last = p;
        }
    if (!first) return {boxtext::CodeCaret(blocks, from), boxtext::CodeCaret(blocks, to)};
    CodePos end = *last;
    ++end.index;
    // A selection that reaches over a paragraph break takes the break.
    const CodePos toCaret = boxtext::CodeCaret(blocks, to);
    if (end < toCaret && toCaret.block > end.block) end = toCaret;
    return {*first, end};
}

// Selects the codes a..b (the caret at a when they are equal).
void SelectCodes(QTextEdit* box, const std::vector<BoxBlock>& blocks, CodePos a, CodePos b) {
    QTextCursor c = box->textCursor();
    if (!(a < b)) {
        c.setPosition(boxtext::DocCaret(blocks, a));
        box->setTextCursor(c);
        return;
    }
    int lo = INT_MAX, hi = -1;
    for (int bi = a.block; bi <= b.block && size_t(bi) < blocks.size(); ++bi) {
        const auto& chars = blocks[size_t(bi)].chars;
        const int from = bi == a.block ? a.index : 0;
        const int to = bi == b.block ? b.index : int(chars.size());
        for (int k = from; k < to && size_t(k) < chars.size(); ++k) {
            lo = std::min(lo, chars[size_t(k)].docPos);
            hi = std::max(hi, chars[size_t(k)].docPos + 1);
        }
    }
    if (hi < 0) {
        lo = boxtext::DocCaret(blocks, a);
        hi = boxtext::DocCaret(blocks, b);
    }
    c.setPosition(lo);
    c.setPosition(std::max(lo, hi), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

struct CodeParagraph {
    int alignment = -1;                                     // -1: the block's own
    std::vector<std::pair<QTextCharFormat, QString>> runs;  // formats and codes
};

// Replaces the codes a..b by paragraphs; the caret ends behind what was inserted.
void ReplaceCodes(QTextEdit* box, CodePos a, CodePos b, const std::vector<CodeParagraph>& paragraphs) {
    std::vector<BoxBlock> blocks = boxtext::ReadBlocks(box->document());
    if (blocks.empty()) blocks.emplace_back();
    if (b < a) std::swap(a, b);
    BoxBlock& first = blocks[size_t(a.block)];
    std::vector<BoxChar> tail(blocks[size_t(b.block)].chars.begin() + b.index, blocks[size_t(b.block)].chars.end());
    first.chars.resize(size_t(a.index));
    blocks.erase(blocks.begin() + a.block + 1, blocks.begin() + b.block + 1);
    int block = a.block;
    int index = a.index;
    const bool mirror = MirrorsAlignment(box);
    auto alignment = [mirror](QTextBlockFormat& bf, int a) {
        if (a >= 0) bf.setAlignment(QtAlignment(a, mirror));
    };
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            BoxBlock next;
            next.blockFormat = blocks[size_t(block)].blockFormat;
            next.blockCharFormat = blocks[size_t(block)].blockCharFormat;
            blocks.insert(blocks.begin() + block + 1, next);
            ++block;
            index = 0;
        }
        BoxBlock& target = blocks[size_t(block)];
        if (i > 0 || index == 0) alignment(target.blockFormat, paragraphs[i].alignment);
        for (const auto& [format, codes] : paragraphs[i].runs) {
            if (target.chars.empty()) target.blockCharFormat = format;
            for (QChar code : codes) target.chars.push_back({format, code, 0});
            index += int(codes.size());
        }
    }
    auto& last = blocks[size_t(block)].chars;
    last.insert(last.end(), tail.begin(), tail.end());
    boxtext::WriteBlocks(box->document(), blocks);
    SelectCodes(box, boxtext::ReadBlocks(box->document()), {block, index}, {block, index});
}

// After a format change: every run held as its style wants it (mirrored or not),
// the same codes still selected.
void Normalise(QTextEdit* box) {
    bool needed = false;
    for (QTextBlock b = box->document()->begin(); b.isValid() && !needed; b = b.next())
        for (auto it = b.begin(); !it.atEnd() && !needed; ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            needed = f.boolProperty(kPropMirrored) != boxtext::WantsMirrored(f);
        }
    if (!needed) return;
    const std::vector<BoxBlock> blocks = boxtext::ReadBlocks(box->document());
    const auto [a, b] = CodeSelection(box, blocks);
    boxtext::WriteBlocks(box->document(), blocks);
    SelectCodes(box, boxtext::ReadBlocks(box->document()), a, b);
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    setTabChangesFocus(true);
    // Paragraphs run left to right: right-to-left code-page text inside them keeps
    // the platform's bidi, drawn-order text is shown as given.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    KeepWholeLetters(this);
}

// ---- positions: the box counts a paragraph break as two characters (CR LF)

int32_t RichTextBox::ToBoxPos(int docPos) const {
    if (boxtext::AnyMirrored(document())) {
        const std::vector<BoxBlock> blocks = boxtext::ReadBlocks(document());
        return boxtext::ToBoxPos(blocks, boxtext::CodeCaret(blocks, docPos));
    }
    return docPos + document()->findBlock(docPos).blockNumber();
}

int RichTextBox::ToDocPos(int32_t boxPos) const {
    if (boxtext::AnyMirrored(document())) {
        const std::vector<BoxBlock> blocks = boxtext::ReadBlocks(document());
        return boxtext::DocCaret(blocks, boxtext::FromBoxPos(blocks, boxPos));
    }
    if (boxPos <= 0) return 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int32_t start = b.position() + b.blockNumber();
        const int len = b.length() - 1;
        if (boxPos <= start + len + 1 || !b.next().isValid()) return b.position() + std::min(len, int(boxPos - start));
    }
    return 0;
}

// ---- RTF

RtfDocument RichTextBox::DocumentOf(int from, int to) const {
    if (boxtext::AnyMirrored(document())) {
        // In code order: mirrored runs read back as the program holds them.
        RtfDocument doc;
        const std::vector<BoxBlock> blocks = boxtext::ReadBlocks(document());
        for (const BoxBlock& b : blocks) {
            const int end = b.docStart + int(b.chars.size());
            if (end < from || b.docStart > to || (b.docStart == to && !doc.paragraphs.empty())) continue;
            doc.paragraphs.emplace_back();
            doc.paragraphs.back().alignment = AlignmentOf(document()->findBlock(b.docStart), MirrorsAlignment(this));
            std::vector<RtfRun>& runs = doc.paragraphs.back().runs;
            for (const BoxChar& c : b.chars) {
                if (c.docPos < from || c.docPos >= to) continue;
                const RtfCharFormat r = FromQt(c.format);
                const QChar shown = CodeToDisplayChar(FaceOf(c.format), c.code);
                if (!runs.empty() && runs.back().format == r) runs.back().text += shown;
                else runs.push_back({r, QString(shown)});
            }
        }
        if (doc.paragraphs.empty()) doc.paragraphs.emplace_back();
        return doc;
    }
    RtfDocument doc;
    doc.paragraphs.emplace_back();
    doc.paragraphs.back().alignment = AlignmentOf(document()->findBlock(from), MirrorsAlignment(this));
    ForEachPiece(
        document(), from, to,
        [&](const QTextBlock& b) {
            doc.paragraphs.emplace_back();
            doc.paragraphs.back().alignment = AlignmentOf(b, MirrorsAlignment(this));
        },
        [&](const QTextCharFormat& f, const QString& text) {
            std::vector<RtfRun>& runs = doc.paragraphs.back().runs;
            const RtfCharFormat r = FromQt(f);
            if (!runs.empty() && runs.back().format == r) runs.back().text += text;
            else runs.push_back({r, text});
        });
    return doc;
}

void RichTextBox::InsertDocument(QTextCursor& c, const RtfDocument& doc) {
    for (size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const RtfParagraph& p = doc.paragraphs[i];
        if (i > 0) c.insertBlock();
        if (i > 0 || c.atBlockStart()) {
            QTextBlockFormat bf = c.blockFormat();
            bf.setAlignment(QtAlignment(p.alignment, MirrorsAlignment(this)));
            c.setBlockFormat(bf);
        }
        for (const RtfRun& r : p.runs) c.insertText(r.text, ToQt(r.format));
    }
}

QString RichTextBox::TextRTF() const {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    return WriteRtfDocument(DocumentOf(0, end.position()));
}

void RichTextBox::setTextRTF(const QString& rtf) {
    const RtfDocument doc = ParseRtfDocument(rtf);
    document()->clear();
    QTextCursor c(document());
    c.beginEditBlock();
    InsertDocument(c, doc);
    c.endEditBlock();
    c.setPosition(0);
    setTextCursor(c);
    Normalise(this);
}

QString RichTextBox::SelRTF() const {
    const QTextCursor c = textCursor();
    return WriteRtfDocument(DocumentOf(c.selectionStart(), c.selectionEnd()));
}

void RichTextBox::setSelRTF(const QString& rtf) {
    const RtfDocument doc = ParseRtfDocument(rtf);
    if (boxtext::AnyMirrored(document())) {
        std::vector<CodeParagraph> paragraphs;
        for (const RtfParagraph& p : doc.paragraphs) {
            paragraphs.push_back({p.alignment, {}});
            for (const RtfRun& r : p.runs) {
                const QTextCharFormat f = ToQt(r.format);
                paragraphs.back().runs.emplace_back(f, DisplayToCodes(FaceOf(f), r.text));
            }
        }
        const auto [a, b] = CodeSelection(this, boxtext::ReadBlocks(document()));
        ReplaceCodes(this, a, b, paragraphs);
        Normalise(this);
        return;
    }
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    InsertDocument(c, doc);
    c.endEditBlock();
    setTextCursor(c);
    Normalise(this);
}

// ---- text as codes

QString RichTextBox::CodesOf(int from, int to) const {
    if (boxtext::AnyMirrored(document())) {
        QString out;
        bool any = false;
        for (const BoxBlock& b : boxtext::ReadBlocks(document())) {
            const int end = b.docStart + int(b.chars.size());
            if (end < from || b.docStart > to) continue;
            if (any) out += QLatin1String("\r\n");
            any = true;
            for (const BoxChar& c : b.chars)
                if (c.docPos >= from && c.docPos < to) out += c.code;
        }
        return out;
    }
    QString out;
    // A box holds few formats in many runs (each coloured word is one): each
    // format's face is resolved once.
    std::vector<std::pair<QTextCharFormat, ResolvedFace>> faces;
    ForEachPiece(
        document(), from, to, [&](const QTextBlock&) { out += QLatin1String("\r\n"); },
        [&](const QTextCharFormat& f, const QString& text) {
            for (const auto& [format, face] : faces)
                if (format == f) {
                    out += DisplayToCodes(face, text);
                    return;
                }
            const ResolvedFace face = FaceOf(f);
            if (faces.size() < 16) faces.emplace_back(f, face);
            out += DisplayToCodes(face, text);
        });
    return out;
}

void RichTextBox::InsertCodes(const QString& codes) {
    QTextCursor c = textCursor();
    QTextCharFormat f = c.charFormat();
    if (c.hasSelection()) {
        QTextCursor first(document());
        first.setPosition(c.selectionStart() + 1);
        f = first.charFormat();
    }
    if (boxtext::AnyMirrored(document())) {
        std::vector<CodeParagraph> paragraphs;
        for (const QString& line : WithParagraphs(codes).split(QChar::ParagraphSeparator))
            paragraphs.push_back({-1, {{f, line}}});
        const auto [a, b] = CodeSelection(this, boxtext::ReadBlocks(document()));
        ReplaceCodes(this, a, b, paragraphs);
        Normalise(this);
        QTextCursor caret = textCursor();
        caret.setCharFormat(f);
        setTextCursor(caret);
        return;
    }
    c.beginEditBlock();
    c.removeSelectedText();
    // The caret keeps the format for what is typed next, also in an emptied box.
    c.setCharFormat(f);
    if (c.block().length() == 1) c.setBlockCharFormat(f);
    const QStringList lines = WithParagraphs(codes).split(QChar::ParagraphSeparator);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) c.insertBlock();
        c.insertText(CodesToDisplay(FaceOf(f), lines[i]), f);
    }
    c.endEditBlock();
    setTextCursor(c);
    if (boxtext::WantsMirrored(f)) {
        Normalise(this);
        QTextCursor caret = textCursor();
        caret.setCharFormat(f);
        setTextCursor(caret);
    }
}

QString RichTextBox::Text() const {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    return CodesOf(0, end.position());
}

void RichTextBox::setText(const QString& codes) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    setTextCursor(c);
    InsertCodes(codes);
    if (textCursor().position() != 0) setSelStart(0);
}

int32_t RichTextBox::SelStart() const {
    if (boxtext::AnyMirrored(document())) {
        const std::vector<BoxBlock> blocks = boxtext::ReadBlocks(document());
        return boxtext::ToBoxPos(blocks, CodeSelection(this, blocks).first);
    }
    return ToBoxPos(textCursor().selectionStart());
}

void RichTextBox::setSelStart(int32_t start) {
    QTextCursor c = textCursor();
    c.setPosition(ToDocPos(start));
    setTextCursor(c);
}

int32_t RichTextBox::SelLength() const {
    if (boxtext::AnyMirrored(document())) {
        const std::vector<BoxBlock> blocks = boxtext::ReadBlocks(document());
        const auto [a, b] = CodeSelection(this, blocks);
        return boxtext::ToBoxPos(blocks, b) - boxtext::ToBoxPos(blocks, a);
    }
    const QTextCursor c = textCursor();
    return ToBoxPos(c.selectionEnd()) - ToBoxPos(c.selectionStart());
}

void RichTextBox::setSelLength(int32_t length) {
    if (boxtext::AnyMirrored(document())) {
        const std::vector<BoxBlock> blocks = boxtext::ReadBlocks(document());
        const CodePos a = CodeSelection(this, blocks).first;
        const CodePos b = boxtext::FromBoxPos(blocks, boxtext::ToBoxPos(blocks, a) + std::max(0, length));
        SelectCodes(this, blocks, a, b);
        return;
    }
    QTextCursor c = textCursor();
    const int32_t start = ToBoxPos(c.selectionStart());
    c.setPosition(c.selectionStart());
    c.setPosition(ToDocPos(start + std::max(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const {
    const QTextCursor c = textCursor();
    return CodesOf(c.selectionStart(), c.selectionEnd());
}

void RichTextBox::setSelText(const QString& codes) { InsertCodes(codes); }

// ---- selection attributes

namespace {

// The value of every character of the selection when they agree (at the caret
// without a selection); empty otherwise.
template <class T, class Get>
std::optional<T> Uniform(const QTextEdit* box, Get get) {
    const QTextCursor c = box->textCursor();
    if (!c.hasSelection()) return get(c.charFormat());
    std::optional<T> value;
    bool mixed = false;
    ForEachPiece(
        box->document(), c.selectionStart(), c.selectionEnd(), [](const QTextBlock&) {},
        [&](const QTextCharFormat& f, const QString&) {
            const T v = get(f);
            if (value && !(*value == v)) mixed = true;
            value = v;
        });
    if (mixed) return std::nullopt;
    return value;
}

}  // namespace

void RichTextBox::MergeSel(const QTextCharFormat& f) {
    QTextCursor c = textCursor();
    c.mergeCharFormat(f);
    setTextCursor(c);
    // A run that becomes (or stops being) a Backwards Hebrew or Arabic run changes
    // the order in which the box holds it.
    if (c.hasSelection()) Normalise(this);
}

std::optional<int32_t> RichTextBox::SelColor() const {
    return Uniform<int32_t>(this, [](const QTextCharFormat& f) { return std::max(0, ColourOf(f)); });
}

void RichTextBox::setSelColor(int32_t colour) {
    QTextCharFormat f;
    f.setForeground(QColor(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255));
    MergeSel(f);
}

std::optional<QString> RichTextBox::SelFontName() const {
    return Uniform<QString>(this, [](const QTextCharFormat& f) { return FontNameOf(f); });
}

void RichTextBox::setSelFontName(const QString& name) {
    const std::optional<int16_t> charset = SelCharset();
    QTextCharFormat f;
    f.setProperty(kPropFontName, name);
    f.setFontFamilies({FaceFamily(name, charset.value_or(0))});
    MergeSel(f);
}

std::optional<int16_t> RichTextBox::SelCharset() const {
    return Uniform<int16_t>(this, [](const QTextCharFormat& f) { return int16_t(f.intProperty(kPropCharset)); });
}

void RichTextBox::setSelCharset(int16_t charset) {
    QTextCharFormat f;
    f.setProperty(kPropCharset, int(charset));
    MergeSel(f);
}

std::optional<float> RichTextBox::SelFontSize() const {
    return Uniform<float>(this, [](const QTextCharFormat& f) { return float(f.fontPointSize()); });
}

void RichTextBox::setSelFontSize(float points) {
    if (!(points > 0)) return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    MergeSel(f);
}

std::optional<bool> RichTextBox::SelBold() const {
    return Uniform<bool>(this, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}
void RichTextBox::setSelBold(bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    MergeSel(f);
}
std::optional<bool> RichTextBox::SelItalic() const {
    return Uniform<bool>(this, [](const QTextCharFormat& f) { return f.fontItalic(); });
}
void RichTextBox::setSelItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    MergeSel(f);
}
std::optional<bool> RichTextBox::SelUnderline() const {
    return Uniform<bool>(this, [](const QTextCharFormat& f) { return f.fontUnderline(); });
}
void RichTextBox::setSelUnderline(bool on) {
    QTextCharFormat f;
    f.setFontUnderline(on);
    MergeSel(f);
}
std::optional<bool> RichTextBox::SelStrikeThru() const {
    return Uniform<bool>(this, [](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}
void RichTextBox::setSelStrikeThru(bool on) {
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    MergeSel(f);
}

std::optional<int32_t> RichTextBox::SelCharOffset() const {
    return Uniform<int32_t>(this, [](const QTextCharFormat& f) { return int32_t(f.intProperty(kPropOffsetTwips)); });
}

void RichTextBox::setSelCharOffset(int32_t twips) {
    QTextCharFormat f;
    const std::optional<float> size = SelFontSize();
    f.setFontPointSize(size.value_or(12));
    SetOffsetTwips(f, twips);
    f.clearProperty(QTextFormat::FontPointSize);
    MergeSel(f);
}

std::optional<int16_t> RichTextBox::SelAlignment() const {
    const QTextCursor c = textCursor();
    std::optional<int16_t> value;
    for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid() && b.position() <= c.selectionEnd();
         b = b.next()) {
        const int16_t a = int16_t(AlignmentOf(b, MirrorsAlignment(this)));
        if (value && *value != a) return std::nullopt;
        value = a;
    }
    return value;
}

void RichTextBox::setSelAlignment(int16_t alignment) {
    QTextCursor c = textCursor();
    QTextBlockFormat bf;
    bf.setAlignment(QtAlignment(alignment, MirrorsAlignment(this)));
    c.mergeBlockFormat(bf);
    setTextCursor(c);
}

std::optional<bool> RichTextBox::SelBullet() const {
    const QTextCursor c = textCursor();
    std::optional<bool> value;
    for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid() && b.position() <= c.selectionEnd();
         b = b.next()) {
        const bool on = b.textList() != nullptr;
        if (value && *value != on) return std::nullopt;
        value = on;
    }
    return value;
}

void RichTextBox::setSelBullet(bool on) {
    QTextCursor c = textCursor();
    c.beginEditBlock();
    if (on) {
        if (!c.currentList()) c.createList(QTextListFormat::ListDisc);
    } else {
        for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid() && b.position() <= c.selectionEnd();
             b = b.next())
            if (QTextList* list = b.textList()) list->remove(b);
        QTextBlockFormat bf;
        bf.setIndent(0);
        c.mergeBlockFormat(bf);
    }
    c.endEditBlock();
    setTextCursor(c);
}

// ---- files

bool RichTextBox::LoadFile(const QString& path, int fileType) {
    // Only a regular file of a text's size: a pipe or a device in its place, or a
    // huge file, is refused before it holds the program up.
    QByteArray bytes;
    if (!ReadRegularFile(path, kMaxTextFileSize, bytes)) return false;
    const QString text = DecodeCp1252(bytes);
    if (fileType == 0 && text.trimmed().startsWith(QLatin1String("{\\rtf"))) setTextRTF(text);
    else setText(DecodeTextFile(bytes));  // plain text may come as UTF-8
    return true;
}

bool RichTextBox::SaveFile(const QString& path, int fileType) {
    SaveWorkFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(EncodeCp1252(fileType == 0 ? TextRTF() : Text()));
    return f.commit();
}

// ---- typing, copy and paste

namespace {

// Ctrl+Left and Ctrl+Right (with Shift: selecting) in text of a glyph font. Its
// points and accents are punctuation codes ("'", ";", "/"), where the platform's
// word rule would stop inside a word; here a word runs from blank to blank. Moves
// as the platform does: right to the start of the next word, left to the start of
// this or the previous one. False (nothing done) where no glyph font is at the caret.
bool MoveByGlyphWord(QTextEdit* box, bool right, bool select) {
    QTextCursor c = box->textCursor();
    const QTextBlock block = c.block();
    const QString text = block.text();
    const int at = c.position() - block.position();
    auto legacyAt = [&](int i) {  // the character at index i of the block
        if (i < 0 || i >= text.size()) return false;
        QTextCursor probe(block);
        probe.setPosition(block.position() + i + 1);
        return FaceOf(probe.charFormat()).kind == FaceKind::Legacy;
    };
    if (!legacyAt(at) && !legacyAt(at - 1)) return false;
    auto blank = [&](int i) { return text[i].isSpace(); };
    int p = at;
    if (right) {
        while (p < text.size() && !blank(p)) ++p;
        while (p < text.size() && blank(p)) ++p;
        if (p == at) return false;  // at the block's end: the next block, as usual
    } else {
        while (p > 0 && blank(p - 1)) --p;
        while (p > 0 && !blank(p - 1)) --p;
        if (p == at) return false;
    }
    c.setPosition(block.position() + p, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    box->setTextCursor(c);
    return true;
}

// A box that a key empties (Backspace or Delete over everything, a cut) keeps the
// format of what it held for the next typing: a field emptied by the learner keeps
// its style, its font and character set.
class KeepFormatWhenEmptied {
public:
    explicit KeepFormatWhenEmptied(QTextEdit& box)
        : box_(box), wasEmpty_(box.document()->isEmpty()), format_(box.textCursor().charFormat()) {}
    ~KeepFormatWhenEmptied() {
        if (wasEmpty_ || !box_.document()->isEmpty()) return;
        QTextCursor c = box_.textCursor();
        c.setBlockCharFormat(format_);
        c.setCharFormat(format_);
        box_.setTextCursor(c);
    }
    KeepFormatWhenEmptied(const KeepFormatWhenEmptied&) = delete;
    KeepFormatWhenEmptied& operator=(const KeepFormatWhenEmptied&) = delete;

private:
    QTextEdit& box_;
    bool wasEmpty_;
    QTextCharFormat format_;
};

}  // namespace

void RichTextBox::keyPressEvent(QKeyEvent* e) {
    const KeepFormatWhenEmptied keep(*this);
    const Qt::KeyboardModifiers wordMods = e->modifiers() & ~(Qt::KeypadModifier);
    if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
        (wordMods == Qt::ControlModifier || wordMods == (Qt::ControlModifier | Qt::ShiftModifier)) &&
        !boxtext::AnyMirrored(document()) &&
        MoveByGlyphWord(this, e->key() == Qt::Key_Right, wordMods & Qt::ShiftModifier)) {
        e->accept();
        return;
    }
    int16_t key = 0;
    switch (e->key()) {
        case Qt::Key_Backspace: key = 8; break;
        case Qt::Key_Tab: key = 9; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: key = 13; break;
        case Qt::Key_Escape: key = 27; break;
        default: break;
    }
    const QString t = e->text();
    const bool typed = key == 0 && t.size() == 1 && t[0] >= QLatin1Char(' ') && t[0] != QChar(127) &&
                       !(e->modifiers() & Qt::ControlModifier);
    const bool modifierOnly = e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control || e->key() == Qt::Key_Alt ||
                              e->key() == Qt::Key_AltGr || e->key() == Qt::Key_Meta;
    if (!modifierOnly && !(typed && t[0].isMark())) RefusePendingMarks();
    // Home and End go to where the reading of the line (with Ctrl: of the box)
    // begins and ends, also in a line held in drawn order.
    if ((e->key() == Qt::Key_Home || e->key() == Qt::Key_End) &&
        !(wordMods & ~(Qt::ShiftModifier | Qt::ControlModifier)) &&
        MoveToReadingEdge(*this, e->key() == Qt::Key_End, wordMods & Qt::ControlModifier,
                          wordMods & Qt::ShiftModifier)) {
        e->accept();
        return;
    }
    if (typed && t[0].isMark()) {
        // A point, accent or breathing goes onto its letter; one that the font
        // shows only with a further mark (a dagesh before the shin dot) waits for it.
        const QString marks = pendingMarks_ + t[0];
        switch (TypeMarksOnLetter(this, marks)) {
            case MarkOnLetter::Joined:
                pendingMarks_.clear();
                e->accept();
                return;
            case MarkOnLetter::Waits:
                pendingMarks_ = marks;
                e->accept();
                return;
            case MarkOnLetter::Refused:
                pendingMarks_.clear();
                e->accept();
                RefuseCharacters(marks);
                return;
            case MarkOnLetter::NotHere: break;
        }
    }
    if (typed) {
        QString leftOut;
        QString codes = CodesForTypedChar(boxtext::FontOfRun(textCursor().charFormat()), t[0], &leftOut);
        // A letter of a script the font at the caret has no code for is typed in a
        // style of its script, when the box's owner offers one.
        if (codes.isEmpty() && !t[0].isMark() && SwitchScript(*this, t[0]))
            codes = CodesForTypedChar(boxtext::FontOfRun(textCursor().charFormat()), t[0], &leftOut);
        if (codes.isEmpty()) {
            e->accept();
            RefuseCharacters(t.left(1));
            return;
        }
        // A code page keeps the letter of a key whose mark it lacks and names the mark.
        RefuseCharacters(leftOut);
        if (codes.size() > 1) {
            const QString pieces = t.left(1).normalized(QString::NormalizationForm_D);
            if (pieces.size() > 1) {
                // A letter with its points or accents in one key (a presentation form,
                // a dead key): typed as its letter and then each mark, so that it is
                // placed and joined as the keys one by one would be, also right to left.
                for (const QChar piece : pieces) {
                    QKeyEvent one(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(piece));
                    keyPressEvent(&one);
                }
            } else {
                InsertCodes(codes);
            }
            e->accept();
            return;
        }
        key = int16_t(Asc(codes[0]));
    }
    if (key == 0) {
        if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
            if (boxtext::AnyMirrored(document())) RemoveBesideCaret(true);
            else if (!RemoveWholeLetter(this, false)) QTextEdit::keyPressEvent(e);
            e->accept();
            return;
        }
        QTextEdit::keyPressEvent(e);
        return;
    }
    const int16_t original = key;
    emit KeyPress(key);
    if (key == 0) {
        e->accept();
        return;
    }
    // The box inserts the key's own character only when it is what the code shows:
    // a Greek or Hebrew letter typed into a glyph font becomes the font's code.
    const bool shownAsTyped = typed && CodeToDisplayChar(FaceOf(textCursor().charFormat()), Chr(key & 255)) == t[0];
    const bool mirroring = boxtext::AnyMirrored(document()) || boxtext::WantsMirrored(textCursor().charFormat());
    // Enter with Ctrl or Alt inserts nothing, as in a box without mirrored text.
    const bool plainEnter = key == 13 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (mirroring && (key == 8 || plainEnter)) {
        if (key == 13) InsertCodes(QStringLiteral("\r\n"));
        else RemoveBesideCaret(false);
        e->accept();
        return;
    }
    if (key == 8 && e->modifiers() == Qt::NoModifier && RemoveWholeLetter(this, true)) {
        e->accept();
        return;
    }
    if (!mirroring && (key < 32 || (key == original && (!typed || shownAsTyped)))) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    if (key < 32) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    InsertCodes(QString(Chr(key & 255)));
    e->accept();
}

void RichTextBox::RefusePendingMarks() {
    if (pendingMarks_.isEmpty()) return;
    const QString marks = pendingMarks_;
    pendingMarks_.clear();
    RefuseCharacters(marks);
}

void RichTextBox::RemoveBesideCaret(bool after) {
    const std::vector<BoxBlock> blocks = boxtext::ReadBlocks(document());
    auto [a, b] = CodeSelection(this, blocks);
    if (!(a < b)) {
        if (after) {
            if (size_t(b.index) < blocks[size_t(b.block)].chars.size()) ++b.index;
            else if (size_t(b.block) + 1 < blocks.size()) b = {b.block + 1, 0};
        } else {
            if (a.index > 0) --a.index;
            else if (a.block > 0) a = {a.block - 1, int(blocks[size_t(a.block - 1)].chars.size())};
        }
    }
    if (a < b) ReplaceCodes(this, a, b, {});
}

namespace {

// Inserts Unicode text in place of the selection, each script in a font that shows
// it (the box's script switch puts the caret into its style); the characters left
// out are added to refused. Returns how many codes the last font took.
int32_t InsertUnicode(RichTextBox& box, const QString& text, QString& refused) {
    QString codes;  // the codes for the font at the caret, not yet inserted
    const QStringList paragraphs = WithParagraphs(text).split(QChar::ParagraphSeparator);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) codes += QLatin1String("\r\n");
        QList<ScriptRun> runs{{Script::Neutral, paragraphs[i]}};
        // Text with Hebrew or Greek letters goes in run by run, each script in a
        // font that shows it; text without them stays in the font at the caret (in
        // a glyph font it is the font's own codes, as its Latin keys type them).
        if (HasScriptSwitch(box)) {
            const QList<ScriptRun> parts = ScriptRunsOf(paragraphs[i]);
            if (std::any_of(parts.begin(), parts.end(), [](const ScriptRun& r) {
                    return r.script == Script::Hebrew || r.script == Script::Greek;
                }))
                runs = parts;
        }
        for (const ScriptRun& run : runs) {
            if (run.script != Script::Neutral) {
                const auto letter =
                    std::find_if(run.text.begin(), run.text.end(), [&run](QChar c) { return ScriptOf(c) == run.script; });
                if (!FontShowsChar(boxtext::FontOfRun(box.textCursor().charFormat()), *letter)) {
                    if (!codes.isEmpty()) box.setSelText(codes);
                    codes.clear();
                    SwitchScript(box, *letter);
                }
            }
            const UnicodeCodes u = CodesForText(boxtext::FontOfRun(box.textCursor().charFormat()), run.text);
            codes += u.codes;
            refused += u.unencodable;
        }
    }
    const int32_t before = int32_t(box.Text().size()) - box.SelLength();
    box.setSelText(codes);
    return int32_t(box.Text().size()) - before;
}

}  // namespace

void RichTextBox::inputMethodEvent(QInputMethodEvent* e) {
    // Text an input method commits goes through the face at the caret as typed keys do.
    if (e->preeditString().isEmpty() && !e->commitString().isEmpty() && e->replacementLength() == 0) {
        QString refused;
        InsertUnicode(*this, e->commitString(), refused);
        e->accept();
        RefuseCharacters(refused);
        return;
    }
    QTextEdit::inputMethodEvent(e);
}

namespace {

// Puts the caret after codes just pasted in front of it, in reading order: a run
// held in drawn order is typed right to left, so what is read after the pasted text
// goes in at its left end (the start of its last line in the box).
void CaretAfterPaste(RichTextBox& box, int32_t inserted) {
    if (inserted <= 0 || !boxtext::HeldInDrawnOrder(box.textCursor().charFormat())) return;
    const int32_t end = box.SelStart();
    const QString codes = box.Text();
    const qsizetype lineStart = end > 0 ? codes.lastIndexOf(QLatin1String("\r\n"), end - 1) : -1;
    const int32_t start = std::max(end - inserted, lineStart < 0 ? 0 : int32_t(lineStart) + 2);
    const QTextCharFormat typing = box.textCursor().charFormat();
    box.setSelStart(start);
    QTextCursor c = box.textCursor();
    c.setCharFormat(typing);
    box.setTextCursor(c);
}

}  // namespace

QMimeData* RichTextBox::createMimeDataFromSelection() const { return SelectionMime(*this); }

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return OffersText(source);
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    if (!HasProgramRtf(source)) {
        // Another program's text (its RTF or its plain text) is read as Unicode and
        // goes in as typed text does; a drop leaves out the blanks it brings in front.
        QString text = OfferedUnicode(source);
        if (dropFormat_) {
            QTextCursor c = textCursor();
            c.setCharFormat(*dropFormat_);
            setTextCursor(c);
        }
        if (dropping_) {
            qsizetype lead = 0;
            while (lead < text.size() && (text[lead].isSpace() || text[lead].category() == QChar::Other_Format)) ++lead;
            text.remove(0, lead);
        }
        PasteUnicode(text);
        return;
    }
    // The program's own RTF holds codes and marks: it goes in as it is, between
    // letters, never between a letter and its marks.
    if (!textCursor().hasSelection()) {
        QTextCursor c = textCursor();
        c.setPosition(LetterEdge(this, c.position(), true));
        setTextCursor(c);
    }
    const int32_t before = int32_t(Text().size()) - SelLength();
    setSelRTF(ClipboardRtf(source));
    CaretAfterPaste(*this, int32_t(Text().size()) - before);
}

void RichTextBox::PasteUnicode(const QString& text) {
    // Pasted text goes between letters, never between a letter and its marks.
    if (!textCursor().hasSelection()) {
        QTextCursor c = textCursor();
        c.setPosition(LetterEdge(this, c.position(), true));
        setTextCursor(c);
    }
    // The text takes the face at the caret: pointed Hebrew and accented Greek
    // become the glyph font's letter and mark codes together, in the order the box
    // holds them; characters it has no code for are left out and named.
    // A NUL or another control character is never text.
    QString shown;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n'))
            shown += c;
    QString refused;
    const int32_t inserted = InsertUnicode(*this, shown, refused);
    RefuseCharacters(refused);
    CaretAfterPaste(*this, inserted);
}

// ---- dragging: a drag out of the box copies, a drag inside it moves

bool RichTextBox::InSelection(const QPoint& viewportPos) const {
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) return false;
    const int pos = document()->documentLayout()->hitTest(
        viewportPos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), Qt::ExactHit);
    return pos >= c.selectionStart() && pos < c.selectionEnd();
}

void RichTextBox::mousePressEvent(QMouseEvent* e) {
    dragFrom_.reset();
    if (e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier && !isReadOnly() &&
        InSelection(e->position().toPoint())) {
        dragFrom_ = e->position().toPoint();
        e->accept();
        return;
    }
    QTextEdit::mousePressEvent(e);
}

void RichTextBox::mouseMoveEvent(QMouseEvent* e) {
    if (!dragFrom_) {
        QTextEdit::mouseMoveEvent(e);
        return;
    }
    e->accept();
    if (!(e->buttons() & Qt::LeftButton)) {
        dragFrom_.reset();
        return;
    }
    if ((e->position().toPoint() - *dragFrom_).manhattanLength() < QApplication::startDragDistance()) return;
    dragFrom_.reset();
    // The drag starts from the viewport, as the box's own drags do, so that a drop
    // back into this box moves the text (the box removes it there); any other
    // target gets a copy and the text stays.
    auto* drag = new QDrag(viewport());
    drag->setMimeData(createMimeDataFromSelection());
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e) {
    if (!dragFrom_) {
        QTextEdit::mouseReleaseEvent(e);
        return;
    }
    // A click into the selection without a drag puts the caret there.
    dragFrom_.reset();
    setTextCursor(cursorForPosition(e->position().toPoint()));
    e->accept();
}

namespace {

// A drag from the box's own selection moves, unless Ctrl asks for a copy; what
// comes from elsewhere is copied, so that the other program keeps its text.
void ChooseDropAction(QDropEvent* e, const QWidget* viewport) {
    if (e->source() == viewport) {
        if ((e->possibleActions() & Qt::MoveAction) && !(e->modifiers() & Qt::ControlModifier))
            e->setDropAction(Qt::MoveAction);
    } else if (e->possibleActions() & Qt::CopyAction) {
        e->setDropAction(Qt::CopyAction);
    }
}

}  // namespace

void RichTextBox::dragEnterEvent(QDragEnterEvent* e) {
    QTextEdit::dragEnterEvent(e);
    if (e->isAccepted()) ChooseDropAction(e, viewport());
}

void RichTextBox::dragMoveEvent(QDragMoveEvent* e) {
    QTextEdit::dragMoveEvent(e);
    if (e->isAccepted()) ChooseDropAction(e, viewport());
}

void RichTextBox::dropEvent(QDropEvent* e) {
    ChooseDropAction(e, viewport());
    dropping_ = e->source() == nullptr;
    // A drop into an empty box takes the format set for typing there (the style of
    // the line), as a paste would.
    if (document()->isEmpty()) dropFormat_ = textCursor().charFormat();
    QTextEdit::dropEvent(e);
    // The box accepted the proposed action; the one chosen above is what is answered.
    if (e->isAccepted()) ChooseDropAction(e, viewport());
    dropping_ = false;
    dropFormat_.reset();
}

void SetMirroredAlignment(RichTextBox* box, bool on) {
    if (box == nullptr || MirrorsAlignment(box) == on) return;
    box->setProperty(kMirrorAlign, on);
    // A box that does not wrap lays its text out as wide as the text itself, so a
    // line aligned right would still stand at the left: such a box takes its own
    // width as the page and keeps its lines unwrapped.
    constexpr const char* kKeptWrap = "glossaMirrorKeptWrap";
    if (on && box->lineWrapMode() == QTextEdit::NoWrap) {
        box->setProperty(kKeptWrap, int(box->wordWrapMode()));
        box->setWordWrapMode(QTextOption::NoWrap);
        box->setLineWrapMode(QTextEdit::WidgetWidth);
    } else if (!on && box->property(kKeptWrap).isValid()) {
        box->setLineWrapMode(QTextEdit::NoWrap);
        box->setWordWrapMode(QTextOption::WrapMode(box->property(kKeptWrap).toInt()));
        box->setProperty(kKeptWrap, QVariant());
    }
    QTextDocument* doc = box->document();
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(on ? Qt::AlignRight : Qt::AlignLeft);
    doc->setDefaultTextOption(option);
    // Blocks with an alignment of their own show it swapped from now on.
    QTextCursor c(doc);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().hasProperty(QTextFormat::BlockAlignment)) continue;
        const Qt::Alignment a = b.blockFormat().alignment();
        if (a & Qt::AlignHCenter) continue;
        QTextBlockFormat bf = b.blockFormat();
        bf.setAlignment(a & Qt::AlignRight ? Qt::AlignLeft : Qt::AlignRight);
        c.setPosition(b.position());
        c.setBlockFormat(bf);
    }
}
