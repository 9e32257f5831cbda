// The tutor characters: the built-in tables, the clauses and the expansion of remarks.
#include "tutorium/TutRecord.h"
#include "tutorium/TutorCharacters.h"
#include "tutorium/TutorTextTable.h"
#include "support/TestTutorium.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class TutCharactersTest : public testing::Test {
protected:
    void SetUp() override { LoadCharacter(*course); }
    TestTutorium course;  // an empty course, put back after the test
    void Set(const char* code, float v) { values[size_t(TutCodeNo(QString::fromUtf8(code)))] = v; }
    TutCodeValueTable values{};  // the code values the clauses and placeholders read
    const TutorCharacterTable& table = TutorCharacters();
};

TEST_F(TutCharactersTest, TheTablesHold22CharactersAnd117Texts) {
    EXPECT_EQ(table.CharacterCount, 22);
    EXPECT_EQ(table.TextCount, 117);
    EXPECT_EQ(course->Rec.TraitCount, 22);
    EXPECT_EQ(table.Characters[1].Name, QStringLiteral("aggressiv"));
    EXPECT_EQ(table.Characters[10].Name, QStringLiteral("förmlich"));
    EXPECT_EQ(table.Characters[10].FirstText, 66);
    EXPECT_EQ(table.Characters[10].LastText, 72);
    EXPECT_EQ(table.Characters[22].Name, QStringLiteral("zynisch"));
    EXPECT_EQ(table.Characters[22].FirstText, 117);
    // Texts without clauses, the double texts joined by one blank, the single clause of 43.
    for (int t : {66, 67, 78, 95, 96, 110, 115}) EXPECT_FALSE(table.Texts[size_t(t)].startsWith('{')) << t;
    EXPECT_TRUE(table.Texts[32].contains(QStringLiteral("qualifiziert: So wie Du")));
    EXPECT_TRUE(table.Texts[43].startsWith(QStringLiteral("{HD > ND} ")));
    EXPECT_FALSE(table.Texts[43].startsWith(QStringLiteral("{HD > ND} {")));
    // The formal character speaks with "Sie", every other with "Du".
    int rvParts = 0;
    for (int t = 1; t <= 117; ++t) {
        const QString& text = table.Texts[size_t(t)];
        if (text.contains(QStringLiteral("[{RV"))) ++rvParts;
        if (t >= 66 && t <= 72) {
            EXPECT_FALSE(text.contains(QStringLiteral(" Du ")) || text.contains(QStringLiteral(" Dich"))) << t;
        }
    }
    EXPECT_EQ(rvParts, 2);  // text 28 and the one of the other texts
}

// Every name and remark of the built-in table carries a localisation marker of its
// own; the loaded names and texts show none of them.
TEST_F(TutCharactersTest, NamesAndRemarksCarryTheirOwnMarkers) {
    const QRegularExpression marker(QStringLiteral("§[a-z]{2}[0-9A-F]{4}§$"));
    QSet<QString> markers, names;
    int remarks = 0;
    for (const TutorTextRow& row : TutorTextTable()) {
        for (const char* text : {row.Character, row.Remark, row.Remark2}) {
            if (!text) continue;
            const QString t = QString::fromUtf8(text);
            const QRegularExpressionMatch m = marker.match(t);
            ASSERT_TRUE(m.hasMatch()) << text;
            if (text == row.Character) names.insert(m.captured());
            else {
                ++remarks;
                EXPECT_FALSE(markers.contains(m.captured())) << text;
                markers.insert(m.captured());
            }
        }
    }
    EXPECT_EQ(names.size(), 22);
    EXPECT_EQ(remarks, 120);  // 117 texts, three of them in two parts
    for (const QString& n : names) EXPECT_FALSE(markers.contains(n)) << n.toStdString();
    for (int i = 1; i <= table.CharacterCount; ++i)
        EXPECT_FALSE(table.Characters[size_t(i)].Name.contains(QChar(0xA7)));
    for (int t = 1; t <= table.TextCount; ++t) EXPECT_FALSE(table.Texts[size_t(t)].contains(QChar(0xA7))) << t;
}

