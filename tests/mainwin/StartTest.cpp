// The start procedure: the folder set on an empty program folder and with a user
// path file, the option store's layout, the constant tables, the order of the
// loaders and the first window.
#include "MainWindowFixture.h"

#include "core/files/StartPaths.h"
#include "core/settings/ProgramData.h"
#include "core/text/StartTables.h"
#include "mainwin/BarPictures.h"
#include "core/window/InputKeys.h"
#include "core/window/PrinterHelpers.h"
#include "core/window/frmHint.h"
#include "core/window/frmTest.h"
#include "media/MergeDir.h"
#include "platform/CurrentPrinter.h"
#include "platform/ImageControl.h"
#include "platform/Dialogs.h"
#include "platform/WorkFileName.h"
#include "print/PrintGlobals.h"
#include "support/KeptValue.h"
#include "core/settings/Session.h"
#include "users/frmAskUser.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class StartTest : public MainWindowTest {};

const char* const kDataFolders[] = {"Data",     "Data/Dic", "Data/Pic", "Data/Wav", "Data/Mid", "Data/Mrg", "Data/Cfg",
                                    "Data/Def", "Data/Prc", "Data/Prl", "Data/Sty", "Data/Txl", "Data/Txs", "Data/Idx"};

}  // namespace

TEST_F(StartTest, EmptyProgramFolderGetsEveryFolderAndTheNewUserWindow) {
    TempProgramFolder empty(false);
    // Every loader whose file is missing says so and keeps its defaults.
    QStringList reports;
    DialogSeam::SetUnexpectedHandler([&](const ShownDialog& d) { reports << d.text; });
    Main(empty.path());
    DialogSeam::SetUnexpectedHandler(
        [](const ShownDialog& d) { ADD_FAILURE() << "unexpected dialog: " << d.text.toStdString(); });
    for (const QString& r : reports) EXPECT_TRUE(r.startsWith("Datei nicht gefunden")) << r.toStdString();
    for (const char* folder : kDataFolders) EXPECT_TRUE(QFileInfo(empty.file(folder)).isDir()) << folder;
    for (const char* folder : {"Vokabeln", "Media", "Anwender"})
        EXPECT_TRUE(QFileInfo(empty.file(folder)).isDir()) << folder;
    EXPECT_TRUE(spy.contains("FirstWindow NewUser"));
    EXPECT_FALSE(spy.contains("FirstWindow SignIn"));
    // Missing settings files keep their loaders' defaults; only reports of loaders
    // that speak up may appear, and the start goes on to the main window.
    EXPECT_TRUE(mdiFrame::Default().isVisible());
    DialogSeam::Clear();
}

TEST_F(StartTest, UsersFolderOfAUserPathFileIsMadeWithAllItsLevels) {
    prg->write("Data/Cfg/UserPath.dat", "20000,20033\r\n\"*\\Daten\\Benutzer\"\r\n");
    StartPrepareFolders(prg->path());
    EXPECT_EQ(Program().Paths.UserRoot, prg->path() + "Daten/Benutzer/");
    EXPECT_TRUE(QFileInfo(prg->file("Daten/Benutzer")).isDir());
    EXPECT_EQ(Program().Paths.Voc, prg->path() + "Vokabeln/");
    EXPECT_EQ(Program().Paths.Media, prg->path() + "Media/");
}

