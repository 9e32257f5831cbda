// The evaluation window offscreen: captions by training type, the figures of the
// overview, the per-entry table with its sliders, headings, bookmark column,
// guide line and scrolling, a second activation, and OK or the close box booking
// exactly once.
#include "MainWindowTeardown.h"
#include "core/settings/Session.h"
#include "support/EditorInk.h"
#include "training/evaluate/EvalValues.h"
#include "training/evaluate/frmEvaluate.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "mainwin/mdiFrame.h"
#include "platform/PictureBox.h"
#include "platform/fonts/TextDraw.h"
#include "render/styles/Styles.h"
#include "core/window/ColorScheme.h"
#include <QPainter>
#include "selection/frmFilter.h"
#include "training/query/QueryLessonEnd.h"
#include "training/services/Lesson.h"
#include "users/UserFile.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocFileFixture.h"
#include "platform/ImageControl.h"
#include "support/UserInput.h"
#include "support/KeptStyleTable.h"
#include "support/KeptValue.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The command bar's OK, which the evaluation window's OK is pressed with.
constexpr int kCmdOK = 2;

class EvaluateWindow : public VocFileFixture {
protected:
    TestSession session;
    TestLesson lesson;
    // The style table the file's styles are set in, put back after the test.
    KeptStyleTable styles_;
    void SetUp() override {
        VocFileFixture::SetUp();
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        MakeUserRec(session->User, QStringLiteral("anna"), QStringLiteral("Anna"), QString(), &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        session->StartCount = session->User.Sessions;
        MakeOpenFile();
        cols_ = CurrentVocFile().Db.FieldNames(kVocTable);
        CurrentVocFile().Opts().SetStr(Opt_LangName1, cols_[0]);
        CurrentVocFile().Opts().SetStr(Opt_LangName2, cols_[1]);
        file_.FiPath = prg_.file("Anwender/anna/Training/t.tro");
        file_.VocListPath = prg_.file("Anwender/anna/Training/t.trt");
        lesson->UnitSys[0].BoxCount = 1;
    }
    void TearDown() override {
        if (frmEvaluate::Exists()) frmEvaluate::Default().hide();
        if (frmEvaluate::Exists()) delete &frmEvaluate::Default();
        CloseMainWindow();
        lesson->ResultCount = 0;
        VocFileFixture::TearDown();
    }
    // Entries with the given first-language texts ("Freund n" as the second).
    void AddTexts(const QStringList& texts) {
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        int i = 0;
        for (const QString& t : texts) {
            rs.AddNew();
            rs.SetValue(cols_[0], DbValue(t + "\r\n<ent>x</ent>"));
            rs.SetValue(cols_[1], DbValue(QStringLiteral("Freund %1\r\n<ent>y</ent>").arg(++i)));
            rs.Update();
        }
        rs.Close();
        file_.List.Grow(int32_t(texts.size()));
    }
    // A lesson of the given type in which entries 1..finished reached the learned
    // box with equal times, and entries up to total did not.
    void Lesson(int16_t type, int finished, int total) {
        GroupReset(CurrentLesson().Opts(), 2);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, type);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, total);
        CurrentLesson().Opts().SetLong(Opt_UnitLearned, finished);
        CurrentLesson().Opts().SetLong(Opt_UnitPoints, 77);
        CurrentLesson().Opts().SetLong(Opt_UnitGameValue, 5000);
        StoreEvalShares(CurrentSession().Opts, type, 10, 60);
        GrowUnitList(*lesson, total + 1);
        for (int i = 1; i <= total; ++i) {
            UnitEntry& e = lesson->UnitList[size_t(i)];
            e = gEmptyEntry;
            e.VocNr = i;
            e.SelRow = i;
            e.Box = int16_t(i <= finished ? 2 : 1);
            e.AskCount = 1;
            e.TimeSum = 450;
        }
    }
    // Opens the window as a lesson end does, inside the main window.
    static frmEvaluate& Open(QSize mainSize = {1100, 860}) {
        RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
        mdiFrame& main = mdiFrame::Default();
        main.resize(mainSize);
        main.show();
        frmEvaluate& w = frmEvaluate::Default();
        gShowEvaluation();
        QApplication::processEvents();
        w.tabEval->setCurrentIndex(1);
        QApplication::processEvents();
        return w;
    }
    static bool Drawn(const PictureBox* pic) {
        const QImage& q = pic->Image();
        for (int y = 0; y < q.height(); y += 2)
            for (int x = 0; x < q.width(); x += 2)
                if (q.pixel(x, y) != q.pixel(0, 0)) return true;
        return false;
    }
    // The rightmost pixel of a text drawn in a row between two x positions; -1 none.
    static int RightmostInk(const PictureBox* pic, int from, int to, int top, int height) {
        const QImage& q = pic->Image();
        const QRgb back = q.pixel(q.width() - 1, q.height() - 1);
        int last = -1;
        for (int y = std::max(0, top); y < std::min(q.height(), top + height); ++y)
            for (int x = std::max(0, from); x < std::min(q.width(), to); ++x)
                if (q.pixel(x, y) != back) last = std::max(last, x);
        return last;
    }
    // The selection window's guide-line option, which the table borrows.
    static void SetGuideLine(bool on) {
        CurrentSession().Opts.SetBool(FilterOpt::HelpLine, on);
        if (frmFilter::Exists()) frmFilter::Default().chkChapUnderline->setChecked(on);
    }
    QStringList cols_;
};

