#include "core/settings/TemplateTable.h"

#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Shows character 129 as "|" so that item lists read in a failure message.
std::string Show(const QString& list) {
    QString s = list;
    s.replace(Chr(129), QChar('|'));
    return s.toStdString();
}

class TemplateTable : public testing::Test {
protected:
    TestSession session_;
    // The table the test loads into, with the signed-in user's switched-off names.
    TemplateSet templates_;
    void SetUp() override { session_.User() = gUserTemplate; }
    void Load(bool useUserCopy) { LoadTemplates(templates_, session_.User().HiddenTemplates, useUserCopy); }

    // Writes Template.dat into the program's settings folder.
    void WriteTemplates(const QList<QStringList>& rows) {
        SeqWriter out;
        out.Open(Program().Paths.Def + "Template.dat");
        out.Header();
        out.Int(int32_t(rows.size()));
        out.EndRecord();
        for (const QStringList& r : rows) {
            out.Str(EncodeDatText(r[0]));
            out.Int(r[1].toInt());
            out.Int(r[2].toInt());
            out.EndRecord();
            out.Str(EncodeDatText(r[3]));
            out.Int(r[4].toInt());
            out.Str(EncodeDatText(r[5]));
            out.Str(EncodeDatText(r[6]));
            out.EndRecord();
        }
        out.Close();
    }

    TempProgramFolder prg;
};

}  // namespace

TEST(MakeCharList, ItemsStandBetweenMarks) {
    struct Case {
        QString text;
        QString expected;  // "|" stands for character 129
    };
    const Case cases[] = {
        {"Haus, Hof", "|Haus||Hof||"},
        {",x", "||x||"},
        {"", "|||"},
        {"a, b", "|a||b||"},
        {"  a  ,,b", "|a|||b||"},  // an empty item between two commas adds only one mark
        {"x,", "|x||||"},
    };
    for (const Case& c : cases) {
        QString expected = c.expected;
        expected.replace(QChar('|'), Chr(129));
        EXPECT_EQ(MakeCharList(c.text), expected) << c.text.toStdString() << " gave " << Show(MakeCharList(c.text));
    }
}

TEST_F(TemplateTable, ShippedFileLoadsWithoutMessage) {
    Load(false);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(templates_.Count, 0);
}

TEST_F(TemplateTable, MissingFileGivesAnEmptyTableSilently) {
    templates_.Count = 3;
    QFile::remove(Program().Paths.Def + "Template.dat");
    Load(true);
    EXPECT_EQ(templates_.Count, 0);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(TemplateTable, TemplatesAreReadAndPrepared) {
    WriteTemplates({
        {"Nomen", "-1", "0", "Haus, Hof", "3", "der,die", "Rest \"quoted\""},
        {"Verben", "0", "1", "", "-7", "", ""},
        {"Adjektive", "0", "0", "gut", "0", "", ""},
    });
    // The user has switched the verbs off (the names are compared in lower case).
    session_.User().HiddenTemplates = Chr(129) + QString("VERBEN") + Chr(129);
    Load(false);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ASSERT_EQ(templates_.Count, 3);
    const TemplateRec& t = templates_.Rows[1];
    EXPECT_EQ(t.Name, "Nomen");
    EXPECT_TRUE(t.Flag1);
    EXPECT_FALSE(t.Flag2);
    EXPECT_EQ(t.Number, 3);
    EXPECT_EQ(t.Text3, "Rest \"quoted\"");
    EXPECT_EQ(Show(t.List1), "|haus||hof||");
    EXPECT_EQ(Show(t.List2), "|der||die||");
    EXPECT_TRUE(t.Selected);
    EXPECT_FALSE(templates_.Rows[2].Selected);
    EXPECT_TRUE(templates_.Rows[2].Flag2);
    EXPECT_EQ(templates_.Rows[2].Number, -7);
    EXPECT_TRUE(templates_.Rows[3].Selected);
}

TEST_F(TemplateTable, UsersCopyIsReadWhenAsked) {
    WriteTemplates({{"Programm", "0", "0", "", "0", "", ""}});
    session_.User().ShortName = "anna";
    SetUserFolders(session_.User());
    prg.write("Anwender/anna/Data/Def/Template.dat", "20000,20033\r\n1\r\n\"Eigene\",0,0,\"\",0,\"\",\"\"\r\n");
    Load(true);
    ASSERT_EQ(templates_.Count, 1);
    EXPECT_EQ(templates_.Rows[1].Name, "Eigene");
    Load(false);
    EXPECT_EQ(templates_.Rows[1].Name, "Programm");
}

TEST_F(TemplateTable, BrokenFilesAreReported) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int32_t count;  // templates_.Count afterwards
    };
    const Case cases[] = {
        {"truncated", "20000,20033\r\n2\r\n\"Nomen\",0,0,\"a,b\",0,\"\",\"\"\r\n\"Verben\",0\r\n", 0},
        {"count beyond the file", "20000,20033\r\n2000000000\r\n", 0},
        {"negative count", "20000,20033\r\n-1\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        templates_.Count = 1;
        templates_.Rows[1].Name = "Vorher";  // nothing of a broken file mixes with what was loaded before
        prg.write("Data/Def/Template.dat", c.bytes);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        Load(false);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown().first().text.contains("[Routine modMain.LoadTemplates]"));
        EXPECT_TRUE(DialogSeam::Shown().first().text.contains(Program().Paths.Def + "Template.dat"));
        EXPECT_EQ(templates_.Count, c.count);
        EXPECT_LT(templates_.Rows.size(), size_t(1000));  // nothing allocated for a refused count
    }
}