// The start clears the work files of killed jobs from the public vocabulary, index
// and media folders and, for jobs run with nobody signed in, from the system's
// temporary folder (once the first window is shown); the program's own files and
// other programs' files stay.
TEST_F(StartTest, StaleWorkFilesOfThePublicFoldersAndTheSystemTempGoAtTheStart) {
    QTemporaryDir systemTemp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(systemTemp.path()));
    const QString temp = systemTemp.path() + "/";
    const auto work = [](const QString& target) {
        return QFileInfo(target).path() + "/" + QFileInfo(NewWorkFileName(target)).fileName();
    };
    const QStringList stale = {work("Vokabeln/Latein/Cicero.vt2"), work("Data/Idx/Latein-Deutsch.idx"),
                               work("Media/Text/000001a.txt"), work("Media/Wav/000002a.wav")};
    const QStringList kept = {"Vokabeln/Latein/Cicero.vt2", "Data/Idx/Latein-Deutsch.idx", "Media/Text/000001a.txt",
                              "Data/Idx/Latein-Deutsch.idx.backup", "Media/Text/Brief.txt.sicher"};
    for (const QString& f : stale + kept) prg->write(f, "work");
    const QStringList staleTemp = {QFileInfo(work("WebFile.vt2")).fileName(), QFileInfo(work("RecUnit.tmp")).fileName(),
                                   "glossa-rec-x1Y2z3.glossa-work.wav"};
    const QStringList keptTemp = {".anderes.k3x9.tmp", "WebFile.vt2", "WebFile.vt2.QwErTy"};
    for (const QString& f : staleTemp + keptTemp) {
        QFile file(temp + f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    StartPrepareFolders(prg->path());
    StartClearSystemTemp();
    if (oldTmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", oldTmp);
    for (const QString& f : stale) EXPECT_FALSE(QFileInfo::exists(prg->file(f))) << f.toStdString();
    for (const QString& f : kept) EXPECT_TRUE(QFileInfo::exists(prg->file(f))) << f.toStdString();
    for (const QString& f : staleTemp) EXPECT_FALSE(QFileInfo::exists(temp + f)) << f.toStdString();
    for (const QString& f : keptTemp) EXPECT_TRUE(QFileInfo::exists(temp + f)) << f.toStdString();
}

TEST_F(StartTest, OptionStoreLayoutAndConstantTables) {
    StartSetTables(ProgramState::Make());
    // Totals per type: Boolean, Integer, Long, Single, String.
    const int32_t totals[6] = {0, 361, 559, 65, 46, 329};
    for (int type = 1; type <= 5; ++type) {
        EXPECT_EQ(gOptCount[0][type], totals[type]) << type;
        int32_t start = 0;
        for (int group = 1; group <= 10; ++group) {
            EXPECT_EQ(gOptStart[group][type], start) << group << "/" << type;
            start += gOptCount[group][type];
        }
    }
    EXPECT_EQ(gOptSepFlag[4], gOptSepFlag[3]);
    EXPECT_EQ(gOptSepFlag[10], gOptSepFlag[5]);
    EXPECT_EQ(gOptSepFlag[5], 2);
    EXPECT_EQ(gOptSepFlag[7], 1);

    EXPECT_EQ(Charsets()[0].Name, "?????");
    EXPECT_EQ(Charsets()[6].Name, QString::fromUtf8("Hebräisch"));
    EXPECT_EQ(Charsets()[6].Number, 177);
    EXPECT_EQ(Charsets()[13].Number, 0);
    EXPECT_EQ(MediaKinds()[1].List, "*bmp*jpg*png*gif*wmf*emf*ico*");
    EXPECT_EQ(MediaKinds()[1].Pattern, "*.bmp;*.jpg;*.png;*.gif;*.wmf;*.emf;*.ico");
    EXPECT_EQ(MediaKinds()[0].List, "*wav*mid*mp3*");
    EXPECT_EQ(MediaKinds()[4].Bit, 16);
    EXPECT_EQ(MediaKinds()[4].Tag, "<pho>");
    EXPECT_TRUE(MediaKinds()[5].Tag.isEmpty());
    EXPECT_EQ(MediaKinds()[2].Message, "Video-Dateien müssen die Endung .avi haben!");
    EXPECT_EQ(kFontSizeCount, 24);
    EXPECT_EQ(gFontSizes[1], 6);
    EXPECT_EQ(gFontSizes[24], 80);
    EXPECT_EQ(kRtfMarks, QString("[]") + QChar(0xB0) + QChar(0x2022));
    EXPECT_EQ(kAltSep, "<+>\r\n");
}

TEST_F(StartTest, LoadersRunInTheirFixedOrder) {
    // Left in landscape by an earlier run: the start sets portrait. Put back after the test.
    const KeptValue<int16_t> orientation(CurrentPrintRun().Orientation, 2);
    Main(prg->path());
    const QStringList expected = {
        "SetMouseBusy",     "InitFolderPaths",  "LoadUserPath", "CreateDataFolders",
        "InstallDataPacks", "AdoptNewVocFiles", "OptStore",         "LoadColors",   "InitStartTables",
        "SetHelpFile",      "LoadStrings",      "LoadStylesDat",    "LoadSys 0",    "LoadSys 1",
        "LoadTutor",        "LoadOptTrain",     "LoadOptWin",       "LoadPrinter",  "LoadDirStyle",
        "LoadFontInst",     "LoadLangInfo",     "LoadTrain",        "LoadMergeDir", "LoadPuzzleChar",
        "LoadInstallPath",  "LoadFontMapList",  "SetPrinterOrient", "EnableDict",   "PrintOrientation"};
    QStringList order;
    for (const QString& step : spy)
        if (expected.contains(step)) order << step;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(CurrentPrintRun().Orientation, 1);
    // The print system is asked only when the printer is first needed: then the
    // page is upright.
    EXPECT_EQ(CurrentPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    const QRectF paper = CurrentPrinter().pageLayout().fullRect();
    EXPECT_GT(paper.width(), 0);
    EXPECT_GT(paper.height(), paper.width());
    // The picture library holds the two packs made by the build.
    EXPECT_EQ(ProgramPictures().Packages, "/mem/tut/");
    EXPECT_EQ(ProgramPictures().Count(), 196 + 215);
    // The shipped settings load without a single message.
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    // The main window opens at 800 by 600 pixels.
    EXPECT_EQ(mdiFrame::Default().size(), QSize(800, 600));
}

// The bar shows its pictures at start: the images of the first paint have theirs
// when it is drawn, the hidden ones are read right after it, so that the first
// paint waits only for the pictures it shows. The hidden holder window with the
// media devices and the scratch boxes waits until something needs it.
TEST_F(StartTest, BarShowsItsPicturesAndTheHolderWindowWaitsUntilNeeded) {
    ASSERT_FALSE(frmTest::Exists());
    Main(prg->path());
    EXPECT_FALSE(frmTest::Exists());
    mdiFrame& f = mdiFrame::Default();
    const BarPictures& pics = BarPictures::Get();
    ASSERT_FALSE(pics.imgInfoUp.Picture().isNull());
    ASSERT_TRUE(f.imgInfo->isVisible());
    EXPECT_EQ(f.imgInfo->pixmap().toImage(), pics.imgInfoUp.Picture().toImage());
    ASSERT_TRUE(f.imgDict->isHidden());
    EXPECT_TRUE(f.imgDict->pixmap().isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.imgDict->pixmap().toImage(), pics.imgDictUp.Picture().toImage());
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(f.imgGen[k]->pixmap().isNull()) << k;
    // A press shows the pressed picture, read at that moment.
    QTest::mousePress(f.imgDict, Qt::LeftButton);
    ASSERT_FALSE(pics.imgDictDown.Picture().isNull());
    EXPECT_EQ(f.imgDict->pixmap().toImage(), pics.imgDictDown.Picture().toImage());
    EXPECT_NE(pics.imgDictDown.Picture().toImage(), pics.imgDictUp.Picture().toImage());
    EXPECT_NE(frmTest::Default().mmcMed, nullptr);
}

TEST_F(StartTest, WithoutThePictureLibraryTheStartGoesOnWithAnEmptyLibrary) {
    QDir(prg->file("Data/Mrg")).removeRecursively();
    Main(prg->path());
    EXPECT_EQ(ProgramPictures().Packages, "/");
    EXPECT_EQ(ProgramPictures().Count(), 0);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_TRUE(spy.contains("LoadPuzzleChar"));
    EXPECT_TRUE(mdiFrame::Default().isVisible());
}

TEST_F(StartTest, UsersFolderWithOnlyFilesOpensTheNewUserWindow) {
    prg->write("Anwender/notiz.txt", "x");
    Main(prg->path());
    EXPECT_TRUE(spy.contains("FirstWindow NewUser"));
}

TEST_F(StartTest, AUserFolderOpensStepZeroWithTheSignInModesReset) {
    QDir().mkpath(prg->file("Anwender/anonym"));
    Session& session = CurrentSession();
    session.TesterLevel = 2;
    // The sign-in window is modal: note what it proposes and close it.
    QString proposal = "(not shown)";
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The sign-in's short information shows first; it is closed as the user would.
        if (frmHint::Exists() && frmHint::Default().isVisible()) {
            frmHint::Default().cmdOK->click();
            return;
        }
        auto* signIn = qobject_cast<frmAskUser*>(QApplication::activeModalWidget());
        if (!signIn) return;
        watch.stop();
        proposal = signIn->txtUser->text();
        signIn->hide();
    });
    watch.start(10);
    Main(prg->path());
    EXPECT_EQ(proposal, "anonym");
    EXPECT_TRUE(spy.contains("FirstWindow SignIn"));
    EXPECT_FALSE(spy.contains("FirstWindow NewUser"));
    EXPECT_EQ(CurrentMainState().MenuStep, 0);
    EXPECT_EQ(session.TesterLevel, 0);
    EXPECT_TRUE(frmTitle::Exists() && frmTitle::Default().isVisible());
    EXPECT_EQ(mdiFrame::Default().size(), QSize(800, 600));
    // The title reads as one lettering: its shadow, as large, lies a few pixels behind
    // it, and the title stands whole in the window, left of the line.
    const frmTitle& t = frmTitle::Default();
    EXPECT_EQ(t.lblTitleShadow->font().pointSize(), t.lblTitle->font().pointSize());
    const QPoint off = t.lblTitleShadow->pos() - t.lblTitle->pos();
    EXPECT_TRUE(off.x() > 0 && off.x() <= 4 && off.y() > 0 && off.y() <= 4) << off.x() << "," << off.y();
    EXPECT_TRUE(t.rect().contains(t.lblTitle->geometry()));
    EXPECT_LE(t.lblTitle->geometry().right(), t.lblLinLogo->x());
}