TEST_F(EvaluateWindow, QueryLessonOverviewTableAndBooking) {
    AddTexts({"amicus", "domus", "via", "porta"});
    Lesson(3, 3, 4);
    frmEvaluate& w = Open();
    EXPECT_EQ(w.windowTitle(), "Auswertung des Vokabel-Trainings");
    EXPECT_EQ(w.lblTitle->text(), "Auswertung des Vokabel-Trainings");
    EXPECT_EQ(w.lblLearned->text(), " 3");
    EXPECT_EQ(w.lblPoints->text(), " 77");
    EXPECT_EQ(w.lblMisAvg->text(), "0");
    EXPECT_EQ(w.lblTimeAvg->text(), "4.5");
    EXPECT_EQ(w.lblTimeAvgCapt->x(), w.lblPointsCapt->x());
    EXPECT_TRUE(w.EvalReady);
    EXPECT_TRUE(Drawn(w.picDiagram[0]));
    EXPECT_TRUE(Drawn(w.picEvalDir));
    ASSERT_EQ(w.Table.Count, 4);
    EXPECT_EQ(w.Table.Drawn.size(), 3u);  // the unfinished entry is not shown
    EXPECT_EQ(w.Table.Row(1).Text[1], "amicus");
    EXPECT_EQ(w.Table.Row(1).LessonValue, 95);
    EXPECT_EQ(w.Table.Row(1).NewValue, 95);
    EXPECT_EQ(w.lblMisShare->text(), "90% Fehlerquotient");

    // The sliders: time share 0 gives 100; earlier share 100 keeps the old value.
    w.hsbMisTime->setValue(0);
    EXPECT_EQ(w.lblMisShare->text(), "100% Fehlerquotient");
    EXPECT_EQ(w.lblTimeShare->text(), "0% Beantwortungszeit");
    EXPECT_EQ(w.Table.Row(1).LessonValue, 100);
    w.hsbThisPrev->setValue(30);
    EXPECT_EQ(w.lblThisShare->text(), "70% diese Lektion");
    EXPECT_EQ(w.lblPrevShare->text(), "30% frühere Lektionen");

    // Headings: two clicks on the same one give opposite orders.
    QTest::mouseClick(w.lblVocID, Qt::LeftButton);
    std::vector<int32_t> first(w.Table.Order.begin() + 1, w.Table.Order.begin() + 5);
    QTest::mouseClick(w.lblVocID, Qt::LeftButton);
    std::vector<int32_t> second(w.Table.Order.begin() + 1, w.Table.Order.begin() + 5);
    std::reverse(second.begin(), second.end());
    EXPECT_EQ(first, second);

    // The bookmark column: a click on the line between two rows marks the upper one.
    const int32_t upper = w.Table.Drawn[0], lower = w.Table.Drawn[1];
    const int y = w.Table.Row(lower).Y - 1;
    QTest::mouseClick(w.picEvalDir, Qt::LeftButton, {}, QPoint(52, y));
    EXPECT_EQ(file_.List.Book(w.Table.Row(upper).VocNr), 1);
    EXPECT_EQ(file_.List.Book(w.Table.Row(lower).VocNr), 0);
    // A click beside the column marks nothing.
    QTest::mouseClick(w.picEvalDir, Qt::LeftButton, {}, QPoint(200, y));
    EXPECT_EQ(file_.List.Book(w.Table.Row(upper).VocNr), 1);

    // The close box books as OK does, exactly once, and the window stays loaded.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(session->User.StatLessons[0], 1);
    EXPECT_EQ(session->User.StatEntries[0], 3);
    EXPECT_EQ(session->User.StatRating[0], 300);
    EXPECT_EQ(file_.List.Value(1), 100);
    EXPECT_EQ(CurrentSession().Opts.Int(EvalMisTimeKey(3)), 100);  // the shares are stored on leaving
    EXPECT_EQ(CurrentSession().Opts.Int(EvalThisPrevKey(3)), 70);
    w.cmdOK_Click();
    EXPECT_EQ(session->User.StatLessons[0], 1);
    EXPECT_TRUE(frmEvaluate::Exists());
}

