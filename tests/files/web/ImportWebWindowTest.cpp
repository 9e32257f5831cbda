// The download list window against a local HTTP server, driven by clicks and keys:
// the list shown, sorted and filtered, chosen files checked and stored, bad files
// and bad lists refused, a dead server and the stop button.
#include "WebFixtures.h"

#include "../../vocdb/VocFileFixture.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/text/ValueHelpers.h"
#include "files/web/WebTransfer.h"
#include "files/web/frmImportWeb.h"
#include "core/settings/OptStore.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "mainwin/mdiFrame.h"
#include "media/frmMedShow.h"
#include "support/TestSession.h"
#include "training/services/Lesson.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace {
class ImportWebWindowTest : public VocFileFixture {
protected:
    TestSession session_;
    TinyHttpServer server_;

    void SetUp() override {
        VocFileFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        session_.User().TempPath = prg_.file("Temp/");
        QDir().mkpath(session_.User().TempPath);
        ConfigureList(server_.Url("/liste/webdir.dat"));
    }
    void TearDown() override {
        if (frmImportWeb::Exists()) delete &frmImportWeb::Default();
        if (frmMedShow::Exists()) delete &frmMedShow::Default();
        WebTransfer::TimeoutMs = 30000;
        DialogSeam::Clear();
        VocFileFixture::TearDown();
    }
    void ConfigureList(const QString& url) {
        SeqWriter out;
        out.Open(prg_.file("Data/Cfg/Web.dat"));
        out.Header();
        out.Str(url);
        out.EndRecord();
        out.Str("https://example.invalid/");
        out.EndRecord();
        out.Close();
    }
    // A real vocabulary file, made and taken out of the vocabulary folder again.
    QByteArray VocFileBytes() {
        const QString path = MakeFile("Quelle.vt2");
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        f.close();
        QFile::remove(path);
        return bytes;
    }
    // Serves the file under its name and lists it with its size and digest.
    WebFileEntry Offer(const QString& category, const QString& folder, const QString& name, const QByteArray& body,
                       const QByteArray& listedBody = QByteArray()) {
        server_.answers["/liste/" + name] = {200, body};
        WebFileEntry e = WebEntry(category, folder, name);
        const QByteArray listed = listedBody.isNull() ? body : listedBody;
        e.Reserved = Sha256Hex(listed);
        e.SizeBytes = int32_t(listed.size());
        return e;
    }
    void ServeList(const std::vector<WebFileEntry>& files, const std::vector<WebNewsItem>& news = {}) {
        const QString path = prg_.file("Temp/list.dat");
        WriteWebDir(path, files, news);
        server_.answers["/liste/webdir.dat"] = {200, prg_.read("Temp/list.dat")};
    }
    frmImportWeb& ShowWindow() {
        frmImportWeb& w = frmImportWeb::Default();
        w.resize(784, 470);
        w.show();
        return w;
    }
    static bool WaitShown(frmImportWeb& w) {
        return QTest::qWaitFor([&] { return w.grdWeb->isVisible() || !w.IsOpen(); }, 10000) && w.IsOpen();
    }
    static void ClickRow(frmImportWeb& w, int row, Qt::KeyboardModifiers mods = {}) {
        const QRect cell = w.grdWeb->visualItemRect(w.grdWeb->item(row, 0));
        QTest::mouseClick(w.grdWeb->viewport(), Qt::LeftButton, mods, cell.center());
    }
    static int RowOf(frmImportWeb& w, const QString& name) {
        for (int r = 0; r < w.grdWeb->rowCount(); ++r)
            if (w.grdWeb->item(r, 1)->text() == name) return r;
        return -1;
    }
    // Clicks the start button and waits until the transfer is over; the message
    // at its end is answered with OK.
    static void Start(frmImportWeb& w) {
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.cmdStart->isEnabled() && !w.cmdStop->isVisible(); }, 10000))
            << "the transfer did not end";
    }
    static QString LastMessage() { return DialogSeam::Shown().isEmpty() ? QString() : DialogSeam::Shown().last().text; }
};

