#include "core/text/NumberRules.h"
#include "core/window/InputKeys.h"
#include "platform/KeyDown.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>

namespace {

int32_t Day(int y, int m, int d) { return int32_t(DateToDayNumber(QDate(y, m, d))); }

struct KeyResult {
    QString text;
    int16_t keyCode;
};

// Number box: range 0 to 10, small step 0.1, large step 1, default 5.
KeyResult NumKey(const QString& text, int16_t key, int16_t shift = 0, float smallStep = 0.1f) {
    QLineEdit box(text);
    SpinNumKey(box, key, shift, 0, 10, smallStep, 1, 5);
    return {box.text(), key};
}

// Date box: 1 January 2000 to 31 December 2010, day step 1, one month, default 1 June 2005.
KeyResult DateKey(const QString& text, int16_t key, int16_t shift = 0, int32_t maxDay = Day(2010, 12, 31)) {
    QLineEdit box(text);
    SpinDateKey(box, key, shift, Day(2000, 1, 1), maxDay, 1, 1, Day(2005, 6, 1));
    return {box.text(), key};
}

// Size box: small step 1, large step 3, default 10.
KeyResult SizeKey(const QString& text, int16_t key, int16_t shift = 0, float minSize = 6, float maxSize = 80) {
    QLineEdit box(text);
    SpinSizeKey(box, key, shift, minSize, maxSize, 1, 3, 10);
    return {box.text(), key};
}

}  // namespace

TEST(InputKeys, SpinNumKey) {
    struct Case {
        const char* text;
        int16_t key, shift;
        float smallStep;
        const char* expected;
        bool handled;
    };
    const Case cases[] = {
        {"1.5 cm", vbKeyUp, 0, 0.1f, "1.6 cm", true},
        {"1.5 cm", vbKeyPageDown, 0, 0.1f, "0.5 cm", true},
        {"10 cm", vbKeyUp, 0, 0.1f, "10 cm", true},  // limited, but written again
        {"1.5 cm", vbKeyUp, vbShiftMask, 0.1f, "1.5 cm", false},
        {"0.1", vbKeyUp, 0, 0.2f, "0.3", true},
        {"1", vbKeyUp, 0, 0.00006f, "1.0001", true},  // four decimals at most
        {"7 %", vbKeyEnd, vbCtrlMask, 0.1f, "0 %", true},
        {"7 %", vbKeyHome, vbCtrlMask, 0.1f, "10 %", true},
        {"7 %", vbKeyEnd, 0, 0.1f, "7 %", false},  // End alone is the box's own key
        {"7 %", vbKeyLeft, 0, 0.1f, "7 %", false},
        {"10", vbKeyHome, vbCtrlMask, 0.1f, "10", false},  // no change: left to the box
        {"2,5 m", vbKeyUp, 0, 0.1f, "2.6 m", true},        // a decimal comma, written with the point
        {"1e39", vbKeyDown, 0, 0.1f, "4.9", true},         // does not fit: the default
    };
    for (const Case& c : cases) {
        const KeyResult r = NumKey(c.text, c.key, c.shift, c.smallStep);
        EXPECT_EQ(r.text, c.expected) << c.text << " key " << c.key;
        EXPECT_EQ(r.keyCode, c.handled ? 0 : c.key) << c.text << " key " << c.key;
    }
}

TEST(InputKeys, SpinNumKeyChgTellsAChangedText) {
    QLineEdit box("10 cm");
    int16_t key = vbKeyUp;
    EXPECT_FALSE(SpinNumKeyChg(box, key, 0, 0, 10, 1, 1, 0));
    EXPECT_EQ(key, 0);
    key = vbKeyDown;
    EXPECT_TRUE(SpinNumKeyChg(box, key, 0, 0, 10, 1, 1, 0));
    EXPECT_EQ(box.text(), "9 cm");
}