TEST_F(EvaluateWindow, TheLessonEndOpensItInTheMainWindowAndEnterBooks) {
    AddTexts({"amicus", "domus"});
    // The evaluation of an earlier lesson, left without booking: the next
    // lesson end computes its own.
    Lesson(3, 1, 2);
    EXPECT_EQ(Open().lblLearned->text(), " 1");
    frmEvaluate::Default().hide();
    Lesson(3, 2, 2);
    frmEvaluate& w = Open();
    mdiFrame& main = mdiFrame::Default();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(main.LastGenVis, "O");
    EXPECT_EQ(w.lblLearned->text(), " 2");
    EXPECT_GT(w.width(), 0);
    QTest::keyClick(&w, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(session->User.StatLessons[0], 1);
    EXPECT_EQ(file_.List.Value(1), 95);
}

TEST_F(EvaluateWindow, EndingTheProgramBooksTheEvaluationOnShow) {
    AddTexts({"amicus"});
    Lesson(3, 1, 1);
    frmEvaluate& w = Open();
    w.tabEval->setCurrentIndex(0);
    bool ended = false;
    {
        const KeptValue<std::function<void()>> endProgram(gEndProgram, [&] { ended = true; });
        mdiFrame::Default().MDIForm_QueryUnload();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(session->User.StatLessons[0], 1);
    EXPECT_EQ(session->User.StatEntries[0], 1);
}

// Shown together with the main window (the main window's first show, or its coming
// back), the evaluation is computed without running waiting events in the middle of
// the show: Qt walks the children of the windows it shows then, and an event run in
// between may delete one of them. Waiting events run after the show.
TEST_F(EvaluateWindow, ShownWithTheMainWindowRunsNoWaitingEventsMidShow) {
    AddTexts({"amicus"});
    Lesson(3, 1, 1);
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
    mdiFrame& main = mdiFrame::Default();
    main.resize(1100, 860);
    gShowEvaluation();
    frmEvaluate& w = frmEvaluate::Default();
    ASSERT_FALSE(w.isVisible());
    QPointer<QObject> doomed(new QObject);
    doomed->deleteLater();
    main.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.EvalReady);
    EXPECT_FALSE(doomed.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(doomed.isNull());
}

// On the smallest screen the main window's work area is narrower than the window's
// own width: the table with the colour bar of its last column still lies whole in
// the part of the work area that can be seen.
TEST_F(EvaluateWindow, OnASmallScreenTheTableLiesWholeInTheWorkArea) {
    AddTexts({"amicus", "domus"});
    Lesson(3, 2, 2);
    CurrentSession().Opts.SetInt(FilterOpt::Stat0 + 3, 2);  // values as colour bars
    frmEvaluate& w = Open({800, 600});
    ASSERT_EQ(w.Table.Count, 2);
    QWidget* area = mdiFrame::Default().mdiClient()->viewport();
    const QRect visible = area->rect();
    const QRect table(w.picEvalDir->mapTo(area, QPoint(0, 0)), w.picEvalDir->size());
    EXPECT_TRUE(visible.contains(table)) << "table " << table.x() << ".." << table.right() << ", area 0.."
                                         << visible.right();
    const EvalDirRow& r = w.Table.Row(1);
    const int barEnd = RightmostInk(w.picEvalDir, w.Table.StatLeft, w.picEvalDir->width(), r.Y, w.Table.RowHeight - 2);
    ASSERT_GT(barEnd, w.Table.StatLeft);
    EXPECT_GE(barEnd, w.picEvalDir->width() - kEvalStatWidth);  // the last column's bar is drawn
    EXPECT_LE(w.picEvalDir->mapTo(area, QPoint(barEnd, 0)).x(), visible.right());
    ClickVisible(mdiFrame::Default().imgGen[kCmdOK]);
}

TEST_F(EvaluateWindow, CaptionsAndHistogramsByTrainingType) {
    AddTexts({"amicus"});
    struct Case {
        int16_t type;
        const char* caption;
        const char* title;
        const char* learned;
        bool errors, times;
        const char* info;
    } cases[] = {
        {1, "Auswertung Vokabeln ansehen", "Auswertung des Vokabel-Trainings", "Anzahl der gelernten Vokabeln:", false,
         true, ""},
        {3, "Auswertung des Vokabel-Trainings", "Auswertung des Vokabel-Trainings",
         "Anzahl der gelernten Vokabeln:", true, true, ""},
        {8, "Auswertung des Suchrätsels", "Auswertung des Suchrätsels", "Anzahl der gefundenen Vokabeln:", true, false,
         "lblInfoSearchPuzzle"},
        {9, "Auswertung des Kreuzworträtsels", "Auswertung des Kreuzworträtsels",
         "Anzahl der eingetragenen Vokabeln:", true, false, "lblInfoCrossword"},
    };
    for (const Case& c : cases) {
        // Nothing finished in the lesson.
        Lesson(c.type, 0, 1);
        frmEvaluate& w = Open();
        w.tabEval->setCurrentIndex(0);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.lblTitle->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.lblLearnedCapt->text(), QString::fromUtf8(c.learned));
        EXPECT_EQ(w.lblLearned->text(), " 0");
        EXPECT_EQ(w.lblMisAvg->text(), "0");
        EXPECT_EQ(w.lblTimeAvg->text(), "0");
        EXPECT_EQ(w.picDiagram[0]->isVisibleTo(&w), c.errors) << c.type;
        EXPECT_EQ(w.picDiagram[1]->isVisibleTo(&w), c.times) << c.type;
        EXPECT_EQ(w.lblMisAvg->isVisibleTo(&w), c.type != 1);
        EXPECT_EQ(w.lblTimeAvgCapt->x(), c.type == 1 ? w.lblMisAvgCapt->x() : w.lblPointsCapt->x());
        EXPECT_EQ(w.picDiagram[1]->x(), w.lblTimeAvgCapt->x());
        for (QLabel* info : {w.lblInfoConnect, w.lblInfoMemory, w.lblInfoSearchPuzzle, w.lblInfoCrossword})
            EXPECT_EQ(info->isVisibleTo(&w), info->objectName() == c.info) << c.type;
        EXPECT_EQ(w.lblDiagram[1]->text(), c.type == 1 ? "Ansichtszeit" : "Beantwortungszeit");
        // Empty axes with the second y preset; the time axis is the first preset.
        EXPECT_EQ(w.Hist[0].YPreset, 2);
        EXPECT_EQ(w.Hist[1].YPreset, 2);
        EXPECT_EQ(w.Hist[1].XPreset, 1);
        EXPECT_TRUE(Drawn(w.picDiagram[0]));
        EXPECT_FALSE(Drawn(w.picEvalDir));
        w.hide();
    }
}

TEST_F(EvaluateWindow, ASecondActivationKeepsTheTable) {
    AddTexts({"amicus", "domus"});
    Lesson(3, 2, 2);
    frmEvaluate& w = Open();
    ASSERT_EQ(w.Table.Count, 2);
    // Another window was active; the evaluation window comes back before OK.
    w.hide();
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.tabEval->currentIndex(), 0);
    EXPECT_EQ(w.Table.Count, 2);
    EXPECT_TRUE(w.EvalReady);
    w.hsbMisTime->setValue(0);
    EXPECT_EQ(w.Table.Row(1).LessonValue, 100);
    ClickVisible(mdiFrame::Default().imgGen[kCmdOK]);
    EXPECT_EQ(session->User.StatLessons[0], 1);
}

