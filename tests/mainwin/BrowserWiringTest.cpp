// The browser inside the main window: from the folder list of a signed-in user to
// an open file in step 3 by mouse clicks on the real rows, back through the
// language label, the recent-files menu, the training-type panel, the file
// information entry and the copy of the open file.
#include "MainWindowFixture.h"
#include "support/ProgramOptions.h"
#include "support/TestSession.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/DispatchTable.h"
#include "mainwin/FileList.h"
#include "mainwin/MenuStates.h"
#include "mainwin/StatusLine.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/VFileOps.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/frmSaveAs.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/db/DbEngine.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocSchema.h"
#include "support/WindowShot.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class BrowserWiringTest : public MainWindowTest {
protected:
    TestSession session_;  // anna, signed in for each test and signed out after it
    void SetUp() override {
        MainWindowTest::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        LoadStylesDat(false, ProgramStyles());
        session_.User().ShortName = QStringLiteral("anna");
        session_.User().FullName = QStringLiteral("Anna Muster");
        SetUserFolders(session_.User());
        MakeVoc(Program().Paths.Voc, "Latein", "Cicero", 3, "10110000111");
        MakeVoc(session_.User().VocPath, "Latein", "Meine", 1, "111111111");
        MakeVoc(Program().Paths.Voc, "Griechisch", "Johannes", 2, "111111111");
    }
    void TearDown() override {
        CloseVocDB(true, CurrentVocFile());
        DialogSeam::Clear();
        mainState_.CurLangRec.clear();
        mainState_.StatusFile.clear();
        MainWindowTest::TearDown();
    }
    // A vocabulary file with entries and the offered training types (option 35018).
    void MakeVoc(const QString& root, const QString& lang, const QString& name, int entries, const QString& types) {
        const QString folder = root + lang + "/";
        QDir().mkpath(folder);
        NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, name + ".vt2", lang,
                    QStringLiteral("Latein"), QStringLiteral("Deutsch"));
        ASSERT_EQ(OpenVocDB(file_, folder + name + ".vt2", true, CurrentSelection()), kOpenOk);
        const QStringList cols = file_.Db.FieldNames(kVocTable);
        DbRecordset rs = file_.Db.OpenTable(kVocTable);
        for (int i = 1; i <= entries; ++i) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(QStringLiteral("amicus %1").arg(i)));
            rs.SetValue(cols[1], DbValue(QStringLiteral("Freund %1").arg(i)));
            rs.Update();
        }
        rs.Close();
        CurrentVocFile().Opts().SetStr(Opt_FileId, "Id-" + name);
        CurrentVocFile().Opts().SetStr(Opt_TrainTypes, types);
        SaveProp(CurrentVocFile());
        CloseVocDB(true, CurrentVocFile());
        // The option store of the program again, as the fixture set it.
        ClearProgramOptions();
        CurrentSession().Opts.SetInt(Opt_UserLevel, 2);
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        file_.File = OpenFileRec{};
    }
    static QColor Fore(QLabel* label) { return label->palette().color(QPalette::WindowText); }
    static QColor Slot(int slot) {
        const int32_t c = GetRgbColor(SchemeColors()[size_t(slot)]);
        return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    // Signs in and opens Latein/Cicero through the folder and file rows.
    void OpenCiceroByClicks(mdiFrame& f) {
        f.SetMenuStep(false, 1);
        ASSERT_EQ(mainState_.MenuStep, 1);
        QTest::mouseClick(f.lblVPath[1], Qt::LeftButton);
        ASSERT_EQ(mainState_.MenuStep, 2);
        QTest::mouseClick(f.lblVFile[0], Qt::LeftButton);
        ASSERT_EQ(mainState_.MenuStep, 3);
    }
};

}  // namespace

