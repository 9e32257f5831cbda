#include "platform/richtext/RichTextBox.h"

#include "platform/TextDecode.h"

#include "media/Sound.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/fonts/TypedCodes.h"
#include "platform/Win1252.h"
#include "platform/richtext/RtfDocument.h"

#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextOption>
#include <cmath>
#include <functional>

namespace {

// What the box keeps of a run beside the drawn font.
constexpr int kPropFontName = QTextFormat::UserProperty + 1;
constexpr int kPropCharset = QTextFormat::UserProperty + 2;
constexpr int kPropOffsetTwips = QTextFormat::UserProperty + 3;

const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeAlt = QStringLiteral("application/rtf");

// The family that draws a run.
QString FaceFamily(const QString& fontName, int charset) { return RunFace(fontName, charset).family; }

QString FontNameOf(const QTextCharFormat& f) {
    if (f.hasProperty(kPropFontName)) return f.stringProperty(kPropFontName);
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

ResolvedFace FaceOf(const QTextCharFormat& f) { return RunFace(FontNameOf(f), f.intProperty(kPropCharset)); }

FontSpec SpecOf(const QTextCharFormat& f) {
    FontSpec fontSpec;
    fontSpec.Name = FontNameOf(f);
    fontSpec.Charset = f.intProperty(kPropCharset);
    return fontSpec;
}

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

int32_t ColourOf(const QTextCharFormat& f) {
    if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush) return -1;
    const QColor c = f.foreground().color();
    return c.red() + 256 * c.green() + 65536 * c.blue();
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

int AlignmentOf(const QTextBlock& b) {
    const Qt::Alignment a = b.blockFormat().alignment();
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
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

// True when text holds a Hebrew or Greek letter or a combining mark: pasted text in
// the script itself rather than the codes a Latin keyboard types.
bool HasHebrewOrGreek(const QString& text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if ((u >= 0x0300 && u <= 0x03FF) || (u >= 0x0590 && u <= 0x05FF) || (u >= 0x1F00 && u <= 0x1FFF) ||
            (u >= 0xFB1D && u <= 0xFB4F))
            return true;
    }
    return false;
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
}

// ---- positions: the box counts a paragraph break as two characters (CR LF)

int32_t RichTextBox::ToBoxPos(int docPos) const {
    return docPos + document()->findBlock(docPos).blockNumber();
}

int RichTextBox::ToDocPos(int32_t boxPos) const {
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
    RtfDocument doc;
    doc.paragraphs.emplace_back();
    doc.paragraphs.back().alignment = AlignmentOf(document()->findBlock(from));
    ForEachPiece(
        document(), from, to,
        [&](const QTextBlock& b) {
            doc.paragraphs.emplace_back();
            doc.paragraphs.back().alignment = AlignmentOf(b);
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
            bf.setAlignment(p.alignment == 1 ? Qt::AlignRight : p.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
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
}

QString RichTextBox::SelRTF() const {
    const QTextCursor c = textCursor();
    return WriteRtfDocument(DocumentOf(c.selectionStart(), c.selectionEnd()));
}

void RichTextBox::setSelRTF(const QString& rtf) {
    const RtfDocument doc = ParseRtfDocument(rtf);
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    InsertDocument(c, doc);
    c.endEditBlock();
    setTextCursor(c);
}

// ---- text as codes

QString RichTextBox::CodesOf(int from, int to) const {
    QString out;
    ForEachPiece(
        document(), from, to, [&](const QTextBlock&) { out += QLatin1String("\r\n"); },
        [&](const QTextCharFormat& f, const QString& text) { out += DisplayToCodes(FaceOf(f), text); });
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

int32_t RichTextBox::SelStart() const { return ToBoxPos(textCursor().selectionStart()); }

void RichTextBox::setSelStart(int32_t start) {
    QTextCursor c = textCursor();
    c.setPosition(ToDocPos(start));
    setTextCursor(c);
}

int32_t RichTextBox::SelLength() const {
    const QTextCursor c = textCursor();
    return ToBoxPos(c.selectionEnd()) - ToBoxPos(c.selectionStart());
}

void RichTextBox::setSelLength(int32_t length) {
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
        const int16_t a = int16_t(AlignmentOf(b));
        if (value && *value != a) return std::nullopt;
        value = a;
    }
    return value;
}

void RichTextBox::setSelAlignment(int16_t alignment) {
    QTextCursor c = textCursor();
    QTextBlockFormat bf;
    bf.setAlignment(alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    const QString text = DecodeCp1252(bytes);
    if (fileType == 0 && text.trimmed().startsWith(QLatin1String("{\\rtf"))) setTextRTF(text);
    else setText(DecodeTextFile(bytes));  // plain text may come as UTF-8
    return true;
}

bool RichTextBox::SaveFile(const QString& path, int fileType) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(EncodeCp1252(fileType == 0 ? TextRTF() : Text()));
    return f.commit();
}

// ---- typing, copy and paste

void RichTextBox::keyPressEvent(QKeyEvent* e) {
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
    if (typed) {
        const int code = CodeForTyped(SpecOf(textCursor().charFormat()), t[0]);
        if (code < 0) {
            // A character the face at the caret has no code for.
            Sound(1);
            e->accept();
            return;
        }
        key = int16_t(code);
    }
    if (key == 0) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    const int16_t original = key;
    emit KeyPress(key);
    if (key == 0) {
        e->accept();
        return;
    }
    if (key == original || key < 32) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    InsertCodes(QString(Chr(key & 255)));
    e->accept();
}

QMimeData* RichTextBox::createMimeDataFromSelection() const {
    auto* m = new QMimeData;
    m->setData(kRtfMime, EncodeCp1252(SelRTF()));
    QString plain = textCursor().selectedText();
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    m->setText(plain);
    return m;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasFormat(kRtfMime) || source->hasFormat(kRtfMimeAlt) || source->hasText();
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasFormat(kRtfMime) || source->hasFormat(kRtfMimeAlt)) {
        const QByteArray data = source->data(source->hasFormat(kRtfMime) ? kRtfMime : kRtfMimeAlt);
        setSelRTF(DecodeCp1252(data));
        return;
    }
    if (!source->hasText()) return;
    // Plain text takes the face at the caret; characters it has no code for are left out.
    const FontSpec fontSpec = SpecOf(textCursor().charFormat());
    const bool legacy = ResolveFace(fontSpec.Name, fontSpec.Charset).kind == FaceKind::Legacy;
    QString codes;
    bool refused = false;
    const QStringList paragraphs = WithParagraphs(source->text()).split(QChar::ParagraphSeparator);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) codes += QLatin1String("\r\n");
        const QString& text = paragraphs[i];
        if (legacy && HasHebrewOrGreek(text)) {
            // Pointed Hebrew and accented Greek: a letter and its marks become the
            // font's codes together (a letter with dagesh or shin dot is one code),
            // in the order the box shows them.
            const UnicodeCodes u = CodesForUnicode(fontSpec, text, CodeOrder::Drawn);
            refused = refused || !u.ok();
            codes += u.codes;
            continue;
        }
        for (const QChar ch : text) {
            const int code = CodeForTyped(fontSpec, ch);
            if (code < 0) refused = true;
            else codes += Chr(code);
        }
    }
    if (refused) Sound(1);
    InsertCodes(codes);
}