TEST_F(EvaluateWindow, ShorteningTooltipsScrollingAndRightToLeft) {
    QStringList texts;
    const QString longText =
        QStringLiteral("Gallia est omnis divisa in partes tres quarum unam incolunt Belgae aliam Aquitani");
    for (int i = 0; i < 60; ++i) texts << (i == 0 ? longText : QStringLiteral("via %1").arg(i));
    AddTexts(texts);
    Lesson(3, 60, 60);
    frmEvaluate& w = Open();
    ASSERT_EQ(w.Table.Count, 60);
    EXPECT_TRUE(w.vsbEvalDir->isVisibleTo(&w));
    const EvalDirRow& first = w.Table.Row(1);
    EXPECT_GE(first.Kept[1], 0);
    EXPECT_LT(first.Kept[1], longText.size());

    // The full text shows as tooltip only with the guide line on.
    const QPoint over(first.TextX + 10, first.Y + 4);
    SetGuideLine(false);
    w.picEvalDir->SetToolTipText(QString());
    w.picEvalDir_MouseMove(0, 0, over.x(), over.y());
    EXPECT_EQ(w.picEvalDir->ToolTipText(), "");
    EXPECT_EQ(w.Table.GuideY, 0);
    SetGuideLine(true);
    w.picEvalDir_MouseMove(0, 0, over.x(), over.y());
    EXPECT_EQ(w.picEvalDir->ToolTipText(), longText);
    EXPECT_GT(w.Table.GuideY, 0);
    const EvalDirRow& second = w.Table.Row(2);
    w.picEvalDir_MouseMove(0, 0, second.TextX + 10, second.Y + 4);
    EXPECT_EQ(w.picEvalDir->ToolTipText(), "");  // a text that fits
    SetGuideLine(false);

    // Scrolling measures no row again; a narrower window shortens anew.
    w.vsbEvalDir->setValue(5);
    EXPECT_EQ(w.Table.Drawn.front(), w.Table.Order[5]);
    const int64_t measured = w.Table.Measures;
    w.vsbEvalDir->setValue(1);
    w.vsbEvalDir->setValue(5);
    w.vsbEvalDir->setValue(1);
    EXPECT_EQ(w.Table.Measures, measured);
    const int16_t keptWide = w.Table.Row(1).Kept[1];
    w.resize(560, 600);
    QApplication::processEvents();
    EXPECT_GT(w.Table.Measures, measured);
    EXPECT_LT(w.Table.Row(1).Kept[1], keptWide);

    // Right to left: the texts of that side end at the column's right edge.
    const EvalDirRow& r = w.Table.Row(2);  // "via 1"
    const int col = w.Table.TextColWidth;
    const int leftEnd = RightmostInk(w.picEvalDir, r.TextX, r.TextX + col + 1, r.Y, w.Table.RowHeight - 4);
    CurrentVocFile().Opts().SetBool(Opt_AlignMirror1, true);
    w.DrawEvalDir();
    const int rightEnd = RightmostInk(w.picEvalDir, r.TextX, r.TextX + col + 1, r.Y, w.Table.RowHeight - 4);
    CurrentVocFile().Opts().SetBool(Opt_AlignMirror1, false);
    EXPECT_LT(leftEnd, r.TextX + col / 2);
    EXPECT_GE(rightEnd, r.TextX + col - 3);
    EXPECT_LE(rightEnd, r.TextX + col);
    ClickVisible(mdiFrame::Default().imgGen[kCmdOK]);
}

