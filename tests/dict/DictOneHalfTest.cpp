// The search with both search fields in use: a term of the folder's language (from
// the field in the folder's font) is looked for only in the half of that language,
// a term of the plain field only in the other half; a dictionary is searched only
// when its first language is the term's.
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "dict/DictIndexFixture.h"
#include "dict/DictSearch.h"

#include <set>

namespace {

class DictOneHalfTest : public DictIndexFixture {
protected:
    void SetUp() override {
        DictIndexFixture::SetUp();
        langs_.emplace([](ProgramData& d) {
            LangInfoTable& l = d.Tables.Langs;
            l.Rows.assign(3, LangInfoRec());
            l.Rows[1].Names = QStringLiteral("/deutsch/");
            l.Rows[2].Names = QStringLiteral("/latein/latin/");
            l.Count = 2;
        });
        // "x" is the first half of entry 2 and the second half of every entry.
        path_ = MakeDictFile({{"amo"}, {"x"}}, "Halbe");
        ASSERT_EQ(Index(), kIdxOk);
        search_.LangFolder = QStringLiteral("Latein");
        search_.FolderLangIndex = 2;
        search_.VocIndex = [this](const DictSearchSource&, IndexInfo& info) {
            info = info_;
            return info_.IdxPath;
        };
    }
    void TearDown() override {
        langs_.reset();
        DictIndexFixture::TearDown();
    }

    std::optional<ProgramDataScope> langs_;  // German and Latin
    QString path_;
    DictSearch search_;
};

TEST_F(DictOneHalfTest, PartFilterSearchesOnlyTheHalfOfTheTermsLanguage) {
    struct Case {
        bool twoFields, folderTerm, dictionary;
        const char *lang1, *lang2;
        int expected;  // -1 left out, 0 both halves, 1 or 2 that half
    } cases[] = {
        {false, true, false, "Latein", "Deutsch", 0},  // one field: both halves
        {true, true, false, "Latein", "Deutsch", 1},   // the folder's term in the folder's half
        {true, false, false, "Latein", "Deutsch", 2},  // the plain term in the other one
        {true, true, false, "Deutsch", "Latin", 2},    {true, false, false, "Deutsch", "Latin", 1},
        {true, true, false, "Latein", "Latein", 0},     // no half of another language
        {true, true, false, "Englisch", "Deutsch", 0},  // no half of the folder's language
        {true, true, true, "Latein", "Deutsch", 0},     // a dictionary from the term's language
        {true, false, true, "Latein", "Deutsch", -1},   // ... and one into it
        {true, true, true, "Deutsch", "Latein", -1},   {true, false, true, "Deutsch", "Latein", 0},
        {false, false, true, "Deutsch", "Latein", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lang1 << "/" << c.lang2 << " two " << c.twoFields << " folder "
                                        << c.folderTerm << " dictionary " << c.dictionary);
        DictSearchTerm t;
        t.TwoFields = c.twoFields;
        EXPECT_EQ(search_.PartFilter(t, c.folderTerm, c.lang1, c.lang2, c.dictionary), c.expected);
    }
    // A folder without a language of the table searches both halves.
    DictSearch noLanguage = search_;
    noLanguage.FolderLangIndex = 0;
    DictSearchTerm t;
    t.TwoFields = true;
    EXPECT_EQ(noLanguage.PartFilter(t, true, "Latein", "Deutsch", false), 0);
}

TEST_F(DictOneHalfTest, BothFieldsInUseFindTheTermInOneHalfOnly) {
    struct Case {
        bool twoFields, fromFolderField;
        std::set<int> parts;  // the halves with a hit
    } cases[] = {
        {false, false, {1, 2}},
        {true, true, {1}},   // the Latin field: the Latin half
        {true, false, {2}},  // the plain field: the German half
    };
    DictSearchSource source;
    source.ListName = QStringLiteral("Halbe");
    source.Path = path_;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "two " << c.twoFields << " folder field " << c.fromFolderField);
        DictSearchTerm t;
        t.Text = QStringLiteral("x");
        t.TwoFields = c.twoFields;
        t.FromFolderField = c.fromFolderField;
        const DictSearch::Outcome out = search_.Run(t, {source});
        ASSERT_TRUE(out.Error.isEmpty()) << out.Error.toStdString();
        std::set<int> parts;
        for (const DictResultRec& r : out.Results)
            if (r.Exact) parts.insert(r.Part);
        EXPECT_EQ(parts, c.parts);
    }
}

}  // namespace
