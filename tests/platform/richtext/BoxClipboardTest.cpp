// Hebrew and Greek between a rich-text box and other programs: what a word
// processor or a text editor offers (plain text, RTF with Unicode escapes, RTF in a
// Hebrew or Greek code page, RTF in a glyph font) stores the same codes, pasted or
// dropped; a copy offers each line's Unicode in reading order as plain text, RTF and
// HTML.
#include "platform/Win1252.h"
#include "platform/fonts/TypedCodes.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/BoxClipboard.h"
#include "platform/richtext/BoxText.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfDocument.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QStringEncoder>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// RTF escapes of a word: "\uN\'3f" per character, as one word processor writes them.
QString UnicodeEscapes(const QString& word) {
    QString out;
    for (const QChar c : word) out += QStringLiteral("\\u") + QString::number(c.unicode()) + QStringLiteral("\\'3f");
    return out;
}

QString HexBytes(const QByteArray& bytes) {
    QString out;
    for (const char b : bytes) out += QStringLiteral("\\'") + QString::number(uint8_t(b), 16).rightJustified(2, u'0');
    return out;
}

// RTF as a word processor puts it beside the plain text: Unicode escapes in a font
// the program does not know, with a NUL behind the document.
QString EscapedRtf(const QString& word) {
    return QStringLiteral(
               "{\\rtf1\\ansi\\deff4\\adeflang1025{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
               "{\\f4\\fnil\\fprq2\\fcharset0 Gamma Serif;}}{\\*\\generator Writer}\\pard\\plain \\ltrpar"
               "{\\rtlch\\af4\\alang1037 \\ltrch\\lang1037\\loch\\f4 ") +
           UnicodeEscapes(word) + QStringLiteral("}\\par}") + QChar(0);
}

// RTF in a Hebrew or Greek code page, as another word processor writes it.
QString CodePageRtf(int charset, const QByteArray& bytes) {
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fbidi \\froman\\fcharset") +
           QString::number(charset) +
           QStringLiteral("\\fprq2 Times New Roman;}}\\pard\\rtlpar\\qr{\\rtlch\\fcs1 \\af0 \\f0 ") + HexBytes(bytes) +
           QStringLiteral("}\\par}");
}

// RTF of a document written in a glyph font: its codes, its plain text those codes.
QString GlyphFontRtf(const char* font, const QString& codes) {
    return QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset2 ") + font + QStringLiteral(";}}\\f0 ") +
           codes + QStringLiteral("\\par}");
}

std::unique_ptr<RichTextBox> BoxIn(const char* font, int charset) {
    auto box = std::make_unique<RichTextBox>();
    box->resize(300, 80);
    box->show();
    box->setSelFontName(font);
    box->setSelCharset(int16_t(charset));
    return box;
}

QMimeData* Offer(const QString& plain, const QString& rtf) {
    auto* m = new QMimeData;
    if (!plain.isNull()) m->setText(plain);
    if (!rtf.isNull()) m->setData(QStringLiteral("text/rtf"), EncodeCp1252(rtf));
    return m;
}