TEST_F(EvaluateWindow, KeyTextsOfASpecialFontAreDrawnInTheirScript) {
    // The Hebrew file: column 1 in the special font "Bwhebb" at character set 0;
    // its key texts hold Hebrew code-page letters (alef, bet).
    styles_->Grow(styles_->Count + 1);
    ++styles_->Count;
    styles_[size_t(styles_->Count)] = StyleRec();
    styles_[size_t(styles_->Count)].FontName = QStringLiteral("Bwhebb");
    CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, int16_t(styles_->Count));
    CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, 0);
    const QString alefBet = QString(QChar(0xE0)) + QChar(0xE1);
    AddTexts({alefBet});
    Lesson(3, 1, 1);
    frmEvaluate& w = Open();
    ASSERT_EQ(w.Table.Count, 1);
    const EvalDirRow& r = w.Table.Row(1);
    ASSERT_EQ(r.Text[1], alefBet);

    // What the table drew against the same codes drawn in the Hebrew code page.
    const QImage& drawn = w.picEvalDir->Image();
    QImage expected = drawn.copy();
    const QRect cell(r.TextX, r.Y - 2, w.Table.TextColWidth, w.Table.RowHeight);
    QPainter p(&expected);
    p.fillRect(cell, drawn.pixel(drawn.width() - 1, drawn.height() - 1));
    p.setPen(PictureBox::ToQColor(SchemeColors()[clrChapText]));
    FontSpec hebrew;
    hebrew.Name = QStringLiteral("Arial");
    hebrew.Size = w.Table.FontSize;
    hebrew.Charset = 177;
    DrawText(p, hebrew, alefBet, QPointF(r.TextX, r.Y));
    p.end();
    int differing = 0, ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            differing += drawn.pixel(x, y) != expected.pixel(x, y);
            ink += expected.pixel(x, y) != expected.pixel(cell.right(), cell.top());
        }
    EXPECT_GT(ink, 10);
    EXPECT_EQ(differing, 0);
    ClickVisible(mdiFrame::Default().imgGen[kCmdOK]);
}

