// The take-over in the dictionary window, driven by key and mouse events: an entry
// of a vocabulary file used as dictionary is looked up, two of its suggestion lines
// are ticked and taken over into the open file, which plain SQL then reads.
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "dict/DictCatalogue.h"
#include "dict/DictIndexFixture.h"
#include "support/TestShell.h"
#include "support/UserInput.h"
#include "dict/DictOptions.h"
#include "dict/DictTakeOverPanel.h"
#include "dict/frmDict.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "platform/db/DbRecordset.h"
#include "BuildPaths.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <sqlite3.h>

namespace {

class TakeOverWindow : public DictIndexFixture {
protected:
    void SetUp() override {
        DictIndexFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {});
        MakeDictFile({{"amicus"}, {"domus", "aedes"}, {"villa"}}, {}, QStringLiteral("Lexikon Latein-Deutsch.vt2"));
        CloseVocDB(true, CurrentVocFile());
        target_ = MakeFile(QStringLiteral("Ziel.vt2"));
        file_.File.Folder = folder_;
        file_.File.Name = QStringLiteral("Ziel");
        file_.File.LangFolder = QStringLiteral("Latein");
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
        CurrentSession().Opts.SetBool(Opt_DictShowEnterToVoc, false);
        CurrentSession().Opts.SetBool(Opt_DictMeanSent0, true);  // keywords preselected
        CurrentSession().Opts.SetInt(Opt_DictTotal0, 1);         // at most one keyword per half
        CurrentSession().Opts.SetBool(Opt_DictNoTwins, true);    // no entry twice
    }
    void TearDown() override {
        if (frmDict::Exists()) delete &frmDict::Default();
        DictIndexFixture::TearDown();
    }
    static void ClickItem(QListWidget* list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QStringList Ticked(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked) out << list->item(i)->text();
        return out;
    }
    QString target_;
};

// From the main window the file is open read-only: the take-over opens it for
// writing, writes one entry with exactly the ticked lines and opens it read-only again.
TEST_F(TakeOverWindow, TickedLinesBecomeOneEntryOfTheOpenFile) {
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), target_, false, CurrentSelection()), kOpenOk);
    file_.Mode = 1;
    frmDict& w = frmDict::Default();
    w.show();
    DictTakeOverPanel& p = *w.TakeOver;
    EXPECT_TRUE(p.chkShowEnterToVoc->isVisible());
    EXPECT_FALSE(p.cmdEnterToVocHint->isVisible());
    EXPECT_FALSE(p.lstChoice->isVisible());
    QTest::mouseClick(p.chkShowEnterToVoc, Qt::LeftButton);
    ASSERT_TRUE(p.lstChoice->isVisible());
    QApplication::setActiveWindow(&w);
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("domus");
    QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    ASSERT_EQ(w.lstResult->count(), 1) << w.lblMsg->text().toStdString();
    ASSERT_EQ(p.lstChoice->count(), 4);
    EXPECT_EQ(p.lstChoice->item(0)->text(), "domus");
    EXPECT_EQ(p.lstChoice->item(1)->text(), "aedes");
    EXPECT_EQ(p.lstChoice->item(2)->text(), QString(78, u'-'));
    EXPECT_EQ(p.lstChoice->item(3)->text(), "x");
    // Preselected: the first line of each half.
    EXPECT_EQ(Ticked(p.lstChoice), QStringList({"domus", "x"}));
    // The user takes "aedes" instead of "domus".
    ClickItem(p.lstChoice, 0);
    PressKey(Qt::Key_Space);
    ClickItem(p.lstChoice, 1);
    PressKey(Qt::Key_Space);
    EXPECT_EQ(Ticked(p.lstChoice), QStringList({"aedes", "x"}));
    // the main window's status line is shown again with the new count
    struct CountShell : TestShell {
        int32_t shownCount = -1;
        void RefreshStatusLine() override { shownCount = CurrentVocFile().Count; }
    };
    int32_t shownCount = -1;
    {
        CountShell shell;
        QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
        shownCount = shell.shownCount;
    }
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().value(0).text.toStdString();
    EXPECT_TRUE(p.lblChoice->text().contains("Nr. 1")) << p.lblChoice->text().toStdString();
    EXPECT_EQ(CurrentVocFile().Mode, 1);  // read-only again
    EXPECT_EQ(shownCount, 1);

    DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT Nr, Latein, Deutsch, Edited FROM Voc"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Value(1).asText(), "aedes\r\n<ent>\r\n <wrd>\r\n  <lin>aedes</lin>\r\n </wrd>\r\n</ent>");
    EXPECT_EQ(rs.Value(2).asText(), "x\r\n<ent>\r\n <wrd>\r\n  <lin>x</lin>\r\n </wrd>\r\n</ent>");
    EXPECT_FALSE(rs.Value(3).isNull());
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.Close();

    // Taken over again: the twin's number, no second row, and the learner is told.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
    EXPECT_TRUE(p.lblChoice->text().contains("Nr. 1"));
    EXPECT_EQ(CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc")).Value(0).asInteger(), 1);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("bereits vorhanden (Nr. 1)"))
        << DialogSeam::Shown()[0].text.toStdString();
    // nothing ticked in one language: nothing is written, and the learner is told why
    DialogSeam::Clear();
    for (int row : {0, 1, 3})
        if (p.lstChoice->item(row)->checkState() == Qt::Checked) {
            ClickItem(p.lstChoice, row);
            PressKey(Qt::Key_Space);
        }
    ClickItem(p.lstChoice, 0);
    PressKey(Qt::Key_Space);
    EXPECT_EQ(Ticked(p.lstChoice), QStringList({"domus"}));
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
    EXPECT_EQ(CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc")).Value(0).asInteger(), 1);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("mindestens eine Zeile"))
        << DialogSeam::Shown()[0].text.toStdString();
    // a plain SQLite reader, without the program's own collation, still counts the rows
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(target_).constData(), &plain, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(plain, "SELECT count(*) FROM Voc", -1, &st, nullptr), SQLITE_OK)
        << sqlite3_errmsg(plain);
    EXPECT_EQ(sqlite3_step(st), SQLITE_ROW) << sqlite3_errmsg(plain);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    sqlite3_close(plain);
}