// A drop as the window system delivers it: the drag enters, moves, and is dropped.
void Drop(RichTextBox& box, QMimeData* data) {
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(5, 5), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    QDragMoveEvent move(QPoint(5, 5), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
    QDropEvent drop(QPointF(5, 5), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);
    delete data;
}

TEST(BoxClipboardTest, WhatOtherProgramsOfferStoresTheCodesOfThePlainWord) {
    const QString hebrew = U("בְּרֵאשִׁית");
    const QString greek = U("λόγος");
    const QByteArray hebrew1255 = QByteArray::fromHex("e1c0ccf8c5e0f9c4d1e9fa");
    const QByteArray greek1253 = QByteArray::fromHex("ebfce3eff2");
    const struct Box {
        const char* font;
        int charset;
        QString word;
    } boxes[] = {
        {"Bwhebb", 0, hebrew}, {"Times New Roman", 177, hebrew}, {"Bwgrkl", 0, greek}, {"Times New Roman", 161, greek}};
    for (const Box& b : boxes) {
        const bool isHebrew = b.word == hebrew;
        const UnicodeCodes want = CodesForText(FontSpec{b.font, b.charset}, b.word);
        ASSERT_TRUE(want.ok() && !want.codes.isEmpty()) << b.font;
        const QString glyphCodes = isHebrew ? QStringLiteral("tyviareB.") : QStringLiteral("lo,goj");
        const struct Offered {
            const char* what;
            QString plain, rtf;
        } offers[] = {
            {"plain text", b.word, QString()},
            {"plain text with a NUL", b.word + QChar(0), QString()},
            {"escapes beside plain text", b.word, EscapedRtf(b.word)},
            {"escapes alone", QString(), EscapedRtf(b.word)},
            {"code page alone", QString(), CodePageRtf(isHebrew ? 177 : 161, isHebrew ? hebrew1255 : greek1253)},
            {"glyph font beside its codes", glyphCodes, GlyphFontRtf(isHebrew ? "Bwhebb" : "Bwgrkl", glyphCodes)},
        };
        for (const Offered& o : offers) {
            auto pasted = BoxIn(b.font, b.charset);
            QApplication::clipboard()->setMimeData(Offer(o.plain, o.rtf));
            pasted->paste();
            EXPECT_EQ(pasted->Text(), want.codes) << b.font << " " << b.charset << ", pasted " << o.what;
            // A drop from another program goes the same way and leaves out a blank in front.
            auto dropped = BoxIn(b.font, b.charset);
            const QString plain = o.plain.isNull() ? o.plain : QStringLiteral(" ") + o.plain;
            Drop(*dropped, Offer(plain, o.rtf));
            EXPECT_EQ(dropped->Text(), want.codes) << b.font << " " << b.charset << ", dropped " << o.what;
        }
    }
}

// What a desktop's clipboard offers as a browser or a web page gives it: plain text
// in a character set of its own, HTML alone, RTF under another name, beside HTML.
// Each word pasted and dropped, composed or decomposed, stores the codes of the
// word; the standard paste of the box's menu offers itself for every one of them.
TEST(BoxClipboardTest, TextOfferedInAnyFormatAndNormalFormStoresTheWord) {
    const struct Box {
        const char* font;
        int charset;
        QString word;
    } boxes[] = {{"Bwgrkl", 0, U("οὐρανός")}, {"Times New Roman", 161, U("λόγος")}, {"Bwhebb", 0, U("בְּרֵאשִׁית")}};
    using Formats = std::vector<std::pair<const char*, QByteArray>>;
    const auto html = [](const QString& w) {
        return (QStringLiteral("<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                               "</head><body><!--StartFragment--><span style=\"font-family: sans-serif;\">") +
                w + QStringLiteral("</span><!--EndFragment--></body></html>"))
            .toUtf8();
    };
    const struct Offered {
        const char* what;
        Formats (*formats)(const QString& word, const QByteArray& html);
    } offers[] = {
        {"a browser's plain text and HTML",
         [](const QString& w, const QByteArray& h) {
             return Formats{{"text/plain;charset=utf-8", w.toUtf8()}, {"text/plain", w.toUtf8()}, {"text/html", h}};
         }},
        {"HTML alone", [](const QString&, const QByteArray& h) { return Formats{{"text/html", h}}; }},
        {"UTF-8 text alone",
         [](const QString& w, const QByteArray&) { return Formats{{"text/plain;charset=utf-8", w.toUtf8()}}; }},
        {"UTF-16 text alone",
         [](const QString& w, const QByteArray&) {
             return Formats{{"text/plain;charset=utf-16", QStringEncoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom)(w)}};
         }},
        {"RTF as rich text",
         [](const QString& w, const QByteArray&) { return Formats{{"text/richtext", EncodeCp1252(EscapedRtf(w))}}; }},
        {"RTF beside HTML",
         [](const QString& w, const QByteArray& h) {
             return Formats{{"text/rtf", EncodeCp1252(EscapedRtf(w))}, {"text/html", h}};
         }},
    };
    for (const Box& b : boxes) {
        const UnicodeCodes want = CodesForText(FontSpec{b.font, b.charset}, b.word);
        ASSERT_TRUE(want.ok() && !want.codes.isEmpty()) << b.font;
        for (const auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D})
            for (const Offered& o : offers) {
                const QString word = b.word.normalized(form);
                const auto offer = [&] {
                    auto* m = new QMimeData;
                    for (const auto& [format, bytes] : o.formats(word, html(word))) m->setData(QLatin1String(format), bytes);
                    return m;
                };
                const std::string what = std::string(b.font) + " " + std::to_string(b.charset) + ", " +
                                         (form == QString::NormalizationForm_C ? "composed " : "decomposed ") + o.what;
                auto pasted = BoxIn(b.font, b.charset);
                QApplication::clipboard()->setMimeData(offer());
                const std::unique_ptr<QMenu> menu(pasted->createStandardContextMenu());
                QAction* paste = nullptr;
                for (QAction* a : menu->actions())
                    if (a->objectName() == QLatin1String("edit-paste")) paste = a;
                ASSERT_NE(paste, nullptr);
                EXPECT_TRUE(paste->isEnabled()) << what;
                paste->trigger();
                EXPECT_EQ(pasted->Text(), want.codes) << what << ", pasted";
                auto dropped = BoxIn(b.font, b.charset);
                Drop(*dropped, offer());
                EXPECT_EQ(dropped->Text(), want.codes) << what << ", dropped";
            }
    }
}

