// Draws the keyboard maps that show which key of a German keyboard gives which
// Greek or Hebrew letter: for the Greek and Hebrew character sets (the standard
// Greek and Hebrew keyboard layouts, by key position) and for the legacy fonts
// "bwhebb" and "bwgrkl" (the key's own character shown in that font, unshifted
// and shifted; a vowel or accent key shown large on a dotted circle). Every
// letter is drawn through the program's font module, as the program itself draws
// such text.
#include "platform/Win1252.h"
#include "platform/fonts/CharCell.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/FontSpec.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/TextDraw.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// The keys of a German keyboard, row by row: unshifted and shifted characters.
const QString kRows[4][2] = {
    {QStringLiteral("^1234567890ß´"), QStringLiteral("°!\"§$%&/()=?`")},
    {QStringLiteral("qwertzuiopü+"), QStringLiteral("QWERTZUIOPÜ*")},
    {QStringLiteral("asdfghjklöä#"), QStringLiteral("ASDFGHJKLÖÄ'")},
    {QStringLiteral("<yxcvbnm,.-"), QStringLiteral(">YXCVBNM;:_")},
};
// The characters that AltGr gives on the same keys (a blank where it gives none).
const QString kAltGr[4] = {QStringLiteral("  ²³   {[]}\\ "), QStringLiteral("@ €        ~"),
                           QStringLiteral("            "), QStringLiteral("|      µ   ")};
const int kRowIndent[4] = {0, 30, 42, 18};

// The standard layouts of the national keyboards, by key position on the German
// rows above (the same physical keys); a blank where the key gives no letter.
const QString kGreek[4] = {QStringLiteral("             "), QStringLiteral(";ςερτυθιοπ  "),
                           QStringLiteral("ασδφγηξκλ΄  "), QStringLiteral(" ζχψωβνμ   ")};
const QString kHebrew[4] = {QStringLiteral("             "), QStringLiteral("/'קראטוןםפ  "),
                            QStringLiteral("שדגכעיחלךף, "), QStringLiteral(" זסבהנמצתץ.")};

constexpr int kKey = 62;
constexpr int kGap = 4;
constexpr int kTop = 48;
constexpr int kWidth = 13 * (kKey + kGap) + 60;
constexpr int kHeight = kTop + 4 * (kKey + kGap) + 16;

const FontSpec kLabelFont{QStringLiteral("Arial"), 0, 8};

QString Code(QChar c) { return QString(c); }

void DrawKeyFrame(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(120, 130, 150), 1.2));
    p.setBrush(QColor(250, 250, 246));
    p.drawRoundedRect(r, 6, 6);
}

// Draws the codes of a key centred at x, or ending at x when alignRight, in a
// stripe of the given height from top; a lone mark code as the character bars show
// it, large on a dotted circle that stands for its letter, so that a point of two
// pixels stays readable when the map is shown smaller.
void DrawKeyText(QPainter& p, const FontSpec& font, const QString& codes, double x, bool alignRight, double top,
                 int height, QColor colour, const QImage& img) {
    LegacyEntry mark;
    if (IsLegacyGlyphFont(font.Name) && codes.size() == 1) mark = LegacyTableEntry(font.Name.toLower(), Asc(codes[0]));
    // A code the font gives no letter stays off the map rather than showing an empty box.
    if (IsLegacyGlyphFont(font.Name) && codes.size() == 1 && mark.cls == LegacyClass::None) return;
    if (mark.cls == LegacyClass::Mark) {
        const CharCell cell = MeasureCharCell(img, font, codes[0], height);
        const double width = cell.Width();
        p.save();
        p.translate(0, top);
        p.setPen(colour);
        DrawCharCell(p, cell, codes[0], alignRight ? x - width / 2 : x, height);
        p.restore();
        return;
    }
    const double width = TextWidth(font, codes, {&img, 0});
    p.setPen(colour);
    DrawText(p, font, codes, QPointF(alignRight ? x - width : x - width / 2, top));
}

// The glyphs of a key: 0 unshifted, 1 shifted, 2 with AltGr.
using KeyGlyphs = std::function<QString(int, int, int)>;

