// The text transfer window as a learner uses it, offscreen with real clicks and
// keys: the export from the menu with the default template into a file compared
// byte for byte, the preview, the import of that file into an empty file, a
// layout error with its selection, and saved settings saved, loaded and deleted.
#include "../vocdb/VocFileFixture.h"

#include "core/settings/ProgramData.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "files/TextSettings.h"
#include "files/frmTextSave.h"
#include "mainwin/mdiFrame.h"
#include "media/frmMedShow.h"
#include "render/presets/PresetLists.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocCount.h"
#include "support/KeptValue.h"
#include "support/TestSession.h"
#include "support/WindowShot.h"
#include "core/hooks/StatusLine.h"
#include "BuildPaths.h"
#include "training/services/Lesson.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <optional>

namespace {

const QString kData = QStringLiteral(GLOSSA_SOURCE_DIR "/tests/files/data/");

void ClickBox(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Replaces the box's text by typing it.
void Type(QPlainTextEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

class TextSaveWindowTest : public VocFileFixture {
protected:
    KeptValue<MainState> mainState_{CurrentMainState()};
    TestSession session_;
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
        session_.User().TextsPath = prg_.file("Texte/");
        session_.User().TxsPath = prg_.file("Anwender/t/Data/Txs/");
        session_.User().TxlPath = prg_.file("Anwender/t/Data/Txl/");
        shipped_.emplace([](ProgramData& d) {
            d.Paths.Txs = QStringLiteral(GLOSSA_DATA_DIR "/Data/Txs/");
            d.Paths.Txl = QStringLiteral(GLOSSA_DATA_DIR "/Data/Txl/");
        });
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        session_->FirstTextSave = true;
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
        UnregisterForm("frmAskUser");
        file_.File.LangFolder = QStringLiteral("Latein");
        mdiFrame& frame = mdiFrame::Default();
        frame.show();
        frame.SetMenuStep(false, 4);
    }
    void TearDown() override {
        if (frmTextSave::Exists()) delete &frmTextSave::Default();
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
        shipped_.reset();
        VocFileFixture::TearDown();
    }
    std::optional<ProgramDataScope> shipped_;  // the shipped text settings as the program's
    static QString Half(const QString& markup) { return MakeKeyText(markup) + "\r\n" + markup; }
    void AddFixture() {
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        const QStringList a = {
            "<ent><wrd><lin>amicus</lin><lin><sep>, </sep>socius</lin></wrd></ent>",
            "<ent><wrd><lin>domus</lin></wrd><phr><lin><sep><par></sep>Domus magna est.</lin></phr></ent>",
            "<ent><wrd><lin>puella</lin></wrd></ent>"};
        const QStringList b = {"<ent><wrd><lin>Freund</lin><lin><sep>; </sep>Gefährte</lin></wrd></ent>",
                               "<ent><wrd><lin>Haus</lin></wrd></ent>",
                               QString::fromUtf8("<ent><wrd><lin>Mädchen \u2192 Kind</lin></wrd></ent>")};
        for (int i = 0; i < a.size(); ++i) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(Half(a[i])));
            rs.SetValue(cols[1], DbValue(Half(b[i])));
            rs.Update();
        }
        rs.Close();
        file_.Count = 3;
    }
    static int Entries() {
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM \"Voc\""));
        return int(rs.Value(0).asInteger());
    }
    // Picks the item of the insert list by the keyboard.
    static void Pick(frmTextSave& w, const QString& item) {
        const int i = w.cboCont->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        w.cboCont->setFocus();
        w.cboCont->setCurrentIndex(i - 1);
        QTest::keyClick(w.cboCont, Qt::Key_Down);
    }
};