TEST_F(BrowserWiringTest, ClicksLeadFromTheFolderListToAnOpenFileInStepThree) {
    mdiFrame& f = Frame();
    CurrentSession().Opts.SetBool(Opt_MainStatusLine, true);
    f.OptionsSet();
    f.SetMenuStep(false, 1);
    ASSERT_EQ(mainState_.MenuStep, 1);
    EXPECT_TRUE(f.f3dVPath->isVisible());
    EXPECT_FALSE(f.f3dVFile->isVisible());
    EXPECT_EQ(f.lblVPath[0]->text(), "Griechisch");
    EXPECT_EQ(f.lblVPath[1]->text(), "Latein");
    EXPECT_TRUE(f.lblVPath[1]->isVisible());
    EXPECT_FALSE(f.lblShpVPath->isVisible());
    SaveShot(&f, QStringLiteral("1-folders"));

    QTest::mouseClick(f.lblVPath[1], Qt::LeftButton);
    ASSERT_EQ(mainState_.MenuStep, 2);
    EXPECT_FALSE(f.f3dVPath->isVisible());
    EXPECT_TRUE(f.f3dVFile->isVisible());
    EXPECT_EQ(Frame().Browser().Lists.ListedFolder, "Latein");
    EXPECT_EQ(f.lblVFile[0]->text(), "Cicero");
    EXPECT_EQ(f.lblVFile[1]->text(), QStringLiteral("*") + QChar(160) + "Meine");
    EXPECT_TRUE(f.lblLang->isVisible());
    EXPECT_EQ(f.lblLang->text(), "Latein");
    EXPECT_TRUE(f.mnuUnit->menuAction()->isVisible());
    EXPECT_FALSE(f.mnuClose->isEnabled());
    SaveShot(&f, QStringLiteral("2-files"));

    QTest::mouseClick(f.lblVFile[0], Qt::LeftButton);
    ASSERT_EQ(mainState_.MenuStep, 3);
    EXPECT_EQ(file_.File.Name, "Cicero");
    EXPECT_FALSE(file_.File.Private);
    EXPECT_EQ(f.lblStatus->text(), "[Anna Muster]  Latein / Cicero  (3 Vokabeln)");
    EXPECT_TRUE(f.lblStatus->isVisible());
    EXPECT_EQ(f.windowTitle(), "Glossamarunder Latein / Cicero");
    EXPECT_TRUE(f.mnuLoadLast[1]->isVisible());
    EXPECT_EQ(f.mnuLoadLast[1]->text(), "&1 Latein: Cicero");
    EXPECT_TRUE(f.mnuClose->isEnabled());
    EXPECT_EQ(f.mnuFileInfo->text(), "&Einstellungen für Cicero");
    EXPECT_TRUE(f.lblShpVFile->isVisible());
    EXPECT_EQ(Fore(f.lblVFile[0]), Slot(clrPanelChosen));
    SaveShot(&f, QStringLiteral("3-open"));

    // Step 4 shows the training-type panel; the lesson settings copy the file's
    // offered types into it as they open.
    f.SetMenuStep(false, 4);
    ASSERT_FALSE(f.picLeft->isHidden());
    f.Panel().SetAvail(1);
    auto type = [&f](int i) { return f.findChild<QLabel*>(QStringLiteral("lblTrainSub(%1)").arg(i)); };
    ASSERT_NE(type(1), nullptr);
    EXPECT_EQ(Fore(type(1)), Slot(clrPanelChosen));
    EXPECT_EQ(Fore(type(2)), Slot(clrPanelDisabled));
    EXPECT_EQ(Fore(type(3)), Slot(clrPanelNotChosen));
    EXPECT_EQ(Fore(type(10)), Slot(clrPanelNotChosen));
    SaveShot(&f, QStringLiteral("4-panel"));
}