bool DrawMap(const QString& file, const QString& title, const KeyGlyphs& glyphs, const FontSpec& font) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(QColor(232, 236, 242));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(30, 40, 70));
    DrawText(p, FontSpec{QStringLiteral("Arial"), 0, 14, true}, title, QPointF(16, 12));
    FontSpec big = font;
    big.Size = 20;
    FontSpec small = font;
    small.Size = 12;
    for (int row = 0; row < 4; ++row) {
        const QString& keys = kRows[row][0];
        for (int i = 0; i < keys.size(); ++i) {
            const QRectF r(16 + kRowIndent[row] + i * (kKey + kGap), kTop + row * (kKey + kGap), kKey, kKey);
            DrawKeyFrame(p, r);
            p.setPen(QColor(110, 110, 110));
            DrawText(p, kLabelFont, Code(keys[i]), r.topLeft() + QPointF(5, 3));
            const QString lower = glyphs(row, i, 0);
            if (!lower.isEmpty())
                DrawKeyText(p, big, lower, r.center().x(), false, r.top() + 22, kKey - 24, QColor(10, 30, 110), img);
            const QString upper = glyphs(row, i, 1);
            if (!upper.isEmpty())
                DrawKeyText(p, small, upper, r.right() - 5, true, r.top() + 2, 22, QColor(140, 40, 40), img);
            // AltGr: at the bottom right, as the key caps of a German keyboard show it.
            const QString alt = glyphs(row, i, 2);
            if (!alt.isEmpty())
                DrawKeyText(p, small, alt, r.right() - 5, true, r.bottom() - 22, 22, QColor(20, 110, 40), img);
        }
    }
    p.end();
    return img.save(file, "JPG", 92);
}

// A national layout: the letter of the key as the code of its code page.
KeyGlyphs Layout(const QString (&layout)[4], int codePage) {
    return [&layout, codePage](int row, int i, int level) -> QString {
        const bool shifted = level == 1;
        if (level == 2 || i >= layout[row].size() || layout[row][i] == ' ') return {};
        QChar letter = layout[row][i];
        if (shifted) {
            const QChar up = letter == QChar(0x03C2) ? QChar(0x03A3) : letter.toUpper();
            if (up == letter) return {};
            letter = up;
        }
        const int byte = UnicodeToCodePage(codePage, letter.unicode());
        return byte < 0 ? QString() : QString(Chr(byte));
    };
}

// A legacy font: the key's own character is the code of the letter.
QString LegacyKey(int row, int i, int level) {
    const QString& keys = level == 2 ? kAltGr[row] : kRows[row][level];
    return i < keys.size() && keys[i] != QLatin1Char(' ') ? QString(keys[i]) : QString();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fontmaps <program folder>\n");
        return 2;
    }
    const QString prg = QString::fromLocal8Bit(argv[1]);
    RegisterProgramFonts(prg);
    const QString pic = prg + "/Data/Pic/";
    bool ok = true;
    ok &= DrawMap(pic + "FontMap-161.jpg", QStringLiteral("Tastaturbelegung Griechisch (Zeichensatz 161)"),
                  Layout(kGreek, 1253), FontSpec{QStringLiteral("Arial"), 161, 20});
    ok &= DrawMap(pic + "FontMap-177.jpg", QStringLiteral("Tastaturbelegung Hebräisch (Zeichensatz 177)"),
                  Layout(kHebrew, 1255), FontSpec{QStringLiteral("Arial"), 177, 20});
    ok &= DrawMap(pic + "FontMap-BWHEBB.jpg", QStringLiteral("Tastaturbelegung der Schrift Bwhebb"), &LegacyKey,
                  FontSpec{QStringLiteral("bwhebb"), 0, 20});
    ok &= DrawMap(pic + "FontMap-BWGRKL.jpg", QStringLiteral("Tastaturbelegung der Schrift Bwgrkl"), &LegacyKey,
                  FontSpec{QStringLiteral("bwgrkl"), 0, 20});
    if (!ok) std::fprintf(stderr, "make_fontmaps: a picture could not be written\n");
    return ok ? 0 : 1;
}