TEST_F(TextSaveWindowTest, ExportByMenuThenImportIntoAnEmptyFile) {
    AddFixture();
    mdiFrame::Default().mnuTxtSave->trigger();
    frmTextSave& w = frmTextSave::Default();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vokabeln als Textdatei speichern"));
    EXPECT_EQ(w.txtCont->toPlainText(), QStringLiteral("[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>"));
    w.tabText->setCurrentIndex(0);
    ClickBox(w.optAllVocs);
    w.tabText->setCurrentIndex(1);
    // The main part built by the insert list.
    Type(w.txtCont, QString());
    Pick(w, QStringLiteral("Latein: Stichwörter"));
    Pick(w, QStringLiteral("<TAB>"));
    Pick(w, QStringLiteral("Deutsch: Stichwörter"));
    Pick(w, QStringLiteral("<ENTER>"));
    EXPECT_EQ(w.txtCont->toPlainText(), QStringLiteral("[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>"));
    Type(w.txtFirst, QStringLiteral("Liste ab Nr. {NUM}<ENTER>"));
    Type(w.txtLast, QStringLiteral("Ende {NUM}<ENTER>"));
    w.tabText->setCurrentIndex(2);
    w.txtNum->setFocus();
    w.txtNum->clear();
    QTest::keyClicks(w.txtNum, QStringLiteral("5abc"));
    QTest::keyClick(w.txtNum, Qt::Key_Tab);
    EXPECT_EQ(w.txtNum->text(), QStringLiteral("5"));
    for (int tab = 0; tab < 4; ++tab) {
        w.tabText->setCurrentIndex(tab);
        SaveShot(w.window(), QStringLiteral("textsave_tab%1").arg(tab));
    }

    // The preview shows the first entries.
    QTest::mouseClick(w.cmdPreview, Qt::LeftButton);
    ASSERT_TRUE(frmMedShow::Exists());
    EXPECT_TRUE(frmMedShow::Default().txtPreview->toPlainText().startsWith(
        QStringLiteral("Liste ab Nr. 5\namicus, socius\tFreund")));
    EXPECT_TRUE(w.isVisible());

    const QString out = prg_.file("Texte/liste.txt");
    const QString fileName = CurrentVocFile().File.Name;
    DialogSeam::Clear();
    DialogSeam::QueueText(out);
    DialogSeam::QueueButton(vbOK);
    w.cmdOK_Click();  // the command bar's Next
    EXPECT_FALSE(w.isVisible());
    // The save dialog offered the open file's name.
    ASSERT_FALSE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(DialogSeam::Shown().first().kind, ShownDialog::SaveFile);
    EXPECT_EQ(DialogSeam::Shown().first().defaultText, fileName + ".txt");
    QFile written(out), expected(kData + "export-default.txt");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
    EXPECT_TRUE(DialogSeam::Shown().last().text.contains(QStringLiteral("3 Vokabeln wurden erfolgreich")));
    EXPECT_TRUE(DialogSeam::Shown().last().text.contains(QStringLiteral("1 Zeichen ohne Entsprechung")));

    // The import of that file into an empty file appends the same entries.
    CloseVocDB(true, CurrentVocFile());
    MakeOpenFile(QStringLiteral("Leer.vt2"));
    CloseVocDB(true, CurrentVocFile());
    OpenVocDB(CurrentVocFile(), CurrentVocFile().File.Folder + CurrentVocFile().File.Name + kVocExt, false,
              CurrentSelection());
    file_.Count = 0;
    DialogSeam::Clear();
    mdiFrame::Default().mnuTxtLoad->trigger();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vokabeln aus einer Textdatei einlesen"));
    EXPECT_FALSE(w.tabText->isTabVisible(0));
    EXPECT_EQ(w.cboCont->itemText(2), QStringLiteral("..."));
    // The main part stays; the leading and closing texts are those written.
    w.tabText->setCurrentIndex(1);
    Type(w.txtFirst, QStringLiteral("Liste ab Nr. 5<ENTER>"));
    Type(w.txtLast, QStringLiteral("Ende 7"));
    w.tabText->setCurrentIndex(2);
    SaveShot(w.window(), QStringLiteral("textload_tab2"));
    // The status line names the file; while the import's message is up, it counts
    // the entries imported.
    mainState_->StatusFile = file_.File.Name;
    QString statusAtMessage;
    DialogSeam::SetUnexpectedHandler(
        [&](const ShownDialog&) { statusAtMessage = mdiFrame::Default().lblStatus->text(); });
    DialogSeam::QueueText(out);
    w.cmdOK_Click();
    DialogSeam::SetUnexpectedHandler(
        [](const ShownDialog& d) { ADD_FAILURE() << "unexpected dialog: " << d.text.toStdString(); });
    mainState_->StatusFile.clear();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Entries(), 3);
    EXPECT_TRUE(DialogSeam::Shown().last().text.startsWith(QStringLiteral("3 Vokabeln wurden aus der Textdatei")));
    EXPECT_TRUE(statusAtMessage.endsWith(QStringLiteral("(3 Vokabeln)"))) << statusAtMessage.toStdString();
    EXPECT_EQ(CurrentVocFile().Mode, 1);  // read-only again
}

