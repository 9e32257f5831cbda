// The print panel's values apart from the window: the preferences text written
// and restored, values from outside kept in range, and fitting the field to the page.
#include "training/puzzle/PuzzlePrintPrefs.h"

#include <gtest/gtest.h>

namespace {
constexpr int32_t kA4W = 11907, kA4H = 16840;  // 21 x 29.7 cm in twips
}

TEST(PuzzlePrintPrefs, ExampleRoundTrips) {
    const QString text = QStringLiteral("0/0/0/0/0/1/0/18/25.7/4/1/1/1/12/1/.2/0/0/3/2/2/2/");
    PuzzlePrintPanel p;
    p.Cols = QStringLiteral(" 3");
    ASSERT_TRUE(ApplyPrintPrefs(text, p));
    EXPECT_TRUE(p.Maximum);
    EXPECT_FALSE(p.Landscape);
    EXPECT_EQ(p.Width, QStringLiteral(" 18"));
    EXPECT_EQ(p.Height, QStringLiteral(" 25.7"));
    EXPECT_EQ(p.BorderSolid, QStringLiteral("4 (mittel)"));
    EXPECT_EQ(p.BorderSoft, QString::fromUtf8("1 (dünn)"));
    EXPECT_EQ(p.RowDist, QStringLiteral(" .2"));
    EXPECT_EQ(p.Cols, QStringLiteral(" 1"));
    EXPECT_EQ(PrintPrefsText(p), text);
}

TEST(PuzzlePrintPrefs, RestoredValues) {
    struct Case {
        const char* text;
        QString PuzzlePrintPanel::*field;
        const char* expected;
    } cases[] = {
        {"0/0/0/0/0/0/0/20/20/8/1/1/", &PuzzlePrintPanel::BorderSolid, "8 (dick)"},
        {"0/0/0/0/0/0/0/20/20/3/1/1/", &PuzzlePrintPanel::BorderSolid, "3"},
        {"0/0/0/0/0/0/0/20/20/4/1/8/", &PuzzlePrintPanel::Hatch, "8 (dick)"},
        {"0/0/0/0/0/0/0/20/20/4/2.5/1/", &PuzzlePrintPanel::BorderSoft, "2.5"},
        // Out of range: the control keeps what the window options set.
        {"0/0/0/0/0/0/0/150/20/", &PuzzlePrintPanel::Width, " 20"},
        {"0/0/0/0/0/0/0/20/20/4/1/1/1/12/9/", &PuzzlePrintPanel::Cols, " 1"},
        {"0/0/0/0/0/0/0/20/20/4/1/1/1/12/1/-7/", &PuzzlePrintPanel::RowDist, " .2"},
        {"0/0/0/0/0/0/0/20/20/4/1/1/1/12/1/-1.5/", &PuzzlePrintPanel::RowDist, "-1.5"},
        {"0/0/0/0/0/0/0/20/20/4/1/1/1/500/", &PuzzlePrintPanel::FontSize, "12"},
        {"0/0/0/0/0/0/0/20/20/-3/", &PuzzlePrintPanel::BorderSolid, "4 (mittel)"},
        {"0/0/0/0/0/0/0/20/20/4/1/1/1/12/1/0/0/0/25/", &PuzzlePrintPanel::BrdLeft, " 3"},
    };
    for (const auto& c : cases) {
        PuzzlePrintPanel p;
        ApplyPrintPrefs(QString::fromLatin1(c.text), p);
        EXPECT_EQ(p.*c.field, QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(PuzzlePrintPrefs, ListIndexesOnlyWhenTheListHasThem) {
    PuzzlePrintPanel p;
    p.Content = 2;
    p.NumFields = 3;
    ApplyPrintPrefs(QStringLiteral("9/-1/5/4/3/1/1/"), p);
    EXPECT_EQ(p.Content, 2);
    EXPECT_EQ(p.Blacks, 0);
    EXPECT_EQ(p.NumFields, 5);
    EXPECT_EQ(p.SearchLetters, 4);
    EXPECT_EQ(p.SearchMarks, 3);
    EXPECT_TRUE(p.Landscape);
    // Garbage and an overflowing number: no crash, what was set before stays.
    PuzzlePrintPanel q;
    EXPECT_TRUE(ApplyPrintPrefs(QStringLiteral("abc/x/"), q));
    EXPECT_EQ(q.Content, 0);
    EXPECT_FALSE(ApplyPrintPrefs(QStringLiteral("1/99999999/2/"), q));
    EXPECT_EQ(q.Content, 1);
    EXPECT_EQ(q.NumFields, 0);
}

TEST(PuzzlePrintPrefs, LimitPrintSize) {
    // Landscape on a portrait page turns the page and the margins.
    PuzzlePrintPanel p;
    p.PageW = kA4W;
    p.PageH = kA4H;
    p.Landscape = true;
    LimitPrintSize(p);
    EXPECT_EQ(p.PageW, kA4H);
    EXPECT_EQ(p.BrdLeft, QStringLiteral(" 2"));
    EXPECT_EQ(p.BrdUp, QStringLiteral(" 3"));
    EXPECT_EQ(p.BrdRight, QStringLiteral(" 2"));

    // The whole room between the margins, in whole millimetres, locked.
    PuzzlePrintPanel m;
    m.PageW = kA4W;
    m.PageH = kA4H;
    m.Maximum = true;
    LimitPrintSize(m);
    EXPECT_EQ(m.Width, QStringLiteral(" 16"));     // 21 - 3 - 2
    EXPECT_EQ(m.Height, QStringLiteral(" 25.7"));  // 29.7002 - 2 - 2, cut to millimetres
    EXPECT_TRUE(m.SizeLocked);
    m.Maximum = false;
    LimitPrintSize(m);
    EXPECT_FALSE(m.SizeLocked);
    EXPECT_EQ(m.Width, QStringLiteral(" 16"));

    // Typed widths: at least 2 cm unless the room is smaller, at most the room.
    struct Case {
        const char* width;
        const char* left;
        const char* right;
        const char* expected;
    } cases[] = {{" 1", " 3", " 2", " 2"},
                 {" 50", " 3", " 2", " 16"},
                 {" 10.5", " 3", " 2", " 10.5"},
                 {" 1", " 10", " 10", " 1"},
                 {" 5", " 9", " 9", " 3"}};
    for (const auto& c : cases) {
        PuzzlePrintPanel q;
        q.PageW = kA4W;
        q.PageH = kA4H;
        q.Width = QString::fromLatin1(c.width);
        q.BrdLeft = QString::fromLatin1(c.left);
        q.BrdRight = QString::fromLatin1(c.right);
        LimitPrintSize(q);
        EXPECT_EQ(q.Width, QString::fromLatin1(c.expected)) << c.width << " " << c.left;
    }
}
