// Reading the criteria rows: the normal forms written back, the criteria each form
// gives, the date and age rows that rewrite each other, when a read counts as a
// change, a read that fails half-way, and the input hints.
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/Dialogs.h"
#include "selection/CritLanguage.h"
#include "selection/CritTestRows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>

namespace {

using namespace CritTestRows;

class CritLanguage : public testing::Test {
protected:
    void SetUp() override { st = MakeCritPanel(); }

    // Reads the panel with one row set to the text; returns that row's text afterwards.
    QString ReadOne(int16_t row, const QString& text) {
        st = MakeCritPanel();
        st.Row(row).Text = text;
        FilterRead(st);
        return st.Row(row).Text;
    }
    const CritRow& Crit(int32_t i) const { return st.Table.Rows[size_t(i)]; }

    static int32_t Today() { return int32_t(std::floor(TodayDayNumber())); }

    CritState st;
};

TEST_F(CritLanguage, RowsAreWrittenBackInNormalForm) {
    struct Case {
        int16_t row;
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {Value, "=> 5", ">= 5"},
        {Value, "=>5", ">= 5"},
        {Value, ">=5", ">= 5"},
        {Value, "<>5", "<> 5"},
        {Value, "><5", "<> 5"},
        {Value, "==7", "7"},
        {Value, "20-60", "20 - 60"},
        {Value, "> 50, < 20", "> 50, < 20"},
        {Value, "5,,6", "5, , 6"},
        {Value, "5, *", "5, *"},
        {Value, "-5", "- 5"},
        {Value, " <= 80 ", "<= 80"},
        {WortartNr, "3-17", "3 - 17"},
        {Key, "abc", "*"},
        {Book, "ja", "TRUE"},
        {Book, "J", "TRUE"},
        {Book, " Mit ", "TRUE"},
        {Book, "TRUE", "TRUE"},
        {Book, "nicht gesetzt", "FALSE"},
        {Book, "Ohne", "FALSE"},
        {Lang1, "b*", "b*"},
        {Lang1, "'f' - 'gzz", "'f' - 'gzz'"},
        {Lang1, "'f'-'gzz'", "'f' - 'gzz'"},
        {Lang1, "'Haus, Hof'", "'Haus, Hof'"},
        {Lang1, ">'e'", "> 'e'"},
        {Lang1, "=> 'e", ">= 'e'"},
        {Lang1, "a*,b*", "a*, b*"},
        {Lang1, "*,*", "*,*"},
        {WortartName, "'Verb'", "'Verb'"},
        // Rows without criteria keep their text.
        {Value, "*", "*"},
        {Value, " * ", " * "},
        {Lang1, "", ""},
        {Lang1, "   ", "   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadOne(c.row, QString::fromUtf8(c.typed)), QString::fromUtf8(c.written)) << c.typed;
}

TEST_F(CritLanguage, EachFormGivesItsCriteria) {
    struct Want {
        int16_t low, high;
        int32_t num1, num2;
        const char* text1;
        const char* text2;
    };
    struct Case {
        int16_t row;
        const char* typed;
        std::vector<Want> crits;
    };
    const Case cases[] = {
        // The second part of a row is tested on its own: «< 20» bounds only from above.
        {Value, "> 50, < 20", {{4, 0, 50, 0, "", ""}, {0, 4, 0, 20, "", ""}}},
        {Value, "20 - 60", {{3, 3, 20, 60, "", ""}}},
        // «-5» alone is the range from the empty lower value (still 0) to 5.
        {Value, "-5", {{3, 3, 0, 5, "", ""}}},
        // A "*" among number parts tests for equality with the bound the part before left.
        {Value, "5, *", {{2, 0, 5, 0, "", ""}, {2, 0, 5, 0, "", ""}}},
        // The personal values are limited to 0 to 100.
        {Value, "150", {{2, 0, 100, 0, "", ""}}},
        {Book, "ja", {{1, 0, 0, 0, "", ""}}},
        {Book, "nein", {{2, 0, 0, 0, "", ""}}},
        // Numbers are rounded, halves to the even neighbour; text without a number is 0.
        {Key, "2.5", {{2, 0, 2, 0, "", ""}}},
        {Key, "3.5", {{2, 0, 4, 0, "", ""}}},
        {Key, "<> x", {{1, 0, 0, 0, "", ""}}},
        {WortartNr, "3-17", {{3, 3, 3, 17, "", ""}}},
        // Texts: patterns, quoted texts, comparisons and ranges.
        {Lang1, "b*", {{2, 0, 0, 0, "b*", ""}}},
        {Lang1, "'Haus, Hof'", {{2, 0, 0, 0, "Haus, Hof", ""}}},
        {Lang1, "> 'e'", {{4, 0, 0, 0, "e", ""}}},
        {Lang1, "<= 'm'", {{0, 3, 0, 0, "0", "m"}}},
        {Lang1, "'f' - 'gzz", {{3, 3, 0, 0, "f", "gzz"}}},
        {Lang1, "a*,b*", {{2, 0, 0, 0, "a*", ""}, {2, 0, 0, 0, "b*", ""}}},
        {Lang1, "*,*", {{2, 0, 0, 0, "*,*", ""}}},
    };
    for (const Case& c : cases) {
        ReadOne(c.row, QString::fromUtf8(c.typed));
        ASSERT_EQ(st.Table.Count, int32_t(c.crits.size())) << c.typed;
        for (size_t i = 0; i < c.crits.size(); ++i) {
            const CritRow& r = Crit(int32_t(i) + 1);
            const Want& w = c.crits[i];
            EXPECT_EQ(r.LowTest, w.low) << c.typed << " part " << i;
            EXPECT_EQ(r.HighTest, w.high) << c.typed << " part " << i;
            if (r.ValueType == kCritText) {
                EXPECT_EQ(r.Text1, QString::fromUtf8(w.text1)) << c.typed;
                EXPECT_EQ(r.Text2, QString::fromUtf8(w.text2)) << c.typed;
            } else {
                EXPECT_EQ(r.Num1, w.num1) << c.typed;
                EXPECT_EQ(r.Num2, w.num2) << c.typed;
            }
        }
    }
}

TEST_F(CritLanguage, CriteriaNameTheirTableFieldAndType) {
    struct Case {
        int16_t row;
        const char* table;
        const char* field;
        int16_t type;
    };
    const Case cases[] = {
        {Value, "Voc", "*Value*", kCritWhole},
        {Date, "Voc", "*Date*", kCritWhole},
        {Age, "Voc", "*Date*", kCritWhole},
        {Book, "Voc", "*Book*", kCritWhole},
        {Lang1, "Voc", "Latein", kCritText},
        {Edited, "Voc", "Edited", kCritReal},
        {Key, "Voc", "Nr", kCritWhole},
        {WortartNr, "Voc", "Wortart_Nr", kCritWhole},
        {WortartName, "Wortart", "Wortart", kCritText},
        {Lektion, "Voc", "Lektion", kCritReal},
        {Bereich, "Voc", "Bereich", kCritText},
        {Notiz, "Voc", "Notiz", kCritText},
    };
    for (const Case& c : cases) {
        ReadOne(c.row, QStringLiteral("ja"));
        ASSERT_EQ(st.Table.Count, 1) << c.field;
        EXPECT_EQ(Crit(1).TableName, QString::fromUtf8(c.table));
        EXPECT_EQ(Crit(1).FieldName, QString::fromUtf8(c.field));
        EXPECT_EQ(Crit(1).RowKind, st.Row(c.row).Kind);
        EXPECT_EQ(Crit(1).ValueType, c.type) << c.field;
    }
}

TEST_F(CritLanguage, DatesAndRealNumbersAreReadAsTheirKind) {
    double day = 0;
    ASSERT_TRUE(TextToDate(QStringLiteral("23.6.99"), day));
    // «< 23.6.99»: upper test only; the lower "0" is not read as a date.
    ReadOne(Edited, QStringLiteral("< 23.6.99"));
    ASSERT_EQ(st.Table.Count, 1);
    EXPECT_EQ(Crit(1).LowTest, 0);
    EXPECT_EQ(Crit(1).HighTest, 4);
    EXPECT_EQ(Crit(1).Real2, float(day));
    ReadOne(Lektion, QStringLiteral("2.5 - 3"));
    EXPECT_EQ(Crit(1).Real1, 2.5f);
    EXPECT_EQ(Crit(1).Real2, 3.0f);
}

TEST_F(CritLanguage, AgeAndDateRowsRewriteEachOther) {
    const int32_t today = Today();
    // Age «0 - 7»: the date row shows the date 7 days ago, " - ", today; the bounds
    // are those days in last-learn units.
    st.Row(Age).Text = QStringLiteral("0 - 7");
    FilterRead(st);
    EXPECT_EQ(st.Row(Age).Text, QStringLiteral("0 - 7"));
    EXPECT_EQ(st.Row(Date).Text, DateToText(today - 7) + " - " + DateToText(today));
    ASSERT_EQ(st.Table.Count, 1);
    EXPECT_EQ(Crit(1).FieldName, QStringLiteral("*Date*"));
    EXPECT_EQ(Crit(1).LowTest, 3);
    EXPECT_EQ(Crit(1).Num1, (today - 7) * 8640);
    EXPECT_EQ(Crit(1).HighTest, 3);
    EXPECT_EQ(Crit(1).Num2, today * 8640);

    // Age «> 30»: learned before the day 30 days ago.
    st = MakeCritPanel();
    st.Row(Age).Text = QStringLiteral("> 30");
    FilterRead(st);
    EXPECT_EQ(st.Row(Date).Text, "< " + DateToText(today - 30));
    EXPECT_EQ(Crit(1).LowTest, 0);
    EXPECT_EQ(Crit(1).HighTest, 4);
    EXPECT_EQ(Crit(1).Num2, (today - 30) * 8640);

    // Date range: the age row gets the ages, the smaller first.
    st = MakeCritPanel();
    st.Row(Date).Text = QStringLiteral("1.1.98 - 31.12.98");
    FilterRead(st);
    double d1 = 0, d2 = 0;
    TextToDate(QStringLiteral("1.1.98"), d1);
    TextToDate(QStringLiteral("31.12.98"), d2);
    EXPECT_EQ(st.Row(Age).Text, QString::number(today - int32_t(d2)) + " - " + QString::number(today - int32_t(d1)));
    EXPECT_EQ(Crit(1).Num1, int32_t(d1) * 8640);
    EXPECT_EQ(Crit(1).Num2, int32_t(d2) * 8640);

    // Both rows typed: the date row is read, the age row overwritten and not read.
    st = MakeCritPanel();
    st.Row(Date).Text = QStringLiteral("< 1.1.98");
    st.Row(Age).Text = QStringLiteral("5");
    FilterRead(st);
    EXPECT_EQ(st.Table.Count, 1);
    EXPECT_EQ(st.Row(Age).Text, "> " + QString::number(today - int32_t(d1)));

    // Yes and no words leave the twin row alone; "TRUE" means ever learned.
    st = MakeCritPanel();
    st.Row(Date).Text = QStringLiteral("ja");
    FilterRead(st);
    EXPECT_EQ(st.Row(Age).Text, QStringLiteral("*"));
    EXPECT_EQ(Crit(1).LowTest, 1);
    EXPECT_EQ(Crit(1).Num1, 0);
}

TEST_F(CritLanguage, MirrorReversesTheComparison) {
    struct Case {
        const char* cmp;
        const char* expected;
    };
    const Case cases[] = {
        {"-", "B - A"}, {"<>", "<> A"}, {"><", "<> A"}, {"<=", ">= B"}, {"=<", ">= B"}, {">=", "<= A"},
        {"=>", "<= A"}, {">", "< A"},   {">>", "< A"},  {"<", "> B"},   {"<<", "> B"},  {"=", "A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MirrorAgeDate(QString::fromUtf8(c.cmp), QStringLiteral("A"), QStringLiteral("B")),
                  QString::fromUtf8(c.expected))
            << c.cmp;
}

TEST_F(CritLanguage, ChangedTellsWhetherCriteriaOrModeDiffer) {
    // The first read of a criterion is a change; the same rows again are not.
    st.Row(Value).Text = QStringLiteral("> 50");
    EXPECT_TRUE(FilterRead(st));
    EXPECT_FALSE(FilterRead(st));
    // A changed bound, an added part, a removed criterion, another mode.
    st.Row(Value).Text = QStringLiteral("> 60");
    EXPECT_TRUE(FilterRead(st));
    st.Row(Value).Text = QStringLiteral("> 60, < 10");
    EXPECT_TRUE(FilterRead(st));
    EXPECT_FALSE(FilterRead(st));
    st.Row(Value).Text = QStringLiteral("> 60");
    EXPECT_TRUE(FilterRead(st));
    st.BooleMode = 4;
    EXPECT_TRUE(FilterRead(st));
    EXPECT_FALSE(FilterRead(st));
    // The same criterion in another row.
    st.Row(Value).Text = QStringLiteral("*");
    st.Row(Book).Text = QStringLiteral("> 60");
    EXPECT_TRUE(FilterRead(st));
    // Activation forces the next read to count as changed.
    st.PrevCritCount = -1;
    EXPECT_TRUE(FilterRead(st));
    EXPECT_FALSE(FilterRead(st));
    // No criteria after some: a change; then none again: none.
    st.Row(Book).Text = QStringLiteral("*");
    EXPECT_TRUE(FilterRead(st));
    EXPECT_FALSE(FilterRead(st));
}

TEST_F(CritLanguage, TableGrowsByTenAndKeepsOldRowsBehindTheCount) {
    st.Row(Key).Text = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12");
    FilterRead(st);
    EXPECT_EQ(st.Table.Count, 12);
    EXPECT_EQ(st.Table.Capacity(), 22);
    st.Row(Key).Text = QStringLiteral("40");
    FilterRead(st);
    EXPECT_EQ(st.Table.Count, 1);
    EXPECT_EQ(st.Table.Capacity(), 22);
    EXPECT_EQ(Crit(1).Num1, 40);
    EXPECT_EQ(Crit(12).Num1, 12);
}

TEST_F(CritLanguage, AFailedReadIsReportedAndKeepsWhatWasRead) {
    st.Row(Value).Text = QStringLiteral("> 50");
    st.Row(Edited).Text = QStringLiteral("1.1.98,  32.13.99");
    st.Row(Key).Text = QStringLiteral("=>5");
    DialogSeam::QueueButton(vbOK);
    FilterRead(st);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("Fehler beim Lesen des Filters")));
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("modMain.FilterRead")));
    // The rating and the first date are in the table; the failed row and the rows
    // after it keep their texts.
    EXPECT_EQ(st.Table.Count, 2);
    EXPECT_EQ(st.Row(Edited).Text, QStringLiteral("1.1.98,  32.13.99"));
    EXPECT_EQ(st.Row(Key).Text, QStringLiteral("=>5"));
}

