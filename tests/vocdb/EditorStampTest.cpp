// The editor stamp: registering the user in the author category once, and the
// quoted short names in an entry's "Bearbeiter" field.
#include "VocFileFixture.h"

#include "core/text/ValueHelpers.h"
#include "vocdb/EditorStamp.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

namespace {

class EditorStampTest : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        path_ = MakeOpenFile();
        AddEntries(1);
        CloseVocDB(true, CurrentVocFile());
    }
    QStringList AuthorRows() {
        QStringList rows;
        DbDatabase db = DbOpenDatabase(path_, false, true);
        DbRecordset rs = db.OpenRecordset("SELECT Bearbeiter, Alias FROM Bearbeiter ORDER BY Nr");
        for (; !rs.Eof(); rs.MoveNext()) rows << NullToStr(rs.Value(0)) + "|" + NullToStr(rs.Value(1));
        db.Close();
        return rows;
    }
    QString path_;
};

TEST_F(EditorStampTest, RegisterEditorAddsTheCategoryAndOneRowPerUser) {
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path_, false, CurrentSelection()),
              kOpenOk);  // the editor's read-only connection
    RegisterEditor(file_, CurrentSelection(), "Anna Muster", "AM");
    EXPECT_EQ(CurrentVocFile().Result, kOpenOk);
    EXPECT_EQ(CurrentVocFile().Mode, 0);
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());
    RegisterEditor(file_, CurrentSelection(), "Anna Muster", "AM");
    RegisterEditor(file_, CurrentSelection(), "Bert", "B");
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(AuthorRows(), (QStringList{"Anna Muster|\"AM\"", "Bert|\"B\""}));

    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path_, false, CurrentSelection()), kOpenOk);
    EXPECT_EQ(GetFieldType(CurrentVocFile().Db, "Bearbeiter"), kKindKeyword);
    EXPECT_TRUE(CurrentVocFile().Opts().Str(Opt_FiChapter).contains("{Voc.[Bearbeiter]}")) << "personal lists extended";
}

TEST_F(EditorStampTest, RegisterEditorOnAWriteProtectedFileDoesNothing) {
    QFile::setPermissions(path_, QFile::ReadOwner);
    DialogSeam::QueueButton(vbOK);
    RegisterEditor(file_, CurrentSelection(), "Anna", "AM");
    EXPECT_EQ(CurrentVocFile().Result, kOpenWriteRefused);
    EXPECT_EQ(TakeShown().size(), 1);
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());
    EXPECT_FALSE(gWorkspaceOpen);
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path_, false, CurrentSelection()), kOpenOk);
    EXPECT_FALSE(TableExists("Bearbeiter", CurrentVocFile().Db));
}

TEST_F(EditorStampTest, StampEditorListsEachAliasOnce) {
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path_, false, CurrentSelection()), kOpenOk);
    RegisterEditor(file_, CurrentSelection(), "Anna", "AM");
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path_, true, CurrentSelection()), kOpenOk);
    DbRecordset rs = CurrentVocFile().Db.OpenTable("Voc");
    struct Step {
        const char* alias;
        const char* field;
    };
    for (const Step& s :
         {Step{"AM", "\"AM\""}, Step{"AM", "\"AM\""}, Step{"B", "\"AM\", \"B\""}, Step{"AM", "\"AM\", \"B\""}}) {
        rs.Edit();
        StampEditor(rs, s.alias);
        rs.Update();
        EXPECT_EQ(NullToStr(rs.Value("Bearbeiter")), s.field) << s.alias;
    }
    // Without a row in edit the change is refused quietly.
    StampEditor(rs, "C");
    EXPECT_EQ(NullToStr(rs.Value("Bearbeiter")), "\"AM\", \"B\"");
    rs.Close();
}

}  // namespace