TEST_F(ImportWebWindowTest, ChosenFilesAreCheckedAndStored) {
    const QByteArray voc = VocFileBytes();
    QByteArray junk(voc.size(), 'j');
    QByteArray wrong = voc;
    wrong[100] = char(wrong[100] ^ 1);
    WebFileEntry homer = Offer("Schule", "Griechisch", "homer.vt2", wrong, voc);
    homer.Caption1 = "Homer";
    homer.Caption2 = "Ilias, erster Gesang";
    homer.Author = "M. Muster";
    homer.Description = "Wortschatz zum ersten Gesang der Ilias";
    homer.DownloadsPerMonth = -1;
    ServeList({Offer("Schule", "Latein", "cicero.vt2", voc), Offer("Schule", "Latein", "caesar.vp2", PackLiteral(voc)),
               homer, Offer("Schule", "Latein", "kaputt.vt2", junk), Offer("Uni", "Latein", "zu-kurz.vt2", voc)},
              {{"Willkommen beim Download", 40000, 2}});
    server_.answers["/liste/zu-kurz.vt2"].cut = true;
    frmImportWeb& w = ShowWindow();
    ASSERT_TRUE(WaitShown(w)) << LastMessage().toStdString();
    // Sorted by folder and file name; the first row chosen and described.
    ASSERT_EQ(w.grdWeb->rowCount(), 5);
    EXPECT_EQ(w.grdWeb->item(0, 1)->text(), "homer.vt2");
    EXPECT_EQ(w.grdWeb->item(1, 1)->text(), "caesar.vp2");
    EXPECT_EQ(w.lblFileName->text(), "Griechisch - homer.vt2");
    EXPECT_EQ(w.lblFiles[0]->text(), "5");
    EXPECT_EQ(w.lblFolders[0]->text(), "2");
    SaveShot(w.window(), QStringLiteral("importweb-list"));
    // Whether every column is in sight is checked where the program shows the
    // window, inside the main window (ListFitsTheWorkAreaAt800x600).
    // Unticking the category "Uni" hides its file.
    w.lstGroup->setFocus();
    w.lstGroup->setCurrentRow(w.lstGroup->row(w.lstGroup->findItems("Uni", Qt::MatchExactly).first()));
    QTest::keyClick(w.lstGroup, Qt::Key_Space);
    EXPECT_EQ(w.grdWeb->rowCount(), 4);
    EXPECT_EQ(RowOf(w, "zu-kurz.vt2"), -1);

    // A plain file: stored, marked as loaded.
    ClickRow(w, RowOf(w, "cicero.vt2"));
    Start(w);
    EXPECT_EQ(prg_.read("Vokabeln/Latein/cicero.vt2"), voc);
    EXPECT_EQ(w.grdWeb->item(RowOf(w, "cicero.vt2"), 5)->text(), "X");
    EXPECT_TRUE(LastMessage().contains("Gespeicherte Vokabeldateien: 1")) << LastMessage().toStdString();

    // A file whose bytes differ from the listed digest: refused, nothing stored.
    ClickRow(w, RowOf(w, "homer.vt2"));
    Start(w);
    EXPECT_TRUE(LastMessage().contains("Prüfsumme")) << LastMessage().toStdString();
    EXPECT_FALSE(QFile::exists(prg_.file("Vokabeln/Griechisch/homer.vt2")));
    EXPECT_FALSE(QFile::exists(prg_.file("Vokabeln/Griechisch")));

    // Right size and digest, but no vocabulary file: refused.
    ClickRow(w, RowOf(w, "kaputt.vt2"));
    Start(w);
    EXPECT_TRUE(LastMessage().contains("keine gültige Vokabeldatei")) << LastMessage().toStdString();
    EXPECT_FALSE(QFile::exists(prg_.file("Vokabeln/Latein/kaputt.vt2")));

    // The packed file and the stored one together: the packed one is unpacked, the
    // existing one kept since the question is answered No.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbNo);
    ClickRow(w, RowOf(w, "caesar.vp2"));
    ClickRow(w, RowOf(w, "cicero.vt2"), Qt::ShiftModifier);
    Start(w);
    EXPECT_EQ(prg_.read("Vokabeln/Latein/caesar.vt2"), voc);
    ASSERT_GE(DialogSeam::Shown().size(), 2);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("existiert bereits")) << DialogSeam::Shown()[0].text.toStdString();

    // All news on request, in the media window's text box.
    QTest::mouseClick(w.cmdNewsAll, Qt::LeftButton);
    ASSERT_TRUE(frmMedShow::Exists());
    EXPECT_TRUE(frmMedShow::Default().txtPreview->toPlainText().contains("Willkommen beim Download"));
    SaveShot(frmMedShow::Default().window(), QStringLiteral("importweb-news"));
    SaveShot(w.window(), QStringLiteral("importweb-stored"));

    // The first sort key chosen by the keyboard; closing stores the settings.
    w.cboSortWeb[1]->setFocus();
    QTest::keyClick(w.cboSortWeb[1], Qt::Key_Down);
    EXPECT_EQ(w.grdWeb->item(0, 0)->text(), "Griechisch");
    w.cmdCancel_Click();
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(CurrentSession().Opts.Str(85030), "*Schule*");
    EXPECT_EQ(CurrentSession().Opts.Int(82151), 1);
    // Only work files of the Temp folder are left; no stray files in the roots.
    EXPECT_EQ(QDir(prg_.file("Vokabeln/Latein")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"caesar.vt2", "cicero.vt2"}));
}

