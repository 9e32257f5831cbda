#include "EditorFileFixture.h"

#include "editor/Duplicates.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"

#include <random>

class DuplicatesTest : public EditorFileFixture {};

TEST(DuplicatesNetwork, ComparisonCountsAndOrder) {
    struct Case {
        int32_t n;
        int64_t count;
    } cases[] = {{2, 1}, {4, 7}, {9, 52}, {100, 2122}, {1000, 45857}};
    for (const Case& c : cases) {
        EXPECT_EQ(TwinNetworkCount(c.n), c.count) << c.n;
        std::vector<int32_t> idx(size_t(c.n) + 1);
        std::vector<int> value(size_t(c.n) + 1);
        std::mt19937 rnd(uint32_t(c.n));
        for (int32_t i = 1; i <= c.n; ++i) {
            idx[size_t(i)] = i;
            value[size_t(i)] = int(rnd() % 50);
        }
        int64_t made = 0;
        TwinSortNetwork(
            idx,
            [&](int32_t a, int32_t b) {
                return value[size_t(a)] < value[size_t(b)] ? -1 : value[size_t(a)] > value[size_t(b)];
            },
            [&](int64_t done) {
                made = done;
                return true;
            });
        EXPECT_EQ(made, c.count);
        for (int32_t i = 1; i < c.n; ++i) EXPECT_LE(value[size_t(idx[size_t(i)])], value[size_t(idx[size_t(i + 1)])]);
    }
}

TEST(DuplicatesKeys, CompareAndNormalise) {
    EXPECT_EQ(CompareTwinKeys(std::nullopt, QString()), 0);
    EXPECT_EQ(CompareTwinKeys(QString(), QStringLiteral("a")), -1);
    EXPECT_EQ(CompareTwinKeys(QStringLiteral("ab"), QStringLiteral("a")), 1);
    EXPECT_EQ(CompareTwinKeys(QStringLiteral("B"), QStringLiteral("a")), -1);  // by character code
    TwinOptions o;
    const QString a = QStringLiteral("<ent>\r\n <wrd>Amicus\r\n </wrd>\r\n <phr>x\r\n </phr><add>i</add></ent>key");
    const QString b = QStringLiteral("<ent>\r\n <wrd>amicus\r\n </wrd>\r\n <phr>y\r\n </phr></ent>key");
    EXPECT_NE(TwinLangValue(ProgramStyles(), a, o), TwinLangValue(ProgramStyles(), b, o));
    o.caseSensitive = false;
    EXPECT_EQ(TwinLangValue(ProgramStyles(), a, o),
              TwinLangValue(ProgramStyles(), b, o));  // sentences and extra information left out
    o.wrd = false;
    o.med = true;
    EXPECT_EQ(TwinLangValue(ProgramStyles(), a, o), QString());  // only media parts, and there are none
}