TEST_F(BrowserWiringTest, LanguageLabelAndRecentFilesMoveBetweenFoldersAndFiles) {
    mdiFrame& f = Frame();
    OpenCiceroByClicks(f);

    // The language label closes the file and shows the folders again.
    QTest::mouseClick(f.lblLang, Qt::LeftButton);
    EXPECT_EQ(mainState_.MenuStep, 1);
    EXPECT_TRUE(file_.File.Name.isEmpty());
    EXPECT_TRUE(f.f3dVPath->isVisible());

    // From the folder list of another language, the recent-files menu opens the
    // file and lists its own language folder.
    QTest::mouseClick(f.lblVPath[0], Qt::LeftButton);
    ASSERT_EQ(Frame().Browser().Lists.ListedFolder, "Griechisch");
    f.mnuLoadLast[1]->trigger();
    EXPECT_EQ(mainState_.MenuStep, 3);
    EXPECT_EQ(file_.File.Name, "Cicero");
    EXPECT_EQ(Frame().Browser().Lists.ListedFolder, "Latein");
    EXPECT_EQ(f.lblVFile[0]->text(), "Cicero");

    // A folder with a single public file and a narrow window: the file rows stay
    // in the frame after a resize.
    f.resize(800, 420);
    QApplication::processEvents();
    for (QLabel* row : f.lblVFile)
        if (row->isVisible()) {
            EXPECT_LE(row->y() + row->height(), f.f3dVFile->height());
        }
}

TEST_F(BrowserWiringTest, StepOneIsPassedOverWithASingleLanguageFolder) {
    QDir(Program().Paths.Voc + "Griechisch").removeRecursively();
    mdiFrame& f = Frame();
    f.SetMenuStep(false, 1);
    EXPECT_EQ(mainState_.MenuStep, 2);
    EXPECT_TRUE(Frame().Browser().Lists.OneLangFolder);
    EXPECT_EQ(file_.File.LangFolder, "Latein");
    EXPECT_TRUE(f.f3dVFile->isVisible());
    EXPECT_EQ(f.lblVFile[0]->text(), "Cicero");
    EXPECT_FALSE(f.lblLang->isVisible());
}

TEST_F(BrowserWiringTest, TheInformationOfABrokenFileLeavesTheOpenFileAsItWas) {
    mdiFrame& f = Frame();
    OpenCiceroByClicks(f);
    const int16_t mode = file_.Mode;
    ASSERT_GT(mode, 0);
    // Another file of the list that is no vocabulary file any more.
    VocBrowser& b = f.Browser();
    b.State.VFileRightClick = b.Lists.Files.SortIdx[2];
    const FileListEntry& other = b.Lists.Files.Entries[size_t(b.State.VFileRightClick)];
    ASSERT_NE(other.Name + other.Path, file_.File.Name + file_.File.Folder);
    {
        QFile broken(other.Path + other.Name + ".vt2");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("kein Vokabelverzeichnis");
    }
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    f.findChild<QAction*>("mnuVFileInfo")->trigger();
    ASSERT_FALSE(DialogSeam::Shown().isEmpty());
    EXPECT_TRUE(DialogSeam::Shown().last().text.contains("konnte nicht geöffnet werden")) << "the learner is told";
    EXPECT_EQ(file_.File.Name, "Cicero");
    EXPECT_EQ(file_.Mode, mode) << "the open file stays open as it was";
    EXPECT_TRUE(file_.Db.IsOpen());
    DialogSeam::Clear();
}