TEST_F(ImportWebWindowTest, TruncatedDownloadsInstallNothing) {
    const QByteArray voc = VocFileBytes();
    ServeList({Offer("Uni", "Latein", "zu-kurz.vt2", voc), Offer("Uni", "Latein", "fehlt.vt2", voc)});
    server_.answers["/liste/zu-kurz.vt2"].cut = true;
    server_.answers["/liste/fehlt.vt2"].status = 404;
    frmImportWeb& w = ShowWindow();
    ASSERT_TRUE(WaitShown(w));
    for (const char* name : {"zu-kurz.vt2", "fehlt.vt2"}) {
        ClickRow(w, RowOf(w, name));
        Start(w);
        EXPECT_TRUE(LastMessage().contains("nicht gespeichert")) << name << LastMessage().toStdString();
    }
    EXPECT_TRUE(LastMessage().contains("404")) << LastMessage().toStdString();
    EXPECT_TRUE(QDir(prg_.file("Vokabeln/Latein")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ImportWebWindowTest, ListsThatCannotBeReadCloseTheWindow) {
    struct Case {
        const char* what;
        TinyHttpServer::Answer answer;
        const char* message;
    };
    const QByteArray huge = [&] {
        WriteWebDir(prg_.file("Temp/h.dat"), {}, {}, 2147483647);
        return prg_.read("Temp/h.dat");
    }();
    const Case cases[] = {
        {"an error page", {404, "<html>gone</html>"}, "nicht aus dem Internet geladen"},
        {"a list claiming 2^31 - 1 entries", {200, huge}, "frmImportWeb.WebDirLoadError"},
        {"a cut list", {200, huge.left(10)}, "frmImportWeb.WebDirLoadError"},
        {"a page instead of the list",
         {200, "<html>\n<head>\n<title>Wartung</title>\n</head>\n<body>Bitte später</body>\n</html>\n"},
         "frmImportWeb.WebDirLoadError"},
    };
    for (const Case& c : cases) {
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        server_.answers["/liste/webdir.dat"] = c.answer;
        frmImportWeb& w = ShowWindow();
        EXPECT_FALSE(WaitShown(w)) << c.what;
        EXPECT_TRUE(LastMessage().contains(c.message)) << c.what << ": " << LastMessage().toStdString();
        EXPECT_FALSE(w.isVisible()) << c.what;
    }
}

TEST_F(ImportWebWindowTest, NoServerADeadServerAndTheStopButton) {
    // Shipped without an address: the window says so and closes.
    CurrentSession().Opts.SetStr(85030, "*Uni*");
    ConfigureList(QString());
    DialogSeam::QueueButton(vbOK);
    frmImportWeb& w = ShowWindow();
    EXPECT_FALSE(WaitShown(w));
    EXPECT_TRUE(LastMessage().contains("kein Server")) << LastMessage().toStdString();

    // The stored choice of categories outlives a showing without a list.
    EXPECT_EQ(CurrentSession().Opts.Str(85030), "*Uni*");

    // A server that never answers: the wait ends after the time-out, and the
    // request is ended once (the network says nothing of a second ending).
    WarningTrap trap;
    WarningTrap::Clear();
    ConfigureList(server_.Url("/liste/webdir.dat"));
    server_.answers["/liste/webdir.dat"] = {200, "", true};
    WebTransfer::TimeoutMs = 300;
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    ShowWindow();
    EXPECT_FALSE(WaitShown(w));
    EXPECT_TRUE(LastMessage().contains("30 Sekunden")) << LastMessage().toStdString();

    // The stop button ends the wait at once. The wait runs the event loop, so the
    // click comes from a timer while the list is being fetched.
    WebTransfer::TimeoutMs = 30000;
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    bool stopped = false;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (!stopped && w.cmdStop->isVisible()) {
            stopped = true;
            QTest::mouseClick(w.cmdStop, Qt::LeftButton);
        }
    });
    clicker.start(20);
    QElapsedTimer took;
    took.start();
    ShowWindow();
    EXPECT_FALSE(WaitShown(w));
    EXPECT_TRUE(stopped);
    EXPECT_LT(took.elapsed(), 10000);
    EXPECT_TRUE(LastMessage().startsWith("Das Verzeichnis der im Internet verfügbaren Vokabeldateien konnte nicht"))
        << LastMessage().toStdString();
    // The failure tells how to connect by hand and where else to find the files.
    EXPECT_TRUE(
        LastMessage().contains("stellen Sie 'von Hand' eine Verbindung mit dem Internet her, indem Sie Ihren "
                               "Browser starten"))
        << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains("https://example.invalid/")) << LastMessage().toStdString();
    QTest::qWait(300);
    EXPECT_TRUE(WarningTrap::Caught().isEmpty()) << WarningTrap::Caught().join("\n").toStdString();
}

