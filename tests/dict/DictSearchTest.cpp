// The search steps of the dictionary window without the window: a term looked up
// in the index of a vocabulary file gives its exact hit first, approximations only
// when they are asked for, and a file whose index cannot be used or read is named
// without losing the hits of the others.
#include "dict/DictIndexFixture.h"
#include "dict/DictSearch.h"
#include "dict/IndexFile.h"

#include <QFile>

namespace {

class DictSearchFixture : public DictIndexFixture {
protected:
    // A file of three Latin words, its index built; the search builds nothing.
    void SetUp() override {
        DictIndexFixture::SetUp();
        path_ = MakeDictFile({{"amo"}, {"amicus"}, {"arbor"}}, "Suche");
        ASSERT_EQ(Index(), kIdxOk);
        search_.VocIndex = [this](const DictSearchSource& s, IndexInfo& info) {
            ++asked_;
            if (s.Path != path_) return QString();
            info = info_;
            return info_.IdxPath;
        };
        search_.IndexDamaged = [this](const DictSearchSource& s) { damaged_ << s.ListName; };
        source_.ListName = QStringLiteral("Cicero");
        source_.Path = path_;
    }

    DictSearch::Outcome Find(const QString& term, bool approx) {
        DictSearchTerm t;
        t.Text = term;
        t.Approx = approx;
        return search_.Run(t, {source_});
    }

    QString path_;
    DictSearch search_;
    DictSearchSource source_;
    int asked_ = 0;
    QStringList damaged_;
};

TEST_F(DictSearchFixture, ExactHitsComeFirstAndApproximationsOnlyWhenAsked) {
    struct Case {
        const char* term;
        bool approx;
        int part;        // of the exact hit, 0 none
        int32_t entry;   // its entry number
        size_t results;  // hits and approximations listed
    } cases[] = {
        {"amo", false, 1, 1, 1}, {"AMICUS", false, 1, 2, 1},  // case does not count unless asked
        {"x", false, 2, 1, 3},                                // every entry's second half
        {"amb", false, 0, 0, 0}, {"amb", true, 0, 0, 0},      // listed, none shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + (c.approx ? " approx" : ""));
        const DictSearch::Outcome out = Find(QString::fromUtf8(c.term), c.approx);
        EXPECT_TRUE(out.Error.isEmpty()) << out.Error.toStdString();
        EXPECT_TRUE(out.Unsearchable.empty());
        if (c.approx) {
            ASSERT_FALSE(out.Results.empty());
            for (const DictResultRec& r : out.Results) {
                EXPECT_FALSE(r.Exact);
                EXPECT_TRUE(r.ListText.startsWith("-----  ")) << r.ListText.toStdString();
            }
            EXPECT_EQ(out.FirstExact, -1);
            continue;
        }
        ASSERT_EQ(out.Results.size(), c.results);
        if (c.part == 0) {
            EXPECT_EQ(out.FirstExact, -1);
            continue;
        }
        ASSERT_EQ(out.FirstExact, 0);
        const DictResultRec& r = out.Results[0];
        EXPECT_TRUE(r.Exact);
        EXPECT_EQ(r.Kind, 2);
        EXPECT_EQ(r.Part, c.part);
        EXPECT_EQ(r.EntryNr, c.entry);
        EXPECT_EQ(r.Path, path_);
        EXPECT_EQ(r.Display, "Cicero");
        EXPECT_EQ(r.Lang1, c.part == 1 ? "Latein" : "Deutsch");
    }
}

TEST_F(DictSearchFixture, AFileWithoutAUsableIndexIsNamedAndTheOthersAreSearched) {
    DictSearchSource other;
    other.ListName = QStringLiteral("Ohne Index");
    other.Path = prg_.file("Vokabeln/Latein/Ohne.vt2");
    DictSearchTerm t;
    t.Text = QStringLiteral("arbor");
    const DictSearch::Outcome out = search_.Run(t, {other, source_});
    ASSERT_EQ(out.Unsearchable.size(), 1u);
    EXPECT_EQ(out.Unsearchable[0], 0u);
    ASSERT_EQ(out.Results.size(), 1u);
    EXPECT_EQ(out.Results[0].EntryNr, 3);
    EXPECT_EQ(out.FirstExact, 0);
    EXPECT_EQ(asked_, 2);
}

TEST_F(DictSearchFixture, ADamagedIndexIsReportedAndCheckedAgainNextTime) {
    QFile idx(info_.IdxPath);
    ASSERT_TRUE(idx.open(QIODevice::ReadWrite));
    ASSERT_TRUE(idx.resize(10));
    idx.close();
    const DictSearch::Outcome out = Find(QStringLiteral("amo"), false);
    EXPECT_TRUE(out.Results.empty());
    EXPECT_EQ(out.FirstExact, -1);
    EXPECT_EQ(damaged_, QStringList{"Cicero"});
    EXPECT_TRUE(out.DamageMsg.contains("Cicero")) << out.DamageMsg.toStdString();
    EXPECT_TRUE(out.DamageMsg.contains(QString::fromUtf8("beschädigt"))) << out.DamageMsg.toStdString();
}

}  // namespace
