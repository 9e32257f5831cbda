// Text drawn into a PDF: the legacy Greek and Hebrew glyph fonts give the page the
// Unicode of what it shows as its text (what a reader searches and copies), and the
// page looks as the same run drawn in its glyph font.
#include "platform/fonts/PdfText.h"
#include "platform/fonts/TextDraw.h"
#include "platform/fonts/UnicodeCodes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>

#include <functional>

namespace {

FontSpec Spec(const char* name, bool backwards, bool underline = false) {
    FontSpec f;
    f.Name = QString::fromLatin1(name);
    f.Size = 28;
    f.Backwards = backwards;
    f.Underline = underline;
    return f;
}

// Writes one page through paint and returns the PDF's path.
QString WritePdf(const QTemporaryDir& dir, const QString& name, const std::function<void(QPainter&)>& paint) {
    const QString path = dir.filePath(name);
    QPdfWriter pdf(path);
    pdf.setResolution(600);
    QPainter p(&pdf);
    p.setPen(Qt::black);
    paint(p);
    return path;
}

QString PdfToText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QImage PdfToImage(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-singlefile"), pdf, pdf + QStringLiteral(".page")});
    p.waitForFinished(30000);
    return QImage(pdf + QStringLiteral(".page.pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Letters only (marks and controls dropped, compatibility forms decomposed): how a
// reader's search compares a word.
QString Letters(const QString& text) {
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_KD))
        if (c.isLetter()) out += c;
    return out;
}

bool Opposite(int grayA, int grayB) { return (grayA < 64 && grayB > 192) || (grayB < 64 && grayA > 192); }

struct PdfCase {
    const char* font;
    bool backwards;
    bool underline;
    const char* word;  // Unicode, reading order
};

// True when text holds a Latin letter: what the page's text read before were the
// glyph font's codes ("tyIB;" for בַּיִת, "a;nqrwpoj" for ἄνθρωπος).
bool HasLatinLetter(const QString& text) {
    for (QChar c : text)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
    return false;
}

TEST(PdfTextTest, LegacyFontRunsCarryTheirUnicodeAndLookAsDrawnInTheirFont) {
    const PdfCase cases[] = {
        {"Bwhebb", true, false, "בַּיִת"},
        {"Bwhebb", true, true, "שָׁלוֹם"},
        {"Bwgrkl", false, false, "ἄνθρωπος"},
    };
    QTemporaryDir dir;
    for (const PdfCase& c : cases) {
        SCOPED_TRACE(c.word);
        const FontSpec font = Spec(c.font, c.backwards, c.underline);
        const QString word = QString::fromUtf8(c.word);
        const QString codes = CodesForUnicode(font, word, CodeOrder::Drawn).codes;
        ASSERT_FALSE(codes.isEmpty());
        const QPointF at(300, 300);
        const QString now = WritePdf(dir, QStringLiteral("now.pdf"),
                                     [&](QPainter& p) { DrawText(p, font, codes, at, {}, CodeOrder::Drawn); });
        const QString text = PdfToText(now);
        EXPECT_EQ(Letters(text), Letters(word)) << text.toStdString();
        EXPECT_FALSE(HasLatinLetter(text)) << text.toStdString();

        // The same layout painted as glyphs of the glyph font, as pages were before.
        const QString glyphs = WritePdf(dir, QStringLiteral("glyphs.pdf"), [&](QPainter& p) {
            QTextLayout layout;
            BuildTextLayout(layout, font, codes, p.device(), CodeOrder::Drawn);
            layout.draw(&p, at);
        });
        const QImage a = PdfToImage(now), b = PdfToImage(glyphs);
        ASSERT_FALSE(a.isNull());
        ASSERT_EQ(a.size(), b.size());
        // Outlines and embedded glyphs are smoothed a little differently and may stand
        // a fraction of a pixel apart: the pages are compared, at the best shift of
        // at most one pixel, by the pixels that are ink on one and paper on the other.
        int ink = 0, differing = a.width() * a.height();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) ink += qGray(b.pixel(x, y)) < 128;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int n = 0;
                for (int y = 1; y + 1 < a.height(); ++y)
                    for (int x = 1; x + 1 < a.width(); ++x)
                        n += Opposite(qGray(a.pixel(x + dx, y + dy)), qGray(b.pixel(x, y)));
                differing = std::min(differing, n);
            }
        EXPECT_GT(ink, 100);
        EXPECT_LT(differing, ink / 10) << "of " << ink;
    }
}

