// The arithmetic of card sheets and list rows, the count lines and the preview's
// zoom, by tables of cases.
#include "print/CardSheet.h"
#include "print/ElementText.h"
#include "print/ListGeometry.h"
#include "print/PrintTexts.h"
#include "print/SpinSteps.h"
#include "core/text/NumberRules.h"
#include "platform/KeyDown.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A page whose printable area is the whole paper, margins of the printer settings 0.
PageMetrics Paper(int32_t w = 11904, int32_t h = 16834) { return {w, h, w, h}; }

std::vector<int32_t> Positions(const std::vector<CardSpot>& spots) {
    std::vector<int32_t> out;
    for (const CardSpot& s : spots) out.push_back(s.ListPos);
    return out;
}

CardPrintSettings TwoByFour(bool blankRow, bool upsideDown) {
    CardPrintSettings s;
    s.OnlyPrintable = !blankRow;
    s.LeaveBlankBox = blankRow;
    s.UpsideDown = upsideDown;
    return s;
}

TEST(CardSheetTest, SheetsAndCardOrder) {
    struct Case {
        const char* name;
        bool blankRow, upsideDown, back;
        int32_t entries, sheets;
        std::vector<int32_t> order;  // sheet 1, drawn row by row
    };
    const Case cases[] = {
        {"fronts with blank row", true, false, false, 13, 3, {1, 2, 3, 4, 5, 6}},
        {"backs with blank row", true, false, true, 13, 3, {2, 1, 4, 3, 6, 5}},
        {"upside-down backs with blank row", true, true, true, 13, 3, {5, 6, 3, 4, 1, 2}},
        {"fronts without blank row", false, false, false, 13, 2, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"upside-down backs without blank row", false, true, true, 13, 2, {7, 8, 5, 6, 3, 4, 1, 2}},
        {"8 entries, blank row", true, false, false, 8, 2, {1, 2, 3, 4, 5, 6}},
        {"8 entries, no blank row", false, false, false, 8, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        int32_t sheets = 0;
        const CardGeometry g = PrintCardPrep(TwoByFour(c.blankRow, c.upsideDown), Paper(), false, c.entries, sheets);
        EXPECT_EQ(sheets, c.sheets) << c.name;
        EXPECT_EQ(Positions(CardSpots(g, 1, c.back)), c.order) << c.name;
    }
    // Sheet 2 continues after the cards of sheet 1; upside-down backs leave the top
    // row free when the fronts leave the bottom one.
    int32_t sheets = 0;
    const CardGeometry g = PrintCardPrep(TwoByFour(true, true), Paper(), false, 13, sheets);
    EXPECT_EQ(CardSpots(g, 2, false).front().ListPos, 7);
    EXPECT_EQ(CardSpots(g, 1, true).front().Row, 1);
}

TEST(CardSheetTest, CutLinesAndOffsets) {
    int32_t sheets = 0;
    CardPrintSettings s = TwoByFour(true, false);
    const CardGeometry g = PrintCardPrep(s, Paper(12000, 16000), false, 1, sheets);
    const std::vector<QLine> lines = CutLines(g, 5, 5);
    // One vertical line, three horizontal lines (the one above the blank row too).
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], QLine(6000, 0, 6000, 16000));
    EXPECT_EQ(lines[3], QLine(0, 12000, 12000, 12000));
    // Only the printable area: the frame comes first, its right line one pixel inside.
    s.OnlyPrintable = true;
    const CardGeometry p = PrintCardPrep(s, {12000, 16000, 11000, 15000}, false, 1, sheets);
    const std::vector<QLine> framed = CutLines(p, 5, 5);
    ASSERT_EQ(framed.size(), 8u);
    EXPECT_EQ(framed[1], QLine(10995, 0, 10995, 14995));
    // The preview centres the printable area on the sheet.
    const CardGeometry v = PrintCardPrep(s, {12000, 16000, 11000, 15000}, true, 1, sheets);
    EXPECT_EQ(v.OffsetX, -500);
    EXPECT_EQ(v.OffsetY, -500);
    // The whole sheet in landscape with margins: the bottom margin is the horizontal offset.
    s.OnlyPrintable = false;
    s.Orientation = 2;
    PageMetrics turned = Paper(16000, 12000);
    turned.Margins.Left = 1;
    turned.Margins.Bottom = 0.5f;
    turned.Margins.Top = 0.2f;
    const CardGeometry l = PrintCardPrep(s, turned, false, 1, sheets);
    EXPECT_EQ(l.OffsetX, 284);
    EXPECT_EQ(l.OffsetY, 567);
}

