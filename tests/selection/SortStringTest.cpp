// Sort strings: keys, directions and kinds read against a real vocabulary file,
// the description in one or several lines, and strings that the program never
// writes (no "]", a "]" before the "[", names that are no column).
#include "vocdb/FieldNames.h"
#include "vocdb/SortKeyKind.h"
#include "vocdb/SortString.h"
#include "vocdb/VocFileFixture.h"

#include <vector>

namespace {

struct Key {
    QString name;
    bool desc;
    int16_t kind;
};

std::vector<Key> Keys(const SortOrder& order) {
    std::vector<Key> out;
    for (int i = 1; i <= order.Count; ++i) out.push_back({order.Keys[i].Name, order.Keys[i].Desc, order.Keys[i].Kind});
    return out;
}

bool operator==(const Key& a, const Key& b) { return a.name == b.name && a.desc == b.desc && a.kind == b.kind; }

void PrintTo(const Key& k, std::ostream* os) {
    *os << "{" << k.name.toStdString() << ", " << (k.desc ? "DESC" : "ASC") << ", " << k.kind << "}";
}

class SortStringTest : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
        NewTable(CurrentVocFile(), QStringLiteral("Wortart"), kKindLink, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Lektion"), kKindNumber, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Notiz"), kKindKeyword, 1, 1, false);
    }
};

TEST_F(SortStringTest, ReadsKeysDirectionsKindsAndDescription) {
    struct Case {
        const char* sort;
        std::vector<Key> keys;
        const char* caption;
    };
    const Case cases[] = {
        {"", {}, "(Keine)"},
        {"{Voc.Nr}", {}, "(Keine)"},
        {"{Voc.[1]}{Voc.[Nr] DESC}", {{"Latein", false, 1}, {"Nr", true, 0}}, "Latein, dann nach Nr (abwärts)"},
        {"{Voc.[1]}{Voc.[2]}{Voc.[Nr]}{Voc.[Edited]}",
         {{"Latein", false, 1}, {"Deutsch", false, 1}, {"Nr", false, 0}},
         "Latein, dann nach Deutsch, dann nach Nr"},
        // " DESC" counts only right behind the "]", exactly so.
        {"{Voc.[2] DESC}", {{"Deutsch", true, 1}}, "Deutsch (abwärts)"},
        {"{Voc.[2]}{ DESC}", {{"Deutsch", false, 1}}, "Deutsch"},
        {"{Voc.[2] desc}", {{"Deutsch", false, 1}}, "Deutsch"},
        {"{Voc.[Filter]}{Voc.[Sort] DESC}{Voc.[Edited] DESC}",
         {{"Filter", false, 2}, {"Sort", true, 4}, {"Edited", true, 3}},
         "Filter, dann nach Sort (abwärts), dann nach Eingabedatum (abwärts)"},
        {"{[Rnd-Var] DESC}{[Rnd-Fix]}{[User-Value]}",
         {{"Rnd-Var", true, -8}, {"Rnd-Fix", false, -9}, {"User-Value", false, -3}},
         "Zufall, wechselnd (abwärts), dann nach Zufall, gleichbleibend, dann nach Wertung"},
        {"{[User-Age]}{[User-LastLearn]}{[User-Book] DESC}",
         {{"User-Age", false, -1}, {"User-LastLearn", false, -2}, {"User-Book", true, -10}},
         "Alter, dann nach Letztes Lerndatum, dann nach Lesezeichen (abwärts)"},
        // Categories: the list table by its name, and the columns of Voc by their kinds.
        {"{Wortart.[Wortart]}{Voc.[Wortart_Nr]}{Voc.[Lektion]}",
         {{"Wortart", false, -6}, {"Wortart_Nr", false, 11}, {"Lektion", false, 12}},
         "Wortart, dann nach Wortart_Nr, dann nach Lektion"},
        {"{Voc.[Notiz]}", {{"Notiz", false, 14}}, "Notiz"},
        // Names of nothing in the file: shown, but of kind -100.
        {"{Voc.[Gelöscht] DESC}", {{"Gelöscht", true, -100}}, "Gelöscht (abwärts)"},
        {"[]", {{"", false, -100}}, ""},
        {"{Voc.[Nr\"; DROP TABLE Voc; --]}", {{"Nr\"; DROP TABLE Voc; --", false, -100}}, "Nr\"; DROP TABLE Voc; --"},
        // A "]" before the next "[" ends the keys.
        {"Voc.]x[Nr]", {}, "(Keine)"},
        {"{Voc.[Nr]]}{Voc.[1]}", {{"Nr", false, 0}}, "Nr"},
        {"{Voc.[Nr}", {}, "(Keine)"},
    };
    for (const Case& c : cases) {
        const SortOrder order = StrToSort(QString::fromUtf8(c.sort), false, CurrentVocFile());
        EXPECT_EQ(Keys(order), c.keys) << c.sort;
        EXPECT_EQ(order.Caption, QString::fromUtf8(c.caption)) << c.sort;
        for (int i = order.Count + 1; i <= kMaxSortKeys; ++i) {
            EXPECT_TRUE(order.Keys[i].Name.isEmpty()) << c.sort;
            EXPECT_FALSE(order.Keys[i].Desc) << c.sort;
            EXPECT_EQ(order.Keys[i].Kind, kSortKindNone) << c.sort;
        }
    }
    EXPECT_TRUE(CurrentVocFile().Db.TableExists(kVocTable));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SortStringTest, MultiLineDescriptionPutsEachFurtherKeyOnANewLine) {
    EXPECT_EQ(StrToSort(QStringLiteral("{Voc.[1]}{[Rnd-Var] DESC}{Voc.[Edited]}"), true, CurrentVocFile()).Caption,
              QString::fromUtf8("Latein, dann nach\r\nZufall, wechselnd (abwärts), dann nach\r\nEingabedatum"));
    EXPECT_EQ(StrToSort(QString(), true, CurrentVocFile()).Caption, QStringLiteral("(Keine)"));
}

TEST_F(SortStringTest, WithoutAnOpenFileOnlyTheSpecialKeysAreKnown) {
    CloseVocDB(true, CurrentVocFile());
    const SortOrder order =
        StrToSort(QStringLiteral("{Voc.[Nr]}{[Rnd-Fix]}{Wortart.[Wortart]}"), false, CurrentVocFile());
    EXPECT_EQ(Keys(order), (std::vector<Key>{{"Nr", false, -100}, {"Rnd-Fix", false, -9}, {"Wortart", false, -100}}));
}

}  // namespace