TEST(InputKeys, SpinDateKey) {
    struct Case {
        const char* text;
        int16_t key, shift;
        const char* expected;
        bool handled;
    };
    const Case cases[] = {
        {"31.01.2005", vbKeyPageUp, 0, "02.03.2005", true},  // no 31 February: 30 days
        {"15.01.2005", vbKeyPageUp, 0, "15.02.2005", true},
        {"15.03.2005", vbKeyPageDown, 0, "15.02.2005", true},
        {"29.02.2004", vbKeyPageUp, 0, "29.03.2004", true},
        {"15.01.2005", vbKeyUp, 0, "16.01.2005", true},
        {"1.1.05", vbKeyDown, 0, "31.12.2004", true},
        {"15.01.2005", vbKeyEnd, vbCtrlMask, "01.01.2000", true},
        {"15.01.2005", vbKeyHome, vbCtrlMask, "31.12.2010", true},
        {"31.12.2010", vbKeyUp, 0, "31.12.2010", true},  // limited to the maximum
        {"15.01.2005", vbKeyUp, vbShiftMask, "15.01.2005", false},
        // No date: the stepping keys write the default and leave the key.
        {"abc", vbKeyUp, 0, "01.06.2005", false},
        {"abc", vbKeyHome, vbShiftMask, "01.06.2005", false},
        {"abc", vbKeyLeft, 0, "abc", false},
    };
    for (const Case& c : cases) {
        const KeyResult r = DateKey(c.text, c.key, c.shift);
        EXPECT_EQ(r.text, c.expected) << c.text << " key " << c.key;
        EXPECT_EQ(r.keyCode, c.handled ? 0 : c.key) << c.text << " key " << c.key;
    }
    // A step beyond the last possible date fails like a box without a date.
    const KeyResult r = DateKey("31.12.9999", vbKeyUp, 0, 2147483647);
    EXPECT_EQ(r.text, "01.06.2005");
    EXPECT_EQ(r.keyCode, vbKeyUp);
}

TEST(InputKeys, SpinSizeKey) {
    struct Case {
        const char* text;
        int16_t key, shift;
        float minSize, maxSize;
        const char* expected;
        bool handled;
    };
    const Case cases[] = {
        {"13 pt", vbKeyUp, 0, 6, 80, "14 pt", true},  // between two sizes: the lower one counts
        {"13 pt", vbKeyDown, 0, 6, 80, "11 pt", true},
        {"80", vbKeyUp, 0, 6, 80, "80", false},
        {"3", vbKeyUp, 0, 6, 80, "7", true},
        {"12", vbKeyPageUp, 0, 6, 80, "18", true},
        {"12", vbKeyEnd, vbCtrlMask, 9, 30, "9", true},
        {"12", vbKeyHome, vbCtrlMask, 9, 30, "28", true},  // the listed size below 30
        {"20", vbKeyPageUp, 0, 8, 20, "20", true},         // 26 limited to the maximum
        {"12", vbKeyUp, vbAltMask, 6, 80, "12", false},
    };
    for (const Case& c : cases) {
        const KeyResult r = SizeKey(c.text, c.key, c.shift, c.minSize, c.maxSize);
        EXPECT_EQ(r.text, c.expected) << c.text << " key " << c.key;
        EXPECT_EQ(r.keyCode, c.handled ? 0 : c.key) << c.text << " key " << c.key;
    }
}

TEST(InputKeys, FontSizeList) {
    EXPECT_EQ(gFontSizes[1], 6);
    EXPECT_EQ(gFontSizes[8], 14);
    EXPECT_EQ(gFontSizes[24], 80);
    struct Case {
        float size;
        int16_t place;
        float limited;
    };
    const Case cases[] = {{100, 24, 80}, {5, 1, 6}, {13, 7, 13}, {14, 8, 14}, {79.5f, 23, 79.5f}};
    for (const Case& c : cases) {
        float size = c.size;
        EXPECT_EQ(GetFontSizeIndex(size), c.place) << c.size;
        EXPECT_EQ(size, c.limited) << c.size;
    }
}

TEST(InputKeys, ClampTextBox) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {{"25 %", "20"}, {"abc", "0"}, {"2.50 cm", "2.5"}, {"-3", "0"}, {"1e39", "7"}};
    for (const Case& c : cases) {
        QLineEdit box(c.text);
        ClampTextBox(box, 0, 20, 7);
        EXPECT_EQ(box.text(), c.expected) << c.text;
    }
}