TEST_F(BrowserWiringTest, ContextMenuShowsFileInformationAndTheCopyWindowCopiesTheOpenFile) {
    mdiFrame& f = Frame();
    OpenCiceroByClicks(f);

    // The file information of the private file, read without opening it.
    auto* info = f.findChild<QAction*>("mnuVFileInfo");
    ASSERT_NE(info, nullptr);
    Frame().Browser().State.VFileRightClick = Frame().Browser().Lists.Files.SortIdx[2];
    info->trigger();
    EXPECT_EQ(file_.File.Name, "Cicero");
    ASSERT_TRUE(frmMedShow::Exists());
    EXPECT_TRUE(frmMedShow::Default().isVisible());
    const QString report = frmMedShow::Default().txtPreview->toPlainText();
    EXPECT_TRUE(report.contains("Meine")) << report.toStdString();
    frmMedShow::Default().hide();

    // The copy window: a private copy of the open public file; as every copy of a
    // file, it closes the file and shows the file list with the copy.
    ASSERT_TRUE(f.mnuSaveAs->isEnabled());
    ASSERT_TRUE(f.mnuAdopt->isEnabled());
    int shown = 0;
    Frame().Browser().AskSaveAs = [&shown](SaveAsMode mode) {
        ++shown;
        EXPECT_EQ(mode, SaveAsMode::Copy);
        return SaveAsAnswer{false, true};
    };
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    f.mnuSaveAs->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(QFile::exists(session_.User().VocPath + "Latein/Cicero.vt2"));
    EXPECT_TRUE(QFile::exists(Program().Paths.Voc + "Latein/Cicero.vt2"));
    EXPECT_TRUE(file_.File.Name.isEmpty());
    EXPECT_EQ(mainState_.MenuStep, 2);
    ASSERT_FALSE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(DialogSeam::Shown().last().text,
              "Eine private, nur Ihnen zugängliche Kopie der Vokabeldatei Latein\\Cicero wurde angefertigt.");
    EXPECT_EQ(f.lblVFile[1]->text(), QStringLiteral("*") + QChar(160) + "Cicero");

    // In the file's own root the copy asks for a name of its own.
    QTest::mouseClick(f.lblVFile[0], Qt::LeftButton);
    ASSERT_EQ(file_.File.Name, "Cicero");
    Frame().Browser().AskSaveAs = [](SaveAsMode) { return SaveAsAnswer{false, false}; };
    DialogSeam::Clear();
    DialogSeam::QueueText("Cicero Kopie");
    DialogSeam::QueueButton(vbOK);
    f.mnuSaveAs->trigger();
    EXPECT_TRUE(QFile::exists(Program().Paths.Voc + "Latein/Cicero Kopie.vt2"));
    ASSERT_FALSE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(DialogSeam::Shown().last().text,
              "Eine Kopie der Vokabeldatei Cicero wurde unter dem Namen Cicero Kopie angelegt.");

    // Cancelled, nothing is copied.
    Frame().Browser().AskSaveAs = [](SaveAsMode) { return SaveAsAnswer{true, false}; };
    QFile::remove(session_.User().VocPath + "Latein/Cicero.vt2");
    QTest::mouseClick(f.lblVFile[0], Qt::LeftButton);
    ASSERT_EQ(file_.File.Name, "Cicero");
    f.mnuSaveAs->trigger();
    EXPECT_EQ(file_.File.Name, "Cicero");
    EXPECT_FALSE(QFile::exists(session_.User().VocPath + "Latein/Cicero.vt2"));
}