TEST_F(TutCharactersTest, ClausesCompareRoundedWholeNumbers) {
    struct Case {
        float hl, nd, hd;
        const char* clause;
        bool holds;
    };
    const Case cases[] = {
        {20.5f, 0, 0, "HL > 20", false},  // 20.5 rounds to 20
        {21.5f, 0, 0, "HL > 20", true},   // 21.5 rounds to 22
        {5, 0, 0, "HL = 05", true},          {0, 0, 0, "HL = 0", true},
        {-3, 0, 0, "HL = -3", true},         {-3, 0, 0, "HL < 0", true},
        {0, 45000, 45001, "HD > ND", true},  {0, 45000, 45000, "HD <> ND", false},
        {0, 45000, 45001, "HD <> ND", true}, {0, 45000, 45000, "HD => ND", true},
        {0, 45000, 45000, "HD >= ND", true}, {0, 45000, 44999, "HD >= ND", false},
        {0, 45000, 44999, "HD <= ND", true}, {0, 0, 0, "XY = 0", true},  // no code: SD
    };
    for (const Case& c : cases) {
        Set("HL", c.hl);
        Set("ND", c.nd);
        Set("HD", c.hd);
        EXPECT_EQ(TestTutCond(values, QString::fromUtf8(c.clause), TutCodeList), c.holds) << c.clause << " HL " << c.hl;
    }
    EXPECT_EQ(TutCodeNo(QStringLiteral("ÜT")), 17);
    EXPECT_EQ(TutCodeNo(QStringLiteral("DU")), 27);
    EXPECT_EQ(TutCodeNo(QStringLiteral("XY")), 0);
}

TEST_F(TutCharactersTest, RemarksExpandPlaceholdersThenConditionalParts) {
    Set("ZD", 45000);  // 15.03.2023
    Set("ST", 2);
    QString remark;
    ASSERT_TRUE(
        TutTextQualifies(values,
                         QStringLiteral("Da bist Du also wieder, [NA]. Ich habe seit dem [ZD] vergeblich auf Dich "
                                        "gewartet - [ST] [{ST > 1} Tage|Tag]!"),
                         remark));
    EXPECT_EQ(ExpandTutRemark(values, remark, QStringLiteral(" Anna "), QString()),
              QStringLiteral(
                  "Da bist Du also wieder, Anna. Ich habe seit dem 15.03.2023 vergeblich auf Dich gewartet - 2 Tage!"));
    Set("ST", 1);
    EXPECT_TRUE(
        ExpandTutRemark(values, remark, QStringLiteral("Anna"), QString()).endsWith(QStringLiteral("- 1 Tag!")));

    // Text 60 for RT 1 and 3.
    QString t60;
    Set("HD", 45010);
    Set("ND", 45000);
    Set("ZP", 10);
    Set("ZL", 20);
    ASSERT_TRUE(TutTextQualifies(values, table.Texts[60], t60));
    Set("RT", 1);
    EXPECT_TRUE(
        ExpandTutRemark(values, t60, "A", "B").endsWith(QStringLiteral("schon gestern viel weiter sein müssen!")));
    Set("RT", 3);
    EXPECT_TRUE(
        ExpandTutRemark(values, t60, "A", "B").endsWith(QStringLiteral("schon vor 3 Tagen viel weiter sein müssen!")));

    // NA of the anonymous learner; a part without "|" disappears; broken parts stay as text.
    EXPECT_EQ(
        ExpandTutRemark(values, QStringLiteral("[NA], nun streng Dich mal an!"), QStringLiteral("anonym"), QString()),
        QStringLiteral("Anwender, nun streng Dich mal an!"));
    Set("HL", 20.5f);
    EXPECT_EQ(ExpandTutRemark(values, QStringLiteral("a[{HL > 20} b] c [HL]"), "", ""), QStringLiteral("a c 20.5"));
    EXPECT_EQ(ExpandTutRemark(values, QStringLiteral("[NA]!"), QStringLiteral("x[{ [NA] y"), QString()),
              QStringLiteral("x[{ [NA] y!"));
    EXPECT_EQ(
        ExpandTutRemark(values, QStringLiteral("[TU] [NA]"), QStringLiteral("[{HL > 1} a]"), QStringLiteral("L[{.vt2")),
        QStringLiteral("L"));  // the name's "[{" reaches the next "}" and "]": a false clause
}

TEST_F(TutCharactersTest, EveryTextExpandsCompletelyForATableOfFigures) {
    const float figures[][3] = {{45000, 45010, 1}, {45010, 45010, 3}, {45020, 45010, 1}, {45020, 45010, 12}};
    for (const auto& f : figures) {
        values.fill(0);
        Set("SD", 44990);
        Set("ED", 45100);
        Set("HD", f[0]);
        Set("ND", f[1]);
        Set("RD", 45005);
        Set("ZD", 45001);
        for (const char* c : {"ST", "RT", "NT", "ÜT", "RV", "HV", "HT"}) Set(c, f[2]);
        Set("HL", 33.5f);
        Set("HP", 40);
        for (int t = 1; t <= 117; ++t) {
            // The remark after the clauses, whether they hold or not.
            QString remark = table.Texts[size_t(t)];
            while (remark.startsWith('{')) remark = remark.mid(remark.indexOf('}') + 2);
            const QString text = ExpandTutRemark(values, remark, QStringLiteral("Anna"), QStringLiteral("Cicero.vt2"));
            EXPECT_FALSE(text.contains('[') || text.contains('{') || text.contains(']') || text.contains('|'))
                << t << ": " << text.toStdString();
        }
    }
}

}  // namespace