// A word processor's own RTF of Hebrew and Greek lines (Unicode escapes with
// fallback bytes of another code page), with the NUL it puts behind it on the
// clipboard: the lines as the learner wrote them.
TEST(BoxClipboardTest, AWordProcessorsRtfReadsAsItsLines) {
    QFile file(FixturesDir() + QStringLiteral("rtf/words-from-a-word-processor.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rtf = DecodeCp1252(file.readAll()) + QChar(0);
    const QString want = U("שָׁלוֹם\nבְּרֵאשִׁית\nλόγος\nἐν ἀρχῇ").normalized(QString::NormalizationForm_C);
    EXPECT_EQ(RtfUnicode(rtf).normalized(QString::NormalizationForm_C), want);
    // The reader ends with the document: what follows it is no text.
    for (const RtfParagraph& p : ParseRtfDocument(rtf + QStringLiteral("\r\n")).paragraphs)
        for (const RtfRun& r : p.runs)
            for (const QChar c : r.text) EXPECT_GE(c.unicode(), 32) << r.text.toStdString();
    // Its first line pasted into a Hebrew box stores what the plain word stores.
    auto box = BoxIn("Bwhebb", 0);
    auto* m = new QMimeData;
    m->setData(QStringLiteral("text/rtf"),
               EncodeCp1252(rtf.left(rtf.indexOf(QLatin1String("\n\\par "))) + QStringLiteral("}")));
    QApplication::clipboard()->setMimeData(m);
    box->paste();
    EXPECT_EQ(box->Text(), CodesForText(FontSpec{QStringLiteral("Bwhebb")}, U("שָׁלוֹם")).codes);
}

constexpr int32_t kBackwardsColour = 128;
bool BackwardsByColour(int32_t colour) { return colour == kBackwardsColour; }

// A box from runs as the box holds them (left to right as shown): font, character
// set, Backwards, codes.
struct BoxRun {
    const char* font;
    int charset;
    bool backwards;
    QString codes;
};

std::unique_ptr<RichTextBox> BoxOf(const std::vector<BoxRun>& runs) {
    auto box = std::make_unique<RichTextBox>();
    for (const BoxRun& r : runs) {
        box->setSelFontName(r.font);
        box->setSelCharset(int16_t(r.charset));
        box->setSelColor(r.backwards ? kBackwardsColour : 0);
        box->setSelText(r.codes);
    }
    box->selectAll();
    return box;
}

// The codes a run holds for a word: drawn order where the box draws as it holds.
QString Held(const char* font, int charset, bool backwards, const QString& word) {
    return CodesForUnicode(FontSpec{font, charset, 10, false, false, false, false, backwards}, word, CodeOrder::Drawn)
        .codes;
}

TEST(BoxClipboardTest, CopyOffersEachLineInReadingOrder) {
    const boxtext::BackwardsTest before = boxtext::SetBackwardsTest(&BackwardsByColour);
    const QString name = U("יְהוָה");
    const QString peace = U("שָׁלוֹם");
    const QString word = U("λόγος");
    const struct Case {
        const char* what;
        std::vector<BoxRun> runs;
        QString read;
    } cases[] = {
        {"one glyph-font run",
         {{"Bwhebb", 0, false, Held("Bwhebb", 0, false, name + " " + peace)}},
         name + " " + peace},
        {"glyph-font words apart",
         {{"Bwhebb", 0, false, Held("Bwhebb", 0, false, peace)},
          {"Arial", 0, false, " "},
          {"Bwhebb", 0, false, Held("Bwhebb", 0, false, name)}},
         name + " " + peace},
        {"Backwards code-page words, comma in the standard style",
         {{"Arial", 177, true, Held("Arial", 177, true, peace)},
          {"Arial", 0, false, " ,"},
          {"Arial", 177, true, Held("Arial", 177, true, name)}},
         name + ", " + peace},
        {"Hebrew inside a German line",
         {{"Arial", 0, false, "Gott "},
          {"Bwhebb", 0, false, Held("Bwhebb", 0, false, name + " " + peace)},
          {"Arial", 0, false, " ist"}},
         "Gott " + name + " " + peace + " ist"},
        {"Greek and German",
         {{"Bwgrkl", 0, false, Held("Bwgrkl", 0, false, word)}, {"Arial", 0, false, " Wort"}},
         word + " Wort"},
    };
    for (const Case& c : cases) {
        auto box = BoxOf(c.runs);
        const std::unique_ptr<QMimeData> m(SelectionMime(*box));
        const QString want = c.read.normalized(QString::NormalizationForm_C);
        EXPECT_EQ(m->text(), want) << c.what;
        const QString rtf = QString::fromLatin1(m->data(QStringLiteral("text/rtf")));
        EXPECT_EQ(RtfUnicode(rtf), want) << c.what << ": " << rtf.toStdString();
        EXPECT_FALSE(rtf.contains(QLatin1String("Bw"), Qt::CaseInsensitive)) << c.what << ": " << rtf.toStdString();
        EXPECT_EQ(QTextDocumentFragment::fromHtml(m->html()).toPlainText(), want)
            << c.what << ": " << m->html().toStdString();
        // Inside the program the codes go as they are.
        RichTextBox other;
        QApplication::clipboard()->setMimeData(SelectionMime(*box));
        other.paste();
        EXPECT_EQ(other.Text(), box->Text()) << c.what;
    }
    boxtext::SetBackwardsTest(before);
}

}  // namespace