// A Greek entry in the glyph font "Bwgrkl": its key text folds the accent away, the
// table draws the word line's own codes (with the acute) in the style's font and
// shortens it like a key text; sorting still goes by the key text.
TEST_F(EvaluateWindow, EntryTextsAreDrawnInTheirStylesFontWithAccents) {
    // Style 1 of the file is the Greek word style.
    styles_->Grow(std::max(styles_->Count, 1));
    styles_->Count = std::max(styles_->Count, 1);
    styles_[1] = StyleRec();
    styles_[1].FontName = QStringLiteral("Bwgrkl");
    const int style = 1;
    const QString word = QStringLiteral("lo/goj");
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    rs.AddNew();
    rs.SetValue(cols_[0],
                DbValue(QStringLiteral("logoj\r\n<ent><wrd><lin><sty %1>%2</lin></wrd></ent>").arg(style).arg(word)));
    rs.SetValue(cols_[1], DbValue(QStringLiteral("Wort\r\n<ent><wrd><lin>Wort</lin></wrd></ent>")));
    rs.Update();
    rs.Close();
    file_.List.Grow(1);
    Lesson(3, 1, 1);
    frmEvaluate& w = Open();
    ASSERT_EQ(w.Table.Count, 1);
    const EvalDirRow& r = w.Table.Row(1);
    EXPECT_EQ(r.Text[1], QStringLiteral("logoj"));
    ASSERT_EQ(r.Display[1].codes, word);
    EXPECT_EQ(r.Display[2].codes, QStringLiteral("Wort"));

    const QImage& drawn = w.picEvalDir->Image();
    QImage expected = drawn.copy();
    const QRect cell(r.TextX, r.Y - 2, w.Table.TextColWidth, w.Table.RowHeight);
    QPainter p(&expected);
    p.fillRect(cell, drawn.pixel(drawn.width() - 1, drawn.height() - 1));
    p.setPen(PictureBox::ToQColor(SchemeColors()[clrChapText]));
    FontSpec greek;
    greek.Name = QStringLiteral("Bwgrkl");
    greek.Size = w.Table.FontSize;
    DrawText(p, greek, word, QPointF(r.TextX, r.Y), {}, CodeOrder::Reading);
    p.end();
    int differing = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // The measured width is that of the codes in the glyph font, not of the key text.
    EXPECT_EQ(r.Width[1], int(std::nearbyint(TextWidth(greek, word))));
    ClickVisible(mdiFrame::Default().imgGen[kCmdOK]);
}

