// The vocabulary file the dictionary reads from: the learner's open file through
// its own connection (what the learner set is stored before it is read), any other
// file through a connection of its own that leaves how the learner's file is open
// as it was.
#include "dict/DictIndexFixture.h"
#include "dict/DictSearch.h"
#include "dict/DictVocEntry.h"
#include "dict/DictVocFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

namespace {

class DictVocFileTest : public DictIndexFixture {
protected:
    static QString FirstLine(const QString& half) { return EntryLines(half).value(0); }
};

TEST_F(DictVocFileTest, TheLearnersFileIsReadThroughItsOwnConnection) {
    const QString own = MakeDictFile({{"amo"}, {"arbor"}}, QStringLiteral("alt"));
    // set in memory, not yet stored: the dictionary reads the file as stored, so it
    // is stored first
    CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("neu"));
    DictVocFile file(CurrentVocFile(), CurrentSelection(), CurrentSession().User);
    OptTable opts;
    ASSERT_TRUE(file.LoadOptions(own, opts));
    EXPECT_TRUE(file.OwnFile());
    EXPECT_EQ(&file.Db(), &CurrentVocFile().Db);
    EXPECT_EQ(opts.Str(Opt_SecFileId), QStringLiteral("neu"));

    DictResultRec r;
    r.Path = own;
    r.Lang1 = QStringLiteral("Latein");
    r.Lang2 = QStringLiteral("Deutsch");
    r.EntryNr = 2;
    QString halves[2];
    ASSERT_TRUE(file.ReadEntry(r, halves));
    EXPECT_EQ(FirstLine(halves[0]), QStringLiteral("<lin>arbor</lin>"));
}

TEST_F(DictVocFileTest, AnotherFileLeavesTheLearnersFileOpenAsItWas) {
    MakeDictFile({{"amo"}});
    const QString other = MakeFile(QStringLiteral("Caesar.vt2"));
    ASSERT_EQ(CurrentVocFile().Mode, 2);
    DictVocFile file(CurrentVocFile(), CurrentSelection(), CurrentSession().User);
    ASSERT_TRUE(file.Open(other));
    EXPECT_FALSE(file.OwnFile());
    EXPECT_NE(&file.Db(), &CurrentVocFile().Db);
    EXPECT_TRUE(file.Db().IsOpen());
    EXPECT_EQ(CurrentVocFile().Mode, 2);
    EXPECT_TRUE(CurrentVocFile().Db.IsOpen());
    DictResultRec r;
    r.Path = other;
    r.EntryNr = 1;
    QString halves[2];
    EXPECT_FALSE(file.ReadEntry(r, halves));  // the new file holds no entry
    file.Close();
    EXPECT_FALSE(file.Db().IsOpen());
    EXPECT_TRUE(CurrentVocFile().Db.IsOpen());
}

}  // namespace
