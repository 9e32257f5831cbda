// Printing the puzzle field into a PDF file: what each panel choice puts on the
// page (rendered and counted), the number cells in reading order, and a
// cancelled run that leaves no page and the link bits as they were.
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "platform/fonts/FontSpec.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzlePrintGrid.h"
#include "training/puzzle/PuzzleState.h"
#include "training/services/Lesson.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

PuzzleWord Word(const char* letters, int x, int y, int sx, int sy) {
    PuzzleWord w;
    w.Letters = QString::fromLatin1(letters);
    w.Length = int16_t(w.Letters.size());
    w.LetterStyles = QString(w.Length, QChar(kStyleNone));
    w.StartX = int16_t(x);
    w.StartY = int16_t(y);
    w.StepX = int16_t(sx);
    w.StepY = int16_t(sy);
    w.ListText = w.Letters;
    return w;
}

// A crossword of three words: two share the number cell (1, 1).
std::unique_ptr<PuzzleState> Crossword(int shape) {
    auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
    SetCellShape(*s, int16_t(shape));
    ClearGrid(*s);
    s->Words.assign(1, PuzzleWord());
    s->Words.push_back(Word("HAUS", 2, 1, 1, 0));
    s->Words.push_back(Word("HUND", 2, 1, 0, 1));
    if (shape == 8) s->Words.push_back(Word("NEST", 4, 3, 1, 1));
    else s->Words.push_back(Word("SEE", 5, 1, 0, 1));
    for (size_t i = 1; i < s->Words.size(); ++i) {
        const PuzzleWord& w = s->Words[i];
        EnterWord(*s, w, true);
        MarkWordLinks(*s, w.StartX, w.StartY, w.StepX, w.StepY, w.Length);
    }
    MakeFieldShape(*s, 1);
    s->Unplaced = 0;
    CurrentLesson().Opts().SetLong(Opt_UnitCount, int32_t(s->Words.size()) - 1);
    return s;
}

// Dark pixels of the rendered first page; -1 when the file has no page.
int DarkPixels(const QString& pdf, const QString& stem) {
    if (!QFile::exists(pdf) || QFile(pdf).size() == 0) return -1;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return -1;
    QImage img(stem + QStringLiteral(".png"));
    if (img.isNull()) return -1;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

// A field of cols x rows letter cells without words, in the shape's own rows.
std::unique_ptr<PuzzleState> Field(int shape, int cols, int rows) {
    auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
    SetCellShape(*s, int16_t(shape));
    ClearGrid(*s);
    s->Words.assign(1, PuzzleWord());
    s->FieldX0 = 1;
    s->FieldY0 = 1;
    s->FieldW1 = int16_t(cols - 1);
    s->FieldH1 = int16_t(rows - 1);
    for (int y = 1; y <= rows; ++y) {
        const int first = 1 + ShapeRowOffset(int16_t(shape), y, 1);
        s->RowFirst[0][size_t(y)] = int16_t(first);
        s->RowLast[0][size_t(y)] = int16_t(first + cols - 1);
        for (int x = first; x < first + cols; ++x) {
            s->Cell(0, y, x) = s->Cell(1, y, x) = uint8_t('A');
            s->Cell(3, y, x) = 0;
            s->Cell(4, y, x) = kStyleNone;
        }
    }
    s->Unplaced = 0;
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 0);
    return s;
}

// The box around everything drawn on the first page and the page's size, in
// centimetres from the page's top-left corner; false when there is no page.
bool DrawnBox(const QString& pdf, const QString& stem, QRectF& box, QSizeF& page) {
    constexpr int kDpi = 100;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return false;
    QImage img(stem + QStringLiteral(".png"));
    if (img.isNull()) return false;
    int x1 = img.width(), y1 = img.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
    if (x2 < 0) return false;
    const double cm = kDpi / 2.54;
    box = QRectF(QPointF(x1 / cm, y1 / cm), QPointF((x2 + 1) / cm, (y2 + 1) / cm));
    page = QSizeF(img.width() / cm, img.height() / cm);
    return true;
}

class PuzzlePrintGrid : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    int n_ = 0;
    const PrinterSettings printerSettings_;  // no margins, in black
    // Prints and returns the page's dark pixels (-1: no page).
    int Print(PuzzleState& s, bool search, const PuzzlePrintPanel& panel, GridPrintResult expected,
              int cancelAfterRow = -1) {
        const QString pdf = dir_.filePath(QStringLiteral("p%1.pdf").arg(++n_));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        int rows = 0;
        GridPrintHooks hooks;
        hooks.Step = [&](float percent) {
            if (percent > 10 && percent <= 90) ++rows;
            return cancelAfterRow >= 0 && rows > cancelAfterRow;
        };
        EXPECT_EQ(PrintGrid(s, search, panel, ListNumberCells(s), printer, printerSettings_, hooks, ProgramStyles()),
                  expected);
        return DarkPixels(pdf, dir_.filePath(QStringLiteral("p%1").arg(n_)));
    }
    static PuzzlePrintPanel Panel() {
        PuzzlePrintPanel p;
        p.Width = QStringLiteral(" 10");
        p.Height = QStringLiteral(" 10");
        return p;
    }
};

}  // namespace