TEST(ListGeometryTest, ElementEdgesAndTheNarrowestElement) {
    ListPrintSettings s;
    SetDefaultRow(s);
    s.Between = QStringLiteral("0.5 cm ");
    // Borders 0 and 0 and a paper 10000 twips wide give a
    // column of exactly 10000 twips.
    s.BrdLeft = s.BrdRight = QStringLiteral("0");
    ListGeometry g;
    const QString marks = PrintListPrep(s, Paper(10000, 16000), 10, g);
    EXPECT_FLOAT_EQ(g.ColWidth, 10000);
    EXPECT_EQ(std::vector<int32_t>(g.ElemX.begin(), g.ElemX.begin() + 4), (std::vector<int32_t>{0, 1142, 5642, 10284}));
    EXPECT_EQ(std::vector<int32_t>(g.ElemW.begin(), g.ElemW.begin() + 3), (std::vector<int32_t>{858, 4216, 4358}));
    EXPECT_EQ(marks, QStringLiteral("   "));

    // The first element alone: 224 twips pass, 223 do not.
    for (const auto& [width, mark] : {std::pair{224, ' '}, std::pair{223, 'x'}}) {
        s.Row[1].Border = float(width + 142) / 10000.0f;
        PrintListPrep(s, Paper(10000, 16000), 10, g);
        EXPECT_EQ(g.ElemW[0], width);
        EXPECT_EQ(PrintListPrep(s, Paper(10000, 16000), 10, g).at(0), QChar(mark)) << width;
    }
    const QString msg = NarrowElementMessage(s, g, 1, QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    EXPECT_TRUE(msg.contains(QStringLiteral("Element 1 \"[Num]\" zu schmal"))) << msg.toStdString();
    EXPECT_FALSE(msg.contains(QStringLiteral("Kolumnen"))) << "one column: no advice on columns";
}

TEST(PrintTextTest, FormatCmBox) {
    const struct {
        const char* text;
        double lo, hi;
        const char* expected;
    } cases[] = {
        {"0.25", 0, 5, "0.3 cm "},
        {"7", 0, 5, "5 cm "},
        {"abc", 0, 5, "0 cm "},
        {"2.04 cm ", 0, 5, "2 cm "},
        {"-1", -5, 5, "-1 cm "},
        // A German learner's decimal comma is the decimal point.
        {"1,5 cm", 0, 5, "1.5 cm "},
        {"0,5", 0, 5, "0.5 cm "},
        {",5", 0, 5, "0.5 cm "},
        {"-0,5", -5, 5, "-0.5 cm "},
        {"1,25", 0, 5, "1.3 cm "},
        {"9,9", 0, 5, "5 cm "},
        // What the window wrote before reads as it did, and gets its zero.
        {".5 cm ", 0, 5, "0.5 cm "},
        {"-.5 cm ", -5, 5, "-0.5 cm "},
        {"1.0 cm", 0, 5, "1 cm "},
        // A text with a point keeps the old reading, a comma after it ends the number.
        {"1.5,7 cm", 0, 5, "1.5 cm "},
        {"1,5.7 cm", 0, 5, "1 cm "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCmBox(QString::fromUtf8(c.text), c.lo, c.hi), QString::fromUtf8(c.expected)) << c.text;
}

// The texts of shipped and saved settings files read exactly as the leading-number
// rule reads them; only a comma without a point reads differently.
TEST(PrintTextTest, DecimalBoxesReadOldTextsAsBefore) {
    for (const char* old :
         {".5 cm ", "1.0 cm", "3 cm ", "2 cm ", ".4 cm ",  "1.5 cm ",  "-.5 cm ", ".08", "1",    "12",
          "10 ",    "24 ",    "10%",   "6%",    "0.5 cm ", "27.7 cm ", "",        "abc", "&H10", "1E2"}) {
        const QString text = QString::fromUtf8(old);
        EXPECT_EQ(BoxDecimal(text), LeadingNumber(text)) << old;
    }
    const struct {
        const char* text;
        double value;
    } typed[] = {{"0,5", 0.5},   {"1,5 cm", 1.5}, {",5", 0.5},   {"-0,5 cm ", -0.5}, {" 2,25", 2.25},
                 {"1,5,7", 1.5}, {"1.5,7", 1.5},  {"cm 1,5", 0}, {"1,", 1},          {"10,5 ", 10.5}};
    for (const auto& t : typed) EXPECT_DOUBLE_EQ(BoxDecimal(QString::fromUtf8(t.text)), t.value) << t.text;
    EXPECT_DOUBLE_EQ(BorderPercent(QStringLiteral("12,5%")), 12.5);
    EXPECT_DOUBLE_EQ(BorderPercent(QStringLiteral("10%")), 10);

    const struct {
        float value;
        const char* text;
    } written[] = {{0.5f, "0.5"}, {-0.5f, "-0.5"}, {1, "1"}, {0, "0"}, {12.25f, "12.25"}, {-3, "-3"}};
    for (const auto& w : written) EXPECT_EQ(BoxDecimalText(w.value), QString::fromUtf8(w.text)) << w.text;
}

TEST(PrintTextTest, CountLinesAndZoom) {
    EXPECT_EQ(VocsOnPagesText(13, 3, true), QStringLiteral(" 13 Vokabeln auf 3 Seiten"));
    EXPECT_EQ(VocsOnPagesText(1, 1, false), QStringLiteral("1 Vokabel auf 1 Seite"));
    EXPECT_EQ(VocsOnPagesText(42, 3, false), QStringLiteral("42 Vokabeln auf 3 Seiten"));
    EXPECT_EQ(FitZoomText(600, 400, 794, 1123, true), QStringLiteral("35%"));
    EXPECT_EQ(FitZoomText(600, 400, 794, 1123, false), QStringLiteral("75%"));
    EXPECT_DOUBLE_EQ(ZoomFactor(QStringLiteral("250%")), 2.5);
    EXPECT_DOUBLE_EQ(ZoomFactor(QStringLiteral("0%")), 1.0);
    EXPECT_DOUBLE_EQ(ZoomFactor(QStringLiteral("abc")), 1.0);
}

TEST(ElementTextTest, BracketReferences) {
    const struct {
        const char* cont;
        int32_t pos;
        const char* expected;
    } cases[] = {{"Nr. [Num]:", 1, "Nr. 10:"},
                 {"Nr. [Num]:", 3, "Nr. 12:"},
                 {"[Nummer].", 2, "11."},
                 {"[]abc", 1, "abc"},
                 {"a[b", 1, "a[b"},
                 {"[num]", 1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ExpandElementRefs(QString::fromUtf8(c.cont), 10, c.pos, nullptr), QString::fromUtf8(c.expected))
            << c.cont;
}

// One click on an up or down button beside a card or list box: within the range a
// step, at its ends nothing.
TEST(SpinStepTest, ButtonsStepWithinTheirRanges) {
    const struct {
        const char* text;
        int dir, least, most;
        const char* expected;
    } whole[] = {{"2", 1, 1, 8, "3"},   {"8", 1, 1, 8, "8"},   {"1", -1, 1, 8, "1"},  {"3", -1, 2, 12, "2"},
                 {"2", -1, 2, 12, "2"}, {"abc", 1, 1, 8, "1"}, {"12", 1, 1, 12, "12"}};
    for (const auto& c : whole)
        EXPECT_EQ(StepWholeText(QString::fromUtf8(c.text), c.dir, c.least, c.most), QString::fromUtf8(c.expected))
            << c.text << " " << c.dir;
    const struct {
        const char* text;
        int dir;
        const char* expected;
    } border[] = {{"10%", 1, "15%"}, {"40%", 1, "40%"}, {"35%", 1, "40%"},   {"37%", 1, "37%"},
                  {"0%", -1, "0%"},  {"4%", -1, "4%"},  {"12.6%", -1, "8%"}, {"abc", 1, "5%"}};
    for (const auto& c : border)
        EXPECT_EQ(StepBorderText(QString::fromUtf8(c.text), c.dir), QString::fromUtf8(c.expected)) << c.text;
    const struct {
        const char* text;
        int dir;
        const char* expected;
    } size[] = {{"12 ", 1, "14 "}, {"13", 1, "14 "}, {"80 ", 1, "80 "}, {"100", 1, "80 "},
                {"6 ", -1, "6 "},  {"8 ", -1, "7 "}, {"abc", 1, "7 "}};
    for (const auto& c : size)
        EXPECT_EQ(StepSizeText(QString::fromUtf8(c.text), c.dir, QStringLiteral(" ")), QString::fromUtf8(c.expected))
            << c.text;
}

}  // namespace
