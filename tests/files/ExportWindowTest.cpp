// The export window driven by real key and mouse events, offscreen.
#include "FileInfoFixture.h"

#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "files/NewVocFile.h"
#include "files/frmExportDB.h"
#include "platform/db/DbEngine.h"
#include "support/TestSession.h"
#include "vocdb/LoadFile.h"
#include "render/styles/Styles.h"
#include "vocdb/SelectionGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

class ExportWindow : public FileInfoFixture {
protected:
    TestSession session_;
    void SetUp() override {
        FileInfoFixture::SetUp();
        session_.User().ShortName = QStringLiteral("anna");
        SetUserFolders(session_.User());
        folder_ = Program().Paths.Voc + "Latein/";
        for (const char* name : {"Quelle", "Ziel", "Anders"}) Make(name);
        // The shipped first values of the window's choices.
        for (int32_t key : {Opt_ExpNoDoubleCat, Opt_ExpNoDoubleVoc, Opt_ExpResults})
            CurrentSession().Opts.SetBool(key, true);
        CurrentSession().Opts.SetInt(Opt_ExpStyle, 2);
        file_.File.LangFolder = "Latein";
        LoadFile(folder_, "Quelle.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles());
        ASSERT_EQ(CurrentVocFile().File.Name, "Quelle");
    }
    void TearDown() override {
        if (frmExportDB::Exists()) delete &frmExportDB::Default();
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        FileInfoFixture::TearDown();
    }
    void Make(const QString& name) {
        NewFileRequest r{folder_, name + ".vt2", "Latein", false, "Latein", "Deutsch", {}};
        ASSERT_TRUE(
            CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r, [] {}));
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        DbDatabase db = DbOpenDatabase(folder_ + r.FileName, true, false);
        db.Execute("INSERT INTO Voc (Latein, Deutsch) VALUES ('rosa', 'Rose'), ('amicus', 'Freund')");
        db.Close();
    }
    frmExportDB& Show() {
        frmExportDB& f = frmExportDB::Default();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    QString folder_;
};

TEST_F(ExportWindow, TargetListStartButtonAndNameBox) {
    frmExportDB& f = Show();
    EXPECT_EQ(f.tabExport->currentIndex(), 1);
    // The open file is never a target.
    QStringList rows;
    for (int r = 0; r < f.lstVFile->count(); ++r) rows << f.lstVFile->item(r)->text();
    EXPECT_EQ(rows, QStringList({"Anders", "Ziel"}));
    if (f.chkNewFile->isChecked()) Click(f.chkNewFile);
    if (!f.chkVFile->isChecked()) Click(f.chkVFile);
    EXPECT_FALSE(f.cmdStart->isVisible());  // no row selected
    Click(f.chkNewFile);
    EXPECT_TRUE(f.cmdStart->isVisible());
    // The start gives the file-list message first when no row is chosen and a name is there.
    QTest::keyClicks(f.txtNewFile, "Neu.a/b:c");
    EXPECT_EQ(f.txtNewFile->text(), "Neuabc");
    DialogSeam::QueueButton(vbOK);
    Click(f.cmdStart);
    ASSERT_EQ(TakeShown().size(), 1);
    // An empty name is asked for.
    f.txtNewFile->clear();
    Click(f.chkVFile);
    DialogSeam::QueueButton(vbOK);
    Click(f.cmdStart);
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Bitte geben Sie den Namen der neuen Vokabeldatei ein")) << shown[0].toStdString();
    // "Nicht übertragen" hides the matching of categories.
    f.tabExport->setCurrentIndex(2);
    f.cboCat->setCurrentIndex(2);
    EXPECT_FALSE(f.chkNoDoubleCat->isVisible());
    f.cboCat->setCurrentIndex(0);
    EXPECT_TRUE(f.chkNoDoubleCat->isVisible());
}

TEST_F(ExportWindow, ExportIntoNewAndChosenFileThenEscapeKeepsTheChoices) {
    frmExportDB& f = Show();
    Click(f.optAllVocs);
    f.tabExport->setCurrentIndex(1);
    if (!f.chkNewFile->isChecked()) Click(f.chkNewFile);
    if (!f.chkVFile->isChecked()) Click(f.chkVFile);
    Click(f.optPrivate[0]);
    QTest::keyClicks(f.txtNewFile, "Neu");
    f.lstVFile->item(1)->setSelected(true);  // "Ziel"
    DialogSeam::QueueButton(vbOK);           // the completion message
    Click(f.cmdStart);
    const QStringList shown = TakeShown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith("Die ausgewählten Vokabeln wurden in 2 Vokabeldateien exportiert."))
        << shown.join("\n").toStdString();
    EXPECT_EQ(Sql(folder_ + "Neu.vt2", "SELECT Latein FROM Voc ORDER BY Nr"), QStringList({"rosa", "amicus"}));
    EXPECT_EQ(Sql(folder_ + "Ziel.vt2", "SELECT COUNT(*) FROM Voc"), QStringList{"2"});  // both were twins
    EXPECT_EQ(CurrentVocFile().File.Name, "Quelle");
    // The new file is now a target of the list; no row stays selected.
    EXPECT_EQ(f.lstVFile->count(), 3);
    EXPECT_TRUE(f.lstVFile->selectedItems().isEmpty());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ExpNewFile));
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_ExpPrivate));
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ExpVFile));
}

}  // namespace