TEST(PuzzlePrintNumbers, NumberCellsInReadingOrderAndShared) {
    auto s = Crossword(4);
    const auto cells = ListNumberCells(*s);
    ASSERT_EQ(cells.size(), 3u);
    // Rows from the top, within a row from the left.
    EXPECT_EQ(cells[0].X, 2);
    EXPECT_EQ(cells[0].Y, 0);
    EXPECT_EQ(cells[1].X, 5);
    EXPECT_EQ(cells[1].Y, 0);
    EXPECT_EQ(cells[2].X, 1);
    EXPECT_EQ(cells[2].Y, 1);
    // Two words after one cell give one number.
    s->Words.push_back(Word("HAU", 2, 1, 1, 0));
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 4);
    EXPECT_EQ(ListNumberCells(*s).size(), 3u);

    struct Case {
        int sx, sy, element;
    } arrows[] = {{1, 0, 2},   {1, 1, 3},  {0, 1, 4},  {-1, 1, 5}, {-1, 0, 6},
                  {-1, -1, 7}, {0, -1, 8}, {1, -1, 9}, {0, 0, 0},  {2, 0, 0}};
    for (const auto& c : arrows) EXPECT_EQ(DirectionArrow(c.sx, c.sy), c.element) << c.sx << "," << c.sy;
}

TEST_F(PuzzlePrintGrid, ContentChoicesOnThePage) {
    for (int shape : {4, 6, 8}) {
        SCOPED_TRACE(shape);
        auto s = Crossword(shape);
        PuzzlePrintPanel p = Panel();
        p.Content = 0;  // "Leer zum Ausfüllen"
        const int blank = Print(*s, false, p, GridPrintResult::Printed);
        p.Content = 3;  // "Vollständige Lösung"
        const int solution = Print(*s, false, p, GridPrintResult::Printed);
        p.Content = 0;
        p.NumFields = 5;  // numbers and arrows left out
        p.Blacks = 2;
        const int framesOnly = Print(*s, false, p, GridPrintResult::Printed);
        p.BorderSolid = QStringLiteral("0 (nicht drucken)");
        p.BorderSoft = QStringLiteral("0 (nicht drucken)");
        const int nothing = Print(*s, false, p, GridPrintResult::Printed);
        EXPECT_GT(blank, 0);
        EXPECT_GT(solution, blank);      // the letters
        EXPECT_LT(framesOnly, blank);    // no hatching, numbers or arrows
        EXPECT_GT(framesOnly, nothing);  // the letter frames
        EXPECT_EQ(nothing, 0);
    }
}

// "8 (dick)" outer frames print visibly thicker than "1 (dünn)" ones on a fine device.
TEST_F(PuzzlePrintGrid, ThickOuterFramesPrintThicker) {
    auto s = Crossword(4);
    PuzzlePrintPanel p = Panel();
    p.Content = 0;
    p.NumFields = 5;
    p.Blacks = 2;
    p.BorderSoft = QStringLiteral("1 (dünn)");
    p.BorderSolid = QStringLiteral("1 (dünn)");
    const int thin = Print(*s, false, p, GridPrintResult::Printed);
    p.BorderSolid = QStringLiteral("8 (dick)");
    const int thick = Print(*s, false, p, GridPrintResult::Printed);
    EXPECT_GT(thick, thin * 3 / 2) << thin << " " << thick;
}

TEST_F(PuzzlePrintGrid, CancelLeavesNoPageAndTheLinksUnchanged) {
    auto s = Crossword(8);
    const std::vector<uint8_t> before = s->Grid;
    PuzzlePrintPanel p = Panel();
    EXPECT_EQ(Print(*s, false, p, GridPrintResult::Cancelled, 1), -1);
    EXPECT_TRUE(s->Grid == before);
    EXPECT_GT(Print(*s, false, p, GridPrintResult::Printed), 0);
    EXPECT_TRUE(s->Grid == before);
}

TEST_F(PuzzlePrintGrid, WordSearchSolutionLettersOnly) {
    auto s = Crossword(4);
    // A word search shows every cell: fill the blocks with filler letters in layer 1.
    for (int y = s->FieldY0; y <= s->FieldY0 + s->FieldH1; ++y)
        for (int x = s->RowFirst[0][size_t(y)]; x <= s->RowLast[0][size_t(y)]; ++x) {
            const uint8_t c = s->Cell(0, y, x);
            s->Cell(1, y, x) = c == kCellBlock ? uint8_t('X') : c;
        }
    PuzzlePrintPanel p = Panel();
    p.SearchLetters = 1;  // "Alle Buchstaben mit Rahmen"
    const int all = Print(*s, true, p, GridPrintResult::Printed);
    p.SearchLetters = 4;  // "Nur Lösungsbuchstaben"
    const int solutionOnly = Print(*s, true, p, GridPrintResult::Printed);
    p.SearchLetters = 0;  // free letters: only the marked words get a frame
    const int free = Print(*s, true, p, GridPrintResult::Printed);
    EXPECT_GT(all, solutionOnly);
    EXPECT_GT(solutionOnly, 0);
    EXPECT_LT(free, all);
}

