#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <functional>

namespace {

struct TextCase {
    const char* text;
    double value;
};

}  // namespace

TEST(NumberRules, LeadingNumberReadsTheLeadingDecimalNumber) {
    const TextCase cases[] = {
        {"42", 42},         {".5", 0.5},        {"-.25", -0.25},    {"5.", 5},
        {"+7", 7},          {"12 Stück", 12},   {"1,5", 1},  // a comma ends the number
        {"1.5.3", 1.5},                                      // a second point ends it
        {"  \t 3", 3},      {"1 2 3", 123},                  // blanks between digits are skipped
        {"1\t2\n3", 123},                                    // so are tabs and line feeds
        {"- 5", -5},        {"1e3", 1000},      {"1E+3", 1000},     {"2.5e-2", 0.025},
        {"1 e 2", 100},     {"1D2", 100},       {"3E", 3},  // an exponent without digits is no exponent
        {"12Euro", 12},     {"&HFF", 255},      {"&hff", 255},      {"&HFFFF", -1},  // 16-bit results are signed
        {"&H8000", -32768}, {"&H10000", 65536}, {"&HFFFFFFFF", -1},                  // 32-bit results are signed
        {"&O17", 15},       {"&H", 0},          {"abc", 0},         {"", 0},
        {".", 0},           {"-", 0},           {"+-5", 0},         {"#TRUE#", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumberRules, LeadingNumberStopsAtCarriageReturn) {
    // Only blanks, tabs and line feeds are skipped; a carriage return ends the number.
    EXPECT_DOUBLE_EQ(LeadingNumber("1\r2"), 1);
    EXPECT_DOUBLE_EQ(LeadingNumber("\r\n5"), 0);
}

TEST(NumberRules, LeadingNumberOverflowIsError6) {
    EXPECT_EQ(ErrorOf([] { LeadingNumber("1e400"); }), errOverflow);
    EXPECT_EQ(ErrorOf([] { LeadingNumber("&H1FFFFFFFF"); }), errOverflow);
}

TEST(NumberRules, WholeNumberRuleRoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {2.5, 2},    {3.5, 4},    {-2.5, -2}, {-3.5, -4},       {0.5, 0},           {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(CInt(value), expected) << value;
        EXPECT_EQ(CLng(value), expected) << value;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.0), -2147483647 - 1);
}

TEST(NumberRules, WholeNumberOverflowIsError6) {
    for (double v : {32767.5, 32768.0, -32769.0, 1e10, std::nan("")})
        EXPECT_EQ(ErrorOf([v] { CInt(v); }), errOverflow) << v;
    for (double v : {2147483647.5, -2147483649.0, 1e300}) EXPECT_EQ(ErrorOf([v] { CLng(v); }), errOverflow) << v;
    EXPECT_EQ(ErrorOf([] { CSng(1e39); }), errOverflow);
    EXPECT_FLOAT_EQ(CSng(1.5), 1.5f);
}

TEST(NumberRules, IntPartCutsTowardsMinusInfinity) {
    EXPECT_EQ(IntPart(2.7), 2);
    EXPECT_EQ(IntPart(-2.3), -3);
    EXPECT_EQ(IntPart(-2.0), -2);
}

TEST(NumberRules, SingleText) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},
        {0.5f, ".5"},
        {-0.25f, "-.25"},
        {0.1f, ".1"},               // the float's binary error is not shown
        {1.0f / 3.0f, ".3333333"},  // 7 significant digits
        {2.0f / 3.0f, ".6666667"},
        {123.456f, "123.456"},
        {-5.0f, "-5"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},  // more than 7 digits before the point
        {1e20f, "1E+20"},
        {0.0001f, ".0001"},
        {1.0f / 11.0f, "9.090909E-02"},  // fixed form would need 8 digits
        {1.5e-7f, "1.5E-07"},
        {1e-7f, ".0000001"},
        {-1.5e-10f, "-1.5E-10"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(SngToText(value).toStdString(), text) << value;
}

TEST(NumberRules, DoubleText) {
    const std::pair<double, const char*> cases[] = {
        {0.5, ".5"},
        {-0.25, "-.25"},
        {0.1, ".1"},
        {1.0 / 3.0, ".333333333333333"},
        {1.0 / 11.0, "9.09090909090909E-02"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e100, "1E+100"},
        {-1e-100, "-1E-100"},
        {36526.5, "36526.5"},
        {20033, "20033"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DblToText(value).toStdString(), text) << value;
}

TEST(NumberRules, NumberTextReadsBackWithinItsDigits) {
    for (float v : {0.5f, -0.25f, 1.0f / 3.0f, 1.0f / 11.0f, 1.5e-7f, 12345678.0f, 3.402823e38f, FLT_MIN})
        EXPECT_NEAR(CSng(LeadingNumber(SngToText(v))), v, std::fabs(v) * 5e-7) << v;
    for (double v : {1.0 / 7.0, -2.5e-300, 1.7976931348e308, 36526.75})
        EXPECT_NEAR(LeadingNumber(DblToText(v)), v, std::fabs(v) * 5e-15) << v;
}

TEST(NumberRules, NumberTextIgnoresTheMachineLocale) {
    // The program runs under German locales, where the C library writes and
    // reads a decimal comma.
    const std::string saved = setlocale(LC_NUMERIC, nullptr);
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8") && !setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale installed";
    const std::string sng = SngToText(-0.25f).toStdString();
    const std::string dbl = DblToText(1234.5).toStdString();
    const double read = LeadingNumber("2.5");
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(sng, "-.25");
    EXPECT_EQ(dbl, "1234.5");
    EXPECT_EQ(read, 2.5);
}

TEST(NumberRules, DayNumbers) {
    EXPECT_EQ(DateToDayNumber(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DateToDayNumber(QDate(1899, 12, 31)), 1);
    EXPECT_EQ(DateToDayNumber(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(DateToDayNumber(QDate(2000, 1, 1)), 36526);
    EXPECT_EQ(DateToDayNumber(QDate(1899, 12, 29)), -1);
    EXPECT_EQ(DayNumberToDate(36526), QDate(2000, 1, 1));
    EXPECT_EQ(DayNumberToDate(0), QDate(1899, 12, 30));

    // The fraction is the time of day.
    EXPECT_DOUBLE_EQ(DateTimeToDayNumber(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), 36526.5);
    EXPECT_DOUBLE_EQ(DateTimeToDayNumber(QDateTime(QDate(2000, 1, 1), QTime(6, 0))), 36526.25);
    EXPECT_EQ(DayNumberToDateTime(36526.75), QDateTime(QDate(2000, 1, 1), QTime(18, 0)));
    // Before day 0 the time counts away from zero: -1.25 is 29 December 1899, 6:00.
    EXPECT_DOUBLE_EQ(DateTimeToDayNumber(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(DayNumberToDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));

    const QDateTime t(QDate(2024, 2, 29), QTime(23, 59, 58));
    EXPECT_EQ(DayNumberToDateTime(DateTimeToDayNumber(t)), t);
    EXPECT_EQ(TodayDayNumber(), DateToDayNumber(QDate::currentDate()));
}