// Opened from the main window's menu at 800 x 600, the list shows every column
// without scrolling sideways, each heading whole, and every frame of the window
// inside the work area.
TEST_F(ImportWebWindowTest, ListFitsTheWorkAreaAt800x600) {
    ServeList({WebEntry("Schule", "Griechisch", "homer-ilias-erster-gesang.vt2", 38000),
               WebEntry("Schule", "Latein", "cicero.vt2", 45000), WebEntry("Uni", "Hebräisch", "genesis.vt2", 45000)});
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
    mdiFrame& frame = mdiFrame::Default();
    frame.resize(800, 600);
    frame.show();
    frame.SetMenuStep(false, 1);
    frame.mnuImportWeb->trigger();
    frmImportWeb& w = frmImportWeb::Default();
    ASSERT_TRUE(WaitShown(w)) << LastMessage().toStdString();
    QApplication::processEvents();
    SaveShot(w.window(), QStringLiteral("importweb-800x600"));
    int columns = 0;
    for (int c = 0; c < w.grdWeb->columnCount(); ++c) {
        columns += w.grdWeb->columnWidth(c);
        const QString head = w.grdWeb->horizontalHeaderItem(c) ? w.grdWeb->horizontalHeaderItem(c)->text() : QString();
        const int margin = w.grdWeb->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, w.grdWeb);
        EXPECT_GE(w.grdWeb->columnWidth(c),
                  w.grdWeb->horizontalHeader()->fontMetrics().horizontalAdvance(head) + 2 * margin)
            << head.toStdString();
    }
    EXPECT_LE(columns, w.grdWeb->viewport()->width());
    // The chosen file's long name is shortened to the panel, and whole in its tip.
    EXPECT_LE(w.lblFileName->fontMetrics().horizontalAdvance(w.lblFileName->text()), w.lblFileName->width());
    EXPECT_EQ(w.lblFileName->toolTip(), "Griechisch - homer-ilias-erster-gesang.vt2");
    const QRect inside = w.rect();
    for (QWidget* part :
         std::initializer_list<QWidget*>{w.grdWeb, w.f3dGroupAndNews, w.f3dWeb, w.f3dWebFile, w.f3dStatus})
        EXPECT_TRUE(inside.contains(QRect(part->mapTo(&w, QPoint(0, 0)), part->size())))
            << part->objectName().toStdString() << " at " << part->x() << "," << part->y() << " " << part->width()
            << "x" << part->height() << " in " << inside.width() << "x" << inside.height();
    delete &frame;
}