// The printer font of a letter style: the base style at the chosen size, other
// styles steps of the size list away from it, limited to the list; a missing
// entry leaves the font as it was.
TEST(PuzzlePrintStyle, SizeStepsAndMissingEntries) {
    StyleTable styles;
    styles.Styles.assign(3, StyleRec());
    styles.Count = 2;
    styles.Styles[1].FontName = QStringLiteral("Arial");
    styles.Styles[1].Size = 12;
    styles.Styles[2].FontName = QStringLiteral("Times");
    styles.Styles[2].Italic = true;
    PuzzleState s(CurrentLesson().Opts());
    s.LetterStyleCount = 3;
    s.LetterStyleNr.assign(251, 0);
    s.LetterCharset.assign(251, 0);
    s.LetterStyleNr[1] = 1;
    s.LetterStyleNr[2] = 2;
    s.LetterStyleNr[3] = 7;  // outside the style table
    s.LetterCharset[2] = 161;
    struct Case {
        int code, sizeIndex;
        float relative;
        const char* font;
        double size;
    } cases[] = {
        {1, 7, 0, "Arial", 12}, {2, 7, 2, "Times", 16},  {2, 20, 9, "Times", 80}, {2, 3, -9, "Times", 6},
        {3, 7, 0, "Keep", 99},  {254, 7, 0, "Keep", 99}, {255, 7, 0, "Keep", 99},
    };
    for (const auto& c : cases) {
        styles.Styles[2].Size = c.relative;
        FontSpec f;
        f.Name = QStringLiteral("Keep");
        f.Size = 99;
        int32_t colour = 0;
        PSetStyle(s, styles, c.code, c.sizeIndex, false, f, colour);
        EXPECT_EQ(f.Name, QString::fromLatin1(c.font)) << c.code;
        EXPECT_EQ(f.Size, c.size) << c.code << " " << c.sizeIndex;
        if (c.code == 2) {
            EXPECT_EQ(f.Charset, 161);
            EXPECT_TRUE(f.Italic);
        }
    }
    s.LetterStyleCount = 0;  // an empty table leaves every font
    FontSpec f;
    f.Name = QStringLiteral("Keep");
    int32_t colour = 0;
    PSetStyle(s, styles, 1, 7, false, f, colour);
    EXPECT_EQ(f.Name, QStringLiteral("Keep"));
}

// Every shape stays inside the page margins and inside the room the panel gives
// it, centred in the room's width, also when the room is wider than the space
// between the margins. Hexagonal rows stand alternately half a cell apart, so
// such a field is half a cell wider than its columns and its lowest boxes reach
// below the last row's pitch.
TEST_F(PuzzlePrintGrid, FieldStaysCentredWithinTheMargins) {
    struct Case {
        int shape, cols, rows;
        double width, height;  // the room asked for, cm
    } cases[] = {
        {4, 12, 4, 30, 30},  {8, 12, 4, 30, 30}, {6, 12, 4, 30, 30},  // as wide as the margins allow
        {4, 8, 14, 30, 30},  {8, 8, 14, 30, 30}, {6, 8, 14, 30, 30},  // many rows
        {6, 10, 6, 10, 10},  {4, 10, 6, 10, 10},                      // a smaller room
        {6, 20, 20, 30, 12}, {6, 5, 1, 30, 30},                       // height-bound; a single row
    };
    constexpr double kTol = 0.06;  // a pixel and a line's half width
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << ", " << c.cols << " x " << c.rows << " in " << c.width
                                        << " x " << c.height);
        auto s = Field(c.shape, c.cols, c.rows);
        PuzzlePrintPanel p = Panel();
        p.Width = BoxNumberText(c.width);
        p.Height = BoxNumberText(c.height);
        p.BrdLeft = QStringLiteral(" 3");
        p.BrdRight = QStringLiteral(" 2");
        p.BrdUp = QStringLiteral(" 2");
        p.BrdDown = QStringLiteral(" 2");
        const QString pdf = dir_.filePath(QStringLiteral("f%1.pdf").arg(++n_));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_EQ(PrintGrid(*s, false, p, {}, printer, printerSettings_, GridPrintHooks(), ProgramStyles()),
                  GridPrintResult::Printed);
        QRectF box;
        QSizeF page;
        ASSERT_TRUE(DrawnBox(pdf, dir_.filePath(QStringLiteral("f%1").arg(n_)), box, page));
        const double roomW = std::min(c.width, page.width() - 3 - 2);
        const double bottom = std::min(2 + c.height, page.height() - 2);
        EXPECT_GE(box.left(), 3 - kTol);
        EXPECT_LE(box.right(), page.width() - 2 + kTol);
        EXPECT_LE(box.bottom(), bottom + kTol);
        EXPECT_NEAR(box.top(), 2, kTol);
        EXPECT_NEAR(box.center().x(), 3 + roomW / 2, kTol);
    }
}