TEST_F(BrowserWiringTest, TheRowUnderTheMouseIsHighlightedInBothListsAndThePanel) {
    mdiFrame& f = Frame();
    f.SetMenuStep(false, 1);
    ASSERT_EQ(mainState_.MenuStep, 1);
    // The mouse moves over a folder row, then over the other one.
    QTest::mouseMove(f.lblVPath[0], f.lblVPath[0]->rect().center());
    EXPECT_EQ(Fore(f.lblVPath[0]), Slot(clrPanelHover));
    EXPECT_EQ(Fore(f.lblVPath[1]), Slot(clrPanelNotChosen));
    QTest::mouseMove(f.lblVPath[1], f.lblVPath[1]->rect().center());
    EXPECT_EQ(Fore(f.lblVPath[0]), Slot(clrPanelNotChosen));
    EXPECT_EQ(Fore(f.lblVPath[1]), Slot(clrPanelHover));
    // Off the rows, below them in the list's frame, the highlight goes.
    QTest::mouseMove(f.f3dVPath, QPoint(4, f.f3dVPath->height() - 3));
    EXPECT_EQ(Fore(f.lblVPath[1]), Slot(clrPanelNotChosen));

    QTest::mouseClick(f.lblVPath[1], Qt::LeftButton);
    ASSERT_EQ(mainState_.MenuStep, 2);
    QTest::mouseMove(f.lblVFile[1], f.lblVFile[1]->rect().center());
    EXPECT_EQ(Fore(f.lblVFile[1]), Slot(clrPanelHover));
    EXPECT_EQ(Fore(f.lblVFile[0]), Slot(clrPanelNotChosen));
    SaveShot(&f, QStringLiteral("hover-files"));

    // The training-type panel of the lesson settings.
    QTest::mouseClick(f.lblVFile[0], Qt::LeftButton);
    ASSERT_EQ(mainState_.MenuStep, 3);
    Activate(Register("frmUnit"));
    f.SetMenuStep(false, 4);
    ASSERT_FALSE(f.picLeft->isHidden());
    f.Panel().SetAvail(1);
    auto type = [&f](int i) { return f.findChild<QLabel*>(QStringLiteral("lblTrainSub(%1)").arg(i)); };
    ASSERT_NE(type(3), nullptr);
    QTest::mouseMove(type(3), type(3)->rect().center());
    EXPECT_EQ(Fore(type(3)), Slot(clrPanelHover));
    EXPECT_EQ(Fore(type(4)), Slot(clrPanelNotChosen));
    EXPECT_EQ(Fore(type(1)), Slot(clrPanelChosen));
    SaveShot(&f, QStringLiteral("hover-panel"));
}

TEST_F(BrowserWiringTest, LongFileNamesAreCutWithAnEllipsisAndShownWholeInTheToolTip) {
    const QString longName = QStringLiteral("Persönlicher Wortschatz der lateinischen Grammatik");
    MakeVoc(Program().Paths.Voc, "Latein", longName, 1, "111111111");
    mdiFrame& f = Frame();
    f.SetMenuStep(false, 1);
    QTest::mouseClick(f.lblVPath[1], Qt::LeftButton);
    ASSERT_EQ(mainState_.MenuStep, 2);
    QLabel* row = nullptr;
    for (QLabel* r : f.lblVFile)
        if (r->isVisible() && r->toolTip().startsWith(longName)) row = r;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->text().endsWith(QChar(0x2026))) << row->text().toStdString();
    EXPECT_TRUE(longName.startsWith(row->text().chopped(1)));
    EXPECT_LE(row->fontMetrics().horizontalAdvance(row->text()), row->width());
    EXPECT_EQ(row->toolTip(), longName + " (öffentliche Vokabeldatei)");
    EXPECT_EQ(f.lblVFile[0]->text(), "Cicero");  // a short name stays whole
    SaveShot(&f, QStringLiteral("long-names"));
    // The cut row still opens its file.
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(file_.File.Name, longName);
}

TEST_F(BrowserWiringTest, CancellingAnImportFromTheLanguageListStaysThere) {
    mdiFrame& f = Frame();
    f.SetMenuStep(false, 1);
    ASSERT_EQ(mainState_.MenuStep, 1);
    DialogSeam::QueueText(QString());  // the open dialog is cancelled
    f.mnuAdopt->trigger();
    EXPECT_EQ(mainState_.MenuStep, 1);
    EXPECT_TRUE(f.f3dVPath->isVisible());
    EXPECT_TRUE(f.lblVPath[1]->isVisible());
    // From a file list of a language it stays on that list.
    QTest::mouseClick(f.lblVPath[1], Qt::LeftButton);
    ASSERT_EQ(mainState_.MenuStep, 2);
    DialogSeam::QueueText(QString());
    f.mnuAdopt->trigger();
    EXPECT_EQ(mainState_.MenuStep, 2);
    EXPECT_EQ(file_.File.LangFolder, "Latein");
    EXPECT_TRUE(f.f3dVFile->isVisible());
}