TEST_F(CritLanguage, HintsFollowTheRowKind) {
    EXPECT_TRUE(CritHintText(st, Value).contains(QStringLiteral("Wertungsbereich")));
    EXPECT_TRUE(CritHintText(st, Date).contains(QStringLiteral("1.1.98 - 31.12.98")));
    EXPECT_EQ(CritHintText(st, Edited), CritHintText(st, Date));
    EXPECT_TRUE(CritHintText(st, Age).contains(QStringLiteral("seit dem letzten Lernen")));
    EXPECT_TRUE(CritHintText(st, Book).contains(QStringLiteral("gesetzt | nicht gesetzt")));
    EXPECT_TRUE(CritHintText(st, WortartNr).contains(QStringLiteral("3-17")));
    EXPECT_TRUE(CritHintText(st, Key).contains(QStringLiteral("100 - 199")));
    EXPECT_TRUE(CritHintText(st, Lektion).contains(QStringLiteral("'f' - 'gzz'")));
    EXPECT_EQ(CritHintText(st, WortartName), CritHintText(st, Lang1));
    EXPECT_FALSE(CritHintText(st, Lang1).contains(QLatin1Char(0xA7)));  // no marker left
    EXPECT_EQ(CritHintText(st, 0), QStringLiteral(" "));
    EXPECT_EQ(CritHintText(st, st.RowCount() + 1), QStringLiteral(" "));
    QLabel label;
    ShowCritHint(st, Book, &label);
    EXPECT_EQ(label.text(), CritHintText(st, Book));
}

}  // namespace