// A German learner types a decimal comma: the number rules read it as the point
// when the text has no point, and write the number back with a point and a zero
// before it, so that the old leading-number rule reads the text as the same
// number. Whole numbers come out as they always did.
TEST(InputKeys, DecimalCommaInNumberBoxes) {
    const struct {
        const char* text;
        int16_t key, shift;
        float lo, hi, smallStep;
        const char* expected;
        bool handled;
    } keys[] = {
        {"1,5", vbKeyUp, 0, 0, 10, 0.1f, "1.6", true},
        {"1,5", vbKeyDown, 0, 0, 10, 0.1f, "1.4", true},
        {"1,5 cm ", vbKeyPageDown, 0, 0, 10, 0.1f, "0.5 cm ", true},
        {"0,5", vbKeyDown, 0, -5, 5, 0.1f, "0.4", true},
        {"0.4 cm ", vbKeyUp, 0, 0, 10, 0.1f, "0.5 cm ", true},
        {"-0,4 cm ", vbKeyDown, 0, -5, 5, 0.1f, "-0.5 cm ", true},
        {",5 cm ", vbKeyPageUp, 0, 0, 10, 0.1f, "1.5 cm ", true},
        {"1,5 cm ", vbKeyEnd, vbCtrlMask, 0, 10, 0.1f, "0 cm ", true},
        {"1,5 cm ", vbKeyLeft, 0, 0, 10, 0.1f, "1,5 cm ", false},  // not a step: what was typed stays
        {"1.000,5", vbKeyUp, 0, 0, 10, 0.1f, "1.1", true},         // a point: the old rule
        // Whole numbers and whole steps as before.
        {"3", vbKeyUp, 0, 1, 16, 1, "4", true},
        {"16", vbKeyUp, 0, 1, 16, 1, "16", true},
        {"1280", vbKeyDown, 0, 480, 8000, 10, "1270", true},
        {"7 %", vbKeyDown, 0, 0, 100, 1, "6 %", true},
    };
    for (const auto& k : keys) {
        QLineEdit box(QString::fromUtf8(k.text));
        int16_t code = k.key;
        SpinNumKey(box, code, k.shift, k.lo, k.hi, k.smallStep, 1, 1);
        EXPECT_EQ(box.text(), QString::fromUtf8(k.expected)) << k.text;
        EXPECT_EQ(code == 0, k.handled) << k.text;
        if (k.handled) {
            EXPECT_DOUBLE_EQ(LeadingNumber(box.text()), BoxDecimal(box.text())) << k.text;
        }
    }
    // The change-telling form reads the comma as well.
    QLineEdit factor(QStringLiteral("1,5"));
    int16_t code = vbKeyUp;
    EXPECT_TRUE(SpinNumKeyChg(factor, code, 0, 0, 10, 0.1f, 1, 1));
    EXPECT_EQ(factor.text(), "1.6");

    const struct {
        const char* text;
        const char* expected;
    } clamps[] = {{"1,5", "1.5"},   {"0,05", "0.05"}, {",8", "0.8"},   {"-0,5", "0"}, {"12", "10"},
                  {"abc", "0"},     {"1.2", "1.2"},   {".5", "0.5"},   {"3", "3"},    {"7 %", "7"},
                  {"1,5,7", "1.5"}, {"1e39", "1"},    {"2,5e1", "10"}, {"", "0"}};
    for (const auto& c : clamps) {
        QLineEdit box(QString::fromUtf8(c.text));
        ClampTextBox(box, 0, 10, 1);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.expected)) << c.text;
    }
}

// The helpers behind real key-down handlers: the keys they handle do not reach
// the box, other keys do.
TEST(InputKeys, KeysOfALineEdit) {
    QLineEdit box("1.5 cm");
    OnKeyDown(&box, [&](int16_t& key, int16_t shift) { SpinNumKey(box, key, shift, 0, 10, 0.1f, 1, 5); });
    box.setCursorPosition(0);

    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.text(), "1.6 cm");
    EXPECT_EQ(box.selectedText(), "1.6 cm");

    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "0 cm");
    EXPECT_EQ(box.selectedText(), "0 cm");

    QTest::keyClick(&box, Qt::Key_Right);  // not a spin key: the box moves its cursor
    EXPECT_EQ(box.text(), "0 cm");
    EXPECT_TRUE(box.selectedText().isEmpty());

    QTest::keyClick(&box, Qt::Key_Home);  // Home alone is the box's own key
    EXPECT_EQ(box.cursorPosition(), 0);
    EXPECT_EQ(box.text(), "0 cm");
}

TEST(InputKeys, KeysOfASpinControl) {
    QAbstractSpinBox spin;
    QLineEdit* edit = spin.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText("15.01.2005");
    OnKeyDown(&spin, [&](int16_t& key, int16_t shift) {
        SpinDateKey(spin, key, shift, Day(2000, 1, 1), Day(2010, 12, 31), 1, 1, Day(2005, 6, 1));
    });

    QTest::keyClick(&spin, Qt::Key_PageUp);
    EXPECT_EQ(spin.text(), "15.02.2005");
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(spin.text(), "14.02.2005");

    QAbstractSpinBox sizes;
    sizes.findChild<QLineEdit*>()->setText("13 pt");
    OnKeyDown(&sizes, [&](int16_t& key, int16_t shift) { SpinSizeKey(sizes, key, shift, 6, 80, 1, 3, 10); });
    QTest::keyClick(&sizes, Qt::Key_Up);
    EXPECT_EQ(sizes.text(), "14 pt");
}

// The font-size keys read a decimal comma too: 11,9 is the size 12, one up is 14.
TEST(InputKeys, SizeKeysReadADecimalComma) {
    QLineEdit size(QStringLiteral("11,9"));
    int16_t code = vbKeyUp;
    SpinSizeKey(size, code, 0, 6, 80, 1, 3, 12);
    EXPECT_EQ(size.text(), QStringLiteral("14"));
}