TEST_F(BrowserWiringTest, NamesWithALineBreakAreRefusedWithTheReason) {
    // A file on disk whose name holds a line break is not listed, and the user is told why.
    QFile odd(Program().Paths.Voc + "Latein/Zwei\nZeilen.vt2");
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.close();
    mdiFrame& f = Frame();
    f.SetMenuStep(false, 1);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(f.lblVPath[1], Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("Zwei") + QChar(0x2423) + "Zeilen.vt2"));
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Zeilenumbruch"));
    // Told once, not at every showing of the list.
    DialogSeam::Clear();
    CreateFileList(Frame().Browser(), "Latein");
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());

    // A name typed with a line break is refused with the reason, and the proposal loses it.
    DialogSeam::QueueText(QStringLiteral("Neu\nName"));
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueText(QString());
    EXPECT_TRUE(AskNewName("Alt", "Name?", "Titel", false).isEmpty());
    ASSERT_GE(DialogSeam::Shown().size(), 3);
    EXPECT_TRUE(DialogSeam::Shown()[1].text.contains("Zeilenumbruch"));
    EXPECT_EQ(DialogSeam::Shown()[2].defaultText, "NeuName");
}

TEST_F(BrowserWiringTest, TheCopyWindowOpensCentredOnTheMainWindow) {
    mdiFrame& f = Frame();
    MoveTwips(&f, 1500, 1200, 10800, 7200);
    frmSaveAs& w = frmSaveAs::Default();
    w.Form_Activate(SaveAsMode::Copy);
    const QPoint mainCentre = f.frameGeometry().center();
    const QPoint copyCentre = w.frameGeometry().center();
    EXPECT_NEAR(copyCentre.x(), mainCentre.x(), 2);
    EXPECT_NEAR(copyCentre.y(), mainCentre.y(), 2);
}

namespace {

// Every command image the bar shows acts in this state: its key has a row of the
// dispatch table whose window is the active one (the main window's own Back acts
// only in step 2); a tool image is shown only when its window is part of the build.
void ExpectTheBarWorks(mdiFrame& f, const std::string& where) {
    SCOPED_TRACE(where);
    const QString active = GetActiveFormName();
    for (int k = 1; k <= 10; ++k) {
        if (f.imgGen[k]->isHidden()) continue;
        const QString key = DispatchKey(active, k);
        const DispatchRow* row = FindDispatchRow(key);
        ASSERT_NE(row, nullptr) << "image " << k << " shown with no command: " << key.toStdString();
        if (row->form.isEmpty()) EXPECT_EQ(CurrentMainState().MenuStep, 2) << key.toStdString();
        else EXPECT_EQ(row->form, active) << key.toStdString();
    }
    EXPECT_TRUE(f.imgEdit->isHidden() || FormAvailable("frmDBEdit"));
    EXPECT_TRUE(f.imgDict->isHidden() || FormAvailable("frmDict"));
}

}  // namespace