// With case unticked, words in a glyph font are twins only when they look alike:
// "D" (dalet with dagesh) and "d" (dalet) differ, Greek Θ and θ are one letter; the
// same in the word lines and in the extra information. Code-page text folds by the
// letters of its code page: Hebrew qamats (0xC8) is no capital of tet (0xE8), Greek
// Χ (0xD7) is the capital of χ (0xF7), ά (0xDC) no capital of ό (0xFC).
TEST(DuplicatesKeys, WordsFoldByWhatTheyShow) {
    KeptStyleTable kept;
    UseStyles({{"0", "Arial"}, {"h", "Bwhebb"}, {"g", "Bwgrkl"}, {"c", "Arial"}});
    const struct {
        const char* a;
        const char* b;
        bool twins;
    } cases[] = {
        {"<sty h>'D'br", "<sty h>'d'br", false},  // דָּבָר, דָבָר
        {"<sty h>bAj", "<sty h>baj", false},      // holam vav, alef
        {"<sty g>Qeo,j", "<sty g>qeo,j", true},   // Θεός, θεός
        {"<sty g>lo,goj", "<sty g>lo,goJ", false},
        {"<sty 0>Amicus", "<sty 0>amicus", true},
        {"<sty c-177>\xE3\xC8", "<sty c-177>\xE3\xE8", false},
        {"<sty c-161>\xD7", "<sty c-161>\xF7", true},
        {"<sty c-161>\xDC", "<sty c-161>\xFC", false},
    };
    TwinOptions words;
    words.caseSensitive = false;
    // Only the extra information, whose style is set before it.
    TwinOptions additions = words;
    additions.wrd = false;
    additions.add = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        auto entry = [](const char* line) {
            return QStringLiteral("<ent>\r\n <wrd>") + QString::fromLatin1(line) + QStringLiteral("\r\n </wrd></ent>");
        };
        EXPECT_EQ(
            TwinLangValue(ProgramStyles(), entry(c.a), words) == TwinLangValue(ProgramStyles(), entry(c.b), words),
            c.twins);
        auto extra = [](const char* line) {
            const QString text = QString::fromLatin1(line);
            const qsizetype tag = text.indexOf(QLatin1Char('>'));
            return QStringLiteral("<ent>\r\n <wrd>x") + text.left(tag + 1) + QStringLiteral("<add>") +
                   text.mid(tag + 1) + QStringLiteral("</add>\r\n </wrd></ent>");
        };
        EXPECT_EQ(TwinLangValue(ProgramStyles(), extra(c.a), additions) ==
                      TwinLangValue(ProgramStyles(), extra(c.b), additions),
                  c.twins);
    }
}

TEST_F(DuplicatesTest, ThreeEqualEntriesAreMarkedOthersCleared) {
    std::vector<int32_t> nrs;
    for (const char* w : {"b", "x", "a", "x", "c", "x", "d"})
        nrs.push_back(Add(QString::fromUtf8(w), QString::fromUtf8(w)));
    CurrentVocFile().Db.Execute(QStringLiteral("UPDATE \"Voc\" SET \"Filter\" = 1, \"Sort\" = 7"));
    // A number without a row between them.
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\" WHERE \"Nr\" = ?"), {DbValue(nrs[4])});
    TwinOptions o;
    const TwinRun run = FindTwins(CurrentVocFile().Db, ProgramStyles(), {{QStringLiteral("L1"), 1}}, o, nullptr);
    ASSERT_EQ(run.marks.size(), 3u);
    MarkTwins(CurrentVocFile().Db, run);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\" WHERE \"Filter\" = 1"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\" WHERE \"Filter\" = 0"), 3);
    EXPECT_EQ(Count("SELECT MAX(\"Sort\") - MIN(\"Sort\") FROM \"Voc\" WHERE \"Filter\" = 1"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\" WHERE \"Filter\" = 0 AND \"Sort\" = 7"), 3);
}

TEST_F(DuplicatesTest, MissingNumbersDoNotSplitEmptyKeys) {
    const int32_t a = Add(QString(), QString());
    const int32_t gap = Add(QStringLiteral("g"), QString());
    const int32_t b = Add(QString(), QString());
    Add(QStringLiteral("z"), QString());
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\" WHERE \"Nr\" = ?"), {DbValue(gap)});
    const TwinRun run =
        FindTwins(CurrentVocFile().Db, ProgramStyles(), {{QStringLiteral("L1"), 1}}, TwinOptions(), nullptr);
    ASSERT_EQ(run.marks.size(), 2u);
    EXPECT_TRUE((run.marks[0].first == a && run.marks[1].first == b) ||
                (run.marks[0].first == b && run.marks[1].first == a));
}

TEST_F(DuplicatesTest, StopLeavesVocUnchanged) {
    for (int i = 0; i < 300; ++i) Add(QStringLiteral("same"), QString());
    int calls = 0;
    const TwinRun run = FindTwins(CurrentVocFile().Db, ProgramStyles(), {{QStringLiteral("L1"), 1}}, TwinOptions(),
                                  [&](int stage, int) { return ++calls < 3 && stage == 0; });
    EXPECT_TRUE(run.stopped);
    EXPECT_TRUE(run.marks.empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\" WHERE \"Filter\" IS NOT NULL"), 0);
}