// Pointed Hebrew in the right-to-left glyph font reads in the table as in the
// editor: each row draws, left to right from the cell's start, the codes that the
// editor's box holds for the entry, each point on its letter.
TEST_F(EvaluateWindow, HebrewEntriesReadAsInTheEditor) {
    ScriptStyles styles;
    const QStringList words = {QString::fromUtf8("בַּיִת"), QString::fromUtf8("שָׁלוֹם"), QString::fromUtf8("בְּרֵאשִׁית בָּרָא")};
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    for (const QString& word : words) {
        rs.AddNew();
        rs.SetValue(cols_[0], DbValue("key\r\n<ent><wrd><lin>" + styles.Markup(word) + "</lin></wrd></ent>"));
        rs.SetValue(cols_[1], DbValue(QStringLiteral("Haus\r\n<ent><wrd><lin>Haus</lin></wrd></ent>")));
        rs.Update();
    }
    rs.Close();
    file_.List.Grow(int32_t(words.size()));
    Lesson(3, int(words.size()), int(words.size()));
    frmEvaluate& w = Open();
    ASSERT_EQ(w.Table.Count, words.size());
    // Points below a letter may reach into the next row: the rows are compared together.
    QRect column;
    for (int32_t i = 1; i <= w.Table.Count; ++i) {
        const EvalDirRow& r = w.Table.Row(i);
        const QString word = words[r.VocNr - 1];
        EXPECT_EQ(r.Display[1].codes, EditorBoxCodes(styles.Markup(word))) << word.toStdString();
        column |= QRect(r.TextX, r.Y - 2, w.Table.TextColWidth, w.Table.RowHeight);
    }
    int ink = 0;
    const int differing = InkDifference(
        w.picEvalDir->Image(), column, PictureBox::ToQColor(SchemeColors()[clrChapText]),
        [&](QPainter& p) {
            for (int32_t i = 1; i <= w.Table.Count; ++i) {
                const EvalDirRow& r = w.Table.Row(i);
                DrawText(p, ScriptStyles::Font(w.Table.FontSize), EditorBoxCodes(styles.Markup(words[r.VocNr - 1])),
                         QPointF(r.TextX, r.Y), {}, CodeOrder::Drawn);
            }
        },
        &ink);
    EXPECT_GT(ink, 30);
    EXPECT_EQ(differing, 0);
    ClickVisible(mdiFrame::Default().imgGen[kCmdOK]);
}

}  // namespace