TEST_F(BrowserWiringTest, EveryImageOfTheBarWorksAtEveryStepAndWindow) {
    mdiFrame& f = Frame();
    f.SetMenuStep(false, 1);
    ExpectTheBarWorks(f, "step 1");
    QTest::mouseClick(f.lblVPath[1], Qt::LeftButton);
    ASSERT_EQ(mainState_.MenuStep, 2);
    ExpectTheBarWorks(f, "step 2");
    EXPECT_FALSE(f.imgGen[10]->isHidden());  // Back from the file list to the folders
    QTest::mouseClick(f.lblVFile[0], Qt::LeftButton);
    ASSERT_EQ(mainState_.MenuStep, 3);
    ExpectTheBarWorks(f, "step 3");
    f.SetMenuStep(false, 4);
    ExpectTheBarWorks(f, "step 4");
    // Escape is Back: in step 3 the selection window closes the file and the file
    // list comes back.
    f.SetMenuStep(false, 3);
    int key = 27;
    f.GenKey(key, false);
    EXPECT_EQ(mainState_.MenuStep, 2);
    // The windows of the table this build has.
    for (const char* name : {"frmNewUser", "frmTitle"}) {
        f.ShowFormByName(name);
        QApplication::processEvents();
        ExpectTheBarWorks(f, name);
        if (QWidget* w = FormByName(name)) f.HideTracked(w);
    }
    f.SetMenuStep(false, 2);
    ExpectTheBarWorks(f, "step 2 again");
    // Back in step 2 leads to the folders.
    QTest::mouseClick(f.imgGen[10], Qt::LeftButton);
    EXPECT_EQ(mainState_.MenuStep, 1);
}

TEST_F(BrowserWiringTest, PrintAndTutoriumCommandsHandTheSelectionToTheirWindow) {
    mdiFrame& f = Frame();
    Register("frmFilter");
    for (const char* name : {"frmPrintCard", "frmPrintList", "frmTutStart"}) Register(name);
    calls.clear();
    OpenCiceroByClicks(f);
    // Step 3 shows the selection window for the lesson settings.
    EXPECT_TRUE(calls.contains("frmFilter.CallForLesson")) << calls.join(",").toStdString();
    const struct {
        QAction* command;
        const char* caller;
        const char* window;
    } rows[] = {{f.mnuPrintCards, "PrintCard", "frmPrintCard"},
                {f.mnuPrintList, "PrintList", "frmPrintList"},
                {f.mnuTutNew, "TutStart", "frmTutStart"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caller);
        // In step 3 through the selection window's OK, which reads the caller.
        f.SetMenuStep(false, 3);
        calls.clear();
        r.command->trigger();
        const QString handed = QStringLiteral("frmFilter.SetCaller(%1)").arg(QLatin1String(r.caller));
        const qsizetype at = calls.indexOf(handed);
        EXPECT_GE(at, 0) << calls.join(",").toStdString();
        EXPECT_GT(calls.indexOf("frmFilter.cmdOK_Click"), at) << calls.join(",").toStdString();
        // In step 4 the window itself, the caller left alone.
        f.SetMenuStep(false, 4);
        calls.clear();
        r.command->trigger();
        EXPECT_FALSE(calls.filter("frmFilter.SetCaller").size() > 0) << calls.join(",").toStdString();
        EXPECT_FALSE(calls.contains("frmFilter.cmdOK_Click"));
        EXPECT_EQ(GetActiveFormName(), r.window);
    }
}

TEST_F(BrowserWiringTest, AbbreviationsOfTheOpenFileShowInTheMediaWindow) {
    mdiFrame& f = Frame();
    OpenCiceroByClicks(f);
    // Without a list the entry is there but disabled.
    UpdateMdiMenus();
    EXPECT_TRUE(f.mnuInfoAbbrev->isVisible());
    EXPECT_FALSE(f.mnuInfoAbbrev->isEnabled());
    EXPECT_EQ(f.mnuInfoAbbrev->text(), "Cicero - &Abkürzungen");
    EXPECT_EQ(f.mnuInfoFile->text(), "Cicero - I&nfo");
    CurrentVocFile().Opts().SetStr(
        Opt_Abbrev, QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 m. = maskulin\\par f. = feminin}"));
    UpdateMdiMenus();
    ASSERT_TRUE(f.mnuInfoAbbrev->isEnabled());
    f.mnuInfoAbbrev->trigger();
    ASSERT_TRUE(frmMedShow::Exists());
    frmMedShow& w = frmMedShow::Default();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.rtfDisplay->isVisible());
    EXPECT_FALSE(w.txtPreview->isVisible());
    EXPECT_FALSE(w.imgBitmap->isVisible());
    EXPECT_TRUE(w.rtfDisplay->toPlainText().contains("m. = maskulin")) << w.rtfDisplay->toPlainText().toStdString();
    w.HideForm();
    // With no file open the entries go.
    f.mnuClose->trigger();
    EXPECT_FALSE(f.mnuInfoAbbrev->isVisible());
    EXPECT_FALSE(f.mnuInfoFile->isVisible());
}