TEST_F(ImportWebWindowTest, DateBoxKeepsItsRangeAndFilters) {
    ServeList({WebEntry("A", "Latein", "alt.vt2", 38000), WebEntry("A", "Latein", "neu.vt2", 45000)});
    frmImportWeb& w = ShowWindow();
    ASSERT_TRUE(WaitShown(w));
    QTest::mouseClick(w.chkFilterDate, Qt::LeftButton);
    struct Case {
        const char* typed;
        const char* shown;
        int rows;
        bool warned;  // a text that is no date is named, not taken silently
    };
    for (const Case& c : {Case{"31.12.2150", "31.12.2099", 0, false}, Case{"01.01.1990", "01.01.2002", 2, false},
                          Case{"kein Datum", "01.01.2002", 2, true}, Case{"31.02.2010", "01.01.2002", 2, true},
                          Case{"01.01.2010", "01.01.2010", 1, false}}) {
        const qsizetype before = DialogSeam::Shown().size();
        if (c.warned) DialogSeam::QueueButton(vbOK);
        w.txtDate->setFocus();
        w.txtDate->selectAll();
        QTest::keyClicks(w.txtDate, c.typed);
        QTest::keyClick(w.txtDate, Qt::Key_Return);
        EXPECT_EQ(w.txtDate->text(), c.shown) << c.typed;
        EXPECT_EQ(w.grdWeb->isVisible() ? w.grdWeb->rowCount() : 0, c.rows) << c.typed;
        EXPECT_EQ(DialogSeam::Shown().size() - before, c.warned ? 1 : 0) << c.typed;
        if (c.warned) {
            EXPECT_TRUE(LastMessage().contains("Datumsformat")) << LastMessage().toStdString();
        }
    }
    // Ctrl+End goes to the first day of the range, Ctrl+Home to the last.
    QTest::keyClick(w.txtDate, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w.txtDate->text(), "01.01.2002");
    QTest::keyClick(w.txtDate, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(w.txtDate->text(), "31.12.2099");
}
}  // namespace

namespace {
// The last call stored by an earlier run decides which news are new; the window
// then notes today as the last call.
TEST_F(ImportWebWindowTest, NewNewsCountFromTheStoredLastCall) {
    CurrentSession().Opts.SetSng(84021, 40500);
    ServeList({WebEntry("A", "Latein", "a.vt2")}, {{"alte Nachricht", 40000, 2}, {"neue Nachricht", 41000, 2}});
    frmImportWeb& w = ShowWindow();
    ASSERT_TRUE(WaitShown(w));
    EXPECT_EQ(CurrentSession().Opts.Sng(84021), GetNowSng(true));
    QTest::mouseClick(w.cmdNewsNew, Qt::LeftButton);
    ASSERT_TRUE(frmMedShow::Exists());
    const QString text = frmMedShow::Default().txtPreview->toPlainText();
    EXPECT_TRUE(text.startsWith("Glossamarunder-Nachrichten seit dem letzten Aufruf am " + DateToText(40500)))
        << text.toStdString();
    EXPECT_TRUE(text.contains("neue Nachricht"));
    EXPECT_FALSE(text.contains("alte Nachricht"));
}
}  // namespace