// What a reader finds on the page, word for word: each word whole, its marks after
// their letters in Unicode's order, the words in reading order.
TEST(PdfTextTest, AReaderFindsEveryWordWhole) {
    const PdfCase cases[] = {
        {"Bwhebb", true, false, "שָׁלוֹם עוֹלָם"},
        {"Bwhebb", false, false, "הָלַךְ בְּרֵאשִׁית"},
        // a point on the last letter of a right-to-left word (the sheva of the final kaf)
        {"Bwhebb", true, false, "מֶלֶךְ הָלַךְ"},
        {"Bwgrkl", false, false, "ἐν ἀρχῇ ἦν ὁ λόγος"},
    };
    QTemporaryDir dir;
    for (const PdfCase& c : cases) {
        const FontSpec font = Spec(c.font, c.backwards);
        const QString words = QString::fromUtf8(c.word);
        const QString codes = CodesForUnicode(font, words, CodeOrder::Drawn).codes;
        const QString pdf = WritePdf(dir, QStringLiteral("words.pdf"), [&](QPainter& p) {
            DrawText(p, font, codes, QPointF(300, 300), {}, CodeOrder::Drawn);
        });
        // The reader marks a right-to-left line with direction controls.
        QString read = PdfToText(pdf);
        read.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
        read = read.trimmed().normalized(QString::NormalizationForm_C);
        EXPECT_EQ(read, words.normalized(QString::NormalizationForm_C)) << c.word;
    }
}

// A Hebrew word in a line that reads left to right, as in a printed list (number,
// Hebrew, German): the reader begins the right-to-left stretch at its leftmost
// Hebrew letter, so a point of the word's last letter or a closing bracket, drawn
// left of that letter, must still be read inside the word.
TEST(PdfTextTest, AWordInALeftToRightLineKeepsWhatStandsAtItsEnd) {
    const char* const words[] = {"מֶלֶךְ", "אִישׁ", "(אָב)", "מֶלֶךְ הָלַךְ", "אָב"};
    const FontSpec hebrew = Spec("Bwhebb", true);
    const FontSpec latin = Spec("Arial", false);
    const double gap = 200;
    QTemporaryDir dir;
    for (const char* w : words) {
        const QString word = QString::fromUtf8(w);
        const QString codes = CodesForUnicode(hebrew, word, CodeOrder::Drawn).codes;
        const QString pdf = WritePdf(dir, QStringLiteral("line.pdf"), [&](QPainter& p) {
            double x = 300;
            x += DrawText(p, latin, QStringLiteral("12"), QPointF(x, 300), {}, CodeOrder::Drawn) + gap;
            x += DrawText(p, hebrew, codes, QPointF(x, 300), {}, CodeOrder::Drawn) + gap;
            DrawText(p, latin, QStringLiteral("der Koenig, der Weg, der Mann"), QPointF(x, 300), {}, CodeOrder::Drawn);
        });
        QString read = PdfToText(pdf);
        read.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
        read = read.normalized(QString::NormalizationForm_C);
        EXPECT_TRUE(read.contains(word.normalized(QString::NormalizationForm_C))) << w << " in " << read.toStdString();
    }
}

TEST(PdfTextTest, RedStretchesStayRedAndOtherDevicesDrawGlyphs) {
    const FontSpec font = Spec("Bwgrkl", false);
    const QString codes = QStringLiteral("lo/goj");
    QTemporaryDir dir;
    const QString pdf = WritePdf(dir, QStringLiteral("red.pdf"), [&](QPainter& p) {
        DrawText(p, font, codes, QPointF(300, 300), {{0, 2}}, CodeOrder::Drawn);
    });
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"),
                                              QStringLiteral("-singlefile"), pdf, pdf + QStringLiteral(".page")});
    render.waitForFinished(30000);
    const QImage page(pdf + QStringLiteral(".page.ppm"));
    ASSERT_FALSE(page.isNull());
    int red = 0, black = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            black += c.red() < 80 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(black, 20);

    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    EXPECT_FALSE(PaintsPdf(p));
}

}  // namespace