// "house" in the shipped English-German dictionary: two of its suggestions ticked
// and taken over into an English-German file.
TEST_F(TakeOverWindow, HouseFromTheEnglishGermanDictionary) {
    const QString dic = QStringLiteral(GLOSSA_BUILT_DIC_DIR);
    QFile::remove(Program().Paths.Cfg + "DicNames.dat");
    ASSERT_TRUE(QFile::copy(dic + "../Cfg/DicNames.dat", Program().Paths.Cfg + "DicNames.dat"));
    ProgramDataScope builtDic([&](ProgramData& d) { d.Paths.Dic = dic; });
    const QString path =
        MakeFile(QStringLiteral("Englisch.vt2"), QStringLiteral("Englisch"), QStringLiteral("Deutsch"));
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    file_.Mode = 2;
    file_.File.Name = QStringLiteral("Englisch");
    CurrentVocFile().File.LangFolder.clear();
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Englisch"));
    CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
    CurrentSession().Opts.SetBool(Opt_DictShowEnterToVoc, true);
    frmDict& w = frmDict::Default();
    w.show();
    DictTakeOverPanel& p = *w.TakeOver;
    QApplication::setActiveWindow(&w);
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("house");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(w.lstResult->count(), 2) << w.lblMsg->text().toStdString();
    ClickItem(w.lstResult, 1);
    QStringList lines;
    for (int i = 0; i < p.lstChoice->count(); ++i) lines << p.lstChoice->item(i)->text();
    ASSERT_EQ(lines, QStringList({"house", QString(39, u'='), "Geschlecht n", "Familie f", "Haus n", "House-Musik f",
                                  "House f [mus.]"}));
    // Preselected: the headword and the first keyword of the first sense.
    EXPECT_EQ(Ticked(p.lstChoice), QStringList({"house", "Geschlecht n"}));
    for (int row : {2, 3, 4}) {
        ClickItem(p.lstChoice, row);
        PressKey(Qt::Key_Space);
    }
    EXPECT_EQ(Ticked(p.lstChoice), QStringList({"house", "Familie f", "Haus n"}));
    QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().value(0).text.toStdString();

    DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT Nr, Englisch, Deutsch, Edited FROM Voc"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Value(1).asText(), "house\r\n<ent>\r\n <wrd>\r\n  <lin>house</lin>\r\n </wrd>\r\n</ent>");
    const QString de = rs.Value(2).asText();
    EXPECT_TRUE(de.startsWith("Familie")) << de.toStdString();
    EXPECT_TRUE(
        de.endsWith("\r\n<ent>\r\n <wrd>"
                    "\r\n  <lin>Familie <sty k>f<add><rig>Familie</rig><puz>Familie</puz></add></lin>"
                    "\r\n  <lin><sep>; </sep>Haus <sty k>n<add><rig>Haus</rig><puz>Haus</puz></add></lin>"
                    "\r\n </wrd>\r\n</ent>"))
        << de.toStdString();
    EXPECT_FALSE(rs.Value(3).isNull());
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
}

TEST_F(TakeOverWindow, WithoutAnOpenFileTheHintStandsInstead) {
    file_.File = OpenFileRec();
    file_.File.LangFolder = QStringLiteral("Latein");
    frmDict& w = frmDict::Default();
    w.show();
    DictTakeOverPanel& p = *w.TakeOver;
    EXPECT_FALSE(p.chkShowEnterToVoc->isVisible());
    EXPECT_FALSE(p.lstChoice->isVisible());
    ASSERT_TRUE(p.cmdEnterToVocHint->isVisible());
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(p.cmdEnterToVocHint, Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Öffnen Sie von dort aus wieder das Wörterbuch."));
}

}  // namespace