TEST_F(TextSaveWindowTest, LayoutErrorSelectsTheFaultySpot) {
    AddFixture();
    mdiFrame::Default().mnuTxtLoad->trigger();
    frmTextSave& w = frmTextSave::Default();
    ASSERT_TRUE(w.isVisible());
    w.tabText->setCurrentIndex(1);
    Type(w.txtCont, QString());
    Pick(w, QStringLiteral("Latein: Stichwörter"));
    w.txtCont->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.txtCont, QStringLiteral("<TAB>[Foo]"));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    w.cmdOK_Click();
    ASSERT_FALSE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(DialogSeam::Shown().first().text, QStringLiteral("Unbekanntes Element [Foo]!"));
    EXPECT_EQ(DialogSeam::Shown().first().title, QStringLiteral("Aufbaufehler im Hauptteil"));
    EXPECT_EQ(w.txtCont->textCursor().selectedText(), QStringLiteral("[Foo]"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Entries(), 3);
    // Choosing overwrite shows the selection page and the warning.
    w.tabText->setCurrentIndex(2);
    ClickBox(w.optOverwrite);
    EXPECT_TRUE(w.tabText->isTabVisible(0));
    EXPECT_TRUE(w.lblWarning->isVisible());
    SaveShot(w.window(), QStringLiteral("textload_overwrite"));
}

// A list saved by a spreadsheet as CSV with ";", read first with the built-in tab
// layout: the file box offers CSV files, nothing is stored, the message names the
// line and the missing tab, and the window stays open; with ";" typed into the main
// part the same file is read.
TEST_F(TextSaveWindowTest, ACsvListUnderTheTabLayoutIsNamedThenReadWithItsOwn) {
    mdiFrame::Default().mnuTxtLoad->trigger();
    frmTextSave& w = frmTextSave::Default();
    ASSERT_TRUE(w.isVisible());
    w.tabText->setCurrentIndex(1);
    EXPECT_EQ(w.txtCont->toPlainText(), QStringLiteral("[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>"));
    const QString list = prg_.file("Texte/liste.csv");
    QDir().mkpath(prg_.file("Texte"));
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("amare;lieben\r\nvidere;sehen\r\n");
    }
    DialogSeam::Clear();
    DialogSeam::QueueText(list);
    DialogSeam::QueueButton(vbOK);
    w.cmdOK_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 2);
    EXPECT_EQ(DialogSeam::Shown().first().kind, ShownDialog::OpenFile);
    EXPECT_TRUE(DialogSeam::Shown().first().filter.startsWith(
        QStringLiteral("Text- und CSV-Dateien (*.txt;*.csv)|*.txt;*.csv|")))
        << DialogSeam::Shown().first().filter.toStdString();
    const QString message = DialogSeam::Shown().last().text;
    EXPECT_TRUE(message.startsWith(QStringLiteral("Es wurden keine Vokabeln gefunden.")));
    EXPECT_TRUE(message.contains(QStringLiteral(
        "In Zeile 1 („amare;lieben“) fehlt nach dem Element [Latein: Stichwörter] der Tabulator (<TAB>).")))
        << message.toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Entries(), 0);

    // The learner builds the main part anew with ";" in place of the tab.
    Type(w.txtCont, QString());
    Pick(w, QStringLiteral("Latein: Stichwörter"));
    w.txtCont->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.txtCont, QStringLiteral(";"));
    Pick(w, QStringLiteral("Deutsch: Stichwörter"));
    Pick(w, QStringLiteral("<ENTER>"));
    EXPECT_EQ(w.txtCont->toPlainText(), QStringLiteral("[Latein: Stichwörter];[Deutsch: Stichwörter]<ENTER>"));
    DialogSeam::Clear();
    DialogSeam::QueueText(list);
    DialogSeam::QueueButton(vbOK);
    w.cmdOK_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 2);
    EXPECT_TRUE(DialogSeam::Shown().last().text.startsWith(QStringLiteral("2 Vokabeln wurden aus der Textdatei")));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Entries(), 2);
}