TEST_F(BrowserWiringTest, ContinuingASingleLessonCountsTheSavedLessons) {
    mdiFrame& f = Frame();
    OpenCiceroByClicks(f);
    Register("frmContUnit");
    QDir().mkpath(session_.User().TrainingPath);
    // None: the entry disables itself.
    f.mnuUnitContinue->setEnabled(true);
    f.mnuUnitContinue_Click();
    EXPECT_FALSE(f.mnuUnitContinue->isEnabled());
    // One: resumed at once, without a choice.
    QFile(session_.User().TrainingPath + "Id-Cicero_001.tru").open(QIODevice::WriteOnly);
    spy.clear();
    calls.clear();
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);  // the empty file is no lesson: the report of the read
    DialogSeam::QueueButton(vbOK);  // and "could not be loaded"
    f.mnuUnitContinue_Click();
    EXPECT_TRUE(spy.contains("ResumeUnit " + session_.User().TrainingPath + "Id-Cicero_001.tru"))
        << spy.join(",").toStdString();
    EXPECT_TRUE(calls.isEmpty());
    // Two: the saved-lesson window offers the choice (a dialog, closed here as the user would).
    QFile(session_.User().TrainingPath + "Id-Cicero_002.tru").open(QIODevice::WriteOnly);
    spy.clear();
    bool offered = false;
    QTimer::singleShot(0, &f, [&offered] {
        if (QWidget* w = FormByName("frmContUnit")) {
            offered = w->isVisible();
            w->hide();
        }
    });
    f.mnuUnitContinue_Click();
    EXPECT_TRUE(offered);
    EXPECT_FALSE(spy.join(",").contains("ResumeUnit"));
}

// "Datei kopieren > Unter anderem Namen" from a file row's menu lists the copy at
// once, whether the file is open or only listed.
TEST_F(BrowserWiringTest, ACopyUnderAnotherNameIsListedAtOnce) {
    mdiFrame& f = Frame();
    auto* copyName = f.findChild<QAction*>("mnuVFileCopyName");
    ASSERT_NE(copyName, nullptr);
    auto rowTexts = [&f] {
        QStringList out;
        for (QLabel* l : f.lblVFile)
            if (l->isVisible()) out << l->text();
        return out;
    };
    const struct {
        bool open;
        QString name;
    } cases[] = {{false, "Cicero Kopie"}, {true, "Cicero Zweit"}};
    for (const auto& c : cases) {
        f.SetMenuStep(false, 1);
        QTest::mouseClick(f.lblVPath[1], Qt::LeftButton);
        ASSERT_EQ(mainState_.MenuStep, 2);
        if (c.open) {
            QTest::mouseClick(f.lblVFile[0], Qt::LeftButton);
            ASSERT_EQ(file_.File.Name, "Cicero");
        }
        ASSERT_EQ(f.lblVFile[0]->text(), "Cicero");
        DialogSeam::Clear();
        DialogSeam::QueueText(c.name);
        DialogSeam::QueueButton(vbOK);
        Frame().Browser().State.VFileRightClick = Frame().Browser().Lists.Files.SortIdx[1];
        copyName->trigger();
        EXPECT_TRUE(QFile::exists(Program().Paths.Voc + "Latein/" + c.name + ".vt2")) << c.name.toStdString();
        EXPECT_TRUE(rowTexts().contains(c.name))
            << c.name.toStdString() << ": " << rowTexts().join(" | ").toStdString();
    }
}