TEST_F(TextSaveWindowTest, SavedSettingsSaveLoadAndDelete) {
    AddFixture();
    mdiFrame::Default().mnuTxtSave->trigger();
    frmTextSave& w = frmTextSave::Default();
    ASSERT_TRUE(w.isVisible());
    // The shared presets are listed.
    w.tabText->setCurrentIndex(3);
    EXPECT_FALSE(w.lstTx->findItems(QStringLiteral("Zweispaltige Liste"), Qt::MatchExactly).isEmpty());
    w.tabText->setCurrentIndex(1);
    Type(w.txtCont, QString());
    Pick(w, QStringLiteral("Latein: Stichwörter"));
    w.txtCont->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.txtCont, QStringLiteral(" = "));
    Pick(w, QStringLiteral("Deutsch: erster Satz"));
    Pick(w, QStringLiteral("<ENTER>"));
    w.tabText->setCurrentIndex(3);
    w.txtTxFile->setFocus();
    QTest::keyClicks(w.txtTxFile, QStringLiteral("Meine: Liste?"));
    EXPECT_EQ(w.txtTxFile->text(), QStringLiteral("Meine Liste"));
    QTest::mouseClick(w.cmdSaveTx, Qt::LeftButton);
    const QString file = PresetPersonalFolder(CurrentSession().User, 4) + "Meine Liste.txs";
    ASSERT_TRUE(QFile::exists(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[[1]:Stichw\xf6rter] = [[2]:erster Satz]"));
    f.close();
    const QList<QListWidgetItem*> mine = w.lstTx->findItems(QStringLiteral("Meine Liste"), Qt::MatchExactly);
    ASSERT_EQ(mine.size(), 1);

    Type(w.txtCont, QStringLiteral("[x]"));
    w.lstTx->scrollToItem(mine.first());
    const QRect r = w.lstTx->visualItemRect(mine.first());
    // A click shows the setting's name, a double click loads it.
    QTest::mouseClick(w.lstTx->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w.txtTxFile->text(), QStringLiteral("Meine Liste"));
    EXPECT_EQ(w.txtCont->toPlainText(), QStringLiteral("[x]"));
    QTest::mouseDClick(w.lstTx->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w.txtCont->toPlainText(), QStringLiteral("[Latein: Stichwörter] = [Deutsch: erster Satz]<ENTER>"));

    QTest::mouseClick(w.lstTx->viewport(), Qt::LeftButton, {}, r.center());
    DialogSeam::QueueButton(vbYes);
    QTest::keyClick(w.lstTx, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(w.lstTx->findItems(QStringLiteral("Meine Liste"), Qt::MatchExactly).isEmpty());
}

// A saved setting that cannot be read whole is named at each load the learner asks
// for; nothing of it is taken and the file stays as it is, until he saves settings
// under its name himself.
TEST_F(TextSaveWindowTest, ADamagedSavedSettingIsNamedAtEachLoadAndKeptUntilSavedOver) {
    const QString file = PresetPersonalFolder(CurrentSession().User, 4) + "Kaputt.txs";
    const QByteArray damaged("20000,20033\r\n\"Beschreibung\"\r\n\"\"\r\n\"[[1]:Stichw");
    ASSERT_TRUE(QDir().mkpath(PresetPersonalFolder(CurrentSession().User, 4)));
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    };
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    AddFixture();
    mdiFrame::Default().mnuTxtSave->trigger();
    frmTextSave& w = frmTextSave::Default();
    ASSERT_TRUE(w.isVisible());
    Type(w.txtCont, QStringLiteral("[x]"));
    w.tabText->setCurrentIndex(3);
    const QList<QListWidgetItem*> items = w.lstTx->findItems(QStringLiteral("Kaputt"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    w.lstTx->scrollToItem(items.first());
    const QRect r = w.lstTx->visualItemRect(items.first());
    QTest::mouseClick(w.lstTx->viewport(), Qt::LeftButton, {}, r.center());
    for (int load = 1; load <= 2; ++load) {
        DialogSeam::QueueButton(vbOK);
        QTest::mouseDClick(w.lstTx->viewport(), Qt::LeftButton, {}, r.center());
        const QStringList shown = TakeShown();
        ASSERT_EQ(shown.size(), 1) << load;
        EXPECT_TRUE(shown[0].contains("Kaputt.txs") && shown[0].contains("bleibt unverändert"))
            << shown[0].toStdString();
        EXPECT_EQ(w.txtCont->toPlainText(), QStringLiteral("[x]"));
        EXPECT_EQ(bytes(), damaged);
    }
    // Saving under its name, confirmed, writes the settings shown over it.
    EXPECT_EQ(w.txtTxFile->text(), QStringLiteral("Kaputt"));
    DialogSeam::QueueButton(vbYes);
    QTest::mouseClick(w.cmdSaveTx, Qt::LeftButton);
    ASSERT_EQ(TakeShown().size(), 1);  // the question to overwrite
    EXPECT_TRUE(bytes().contains("[x]"));
    w.tabText->setCurrentIndex(1);
    Type(w.txtCont, QStringLiteral("[y]"));
    w.tabText->setCurrentIndex(3);
    QTest::mouseDClick(w.lstTx->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_EQ(w.txtCont->toPlainText(), QStringLiteral("[x]"));
}

}  // namespace

// The window stays while another file is opened: its main part follows the new
// file's language names side by side, so the export never names elements that the
// file does not have.
TEST_F(TextSaveWindowTest, TheMainPartFollowsTheLanguagesOfTheNextFile) {
    const struct {
        const char* lang1;
        const char* lang2;
        const char* cont;
    } files[] = {
        {"Latein", "Deutsch", "[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>"},
        {"Griechisch", "Deutsch", "[Griechisch: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>"},
        {"Deutsch", "Hebräisch", "[Deutsch: Stichwörter]<TAB>[Hebräisch: Stichwörter]<ENTER>"},
        {"Latein", "Deutsch", "[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>"},
    };
    AddFixture();
    for (const auto& f : files) {
        SCOPED_TRACE(f.lang1);
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QString::fromUtf8(f.lang1));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QString::fromUtf8(f.lang2));
        mdiFrame::Default().mnuTxtSave->trigger();
        frmTextSave& w = frmTextSave::Default();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtCont->toPlainText(), QString::fromUtf8(f.cont));
        EXPECT_GE(w.cboCont->findText(QString::fromUtf8(f.lang1) + QStringLiteral(": Stichwörter")), 0);
        w.hide();
    }
}
