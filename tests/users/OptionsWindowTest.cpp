// The training options dialog driven by clicks and keys, offscreen, against a
// user's real OptTrain-A.dat.
#include "support/ProgramOptions.h"
#include "users/frmOptions.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/MusicKeys.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/UserRec.h"
#include "core/window/FormTracking.h"
#include "core/window/frmHint.h"
#include "lesson/SysChart.h"
#include "media/Music.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"
#include "training/query/QueryLessonOptions.h"
#include "training/query/QueryOptions.h"
#include "support/TestSession.h"
#include "support/WindowShot.h"
#include "users/UserFile.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace {

class OptionsWindowTest : public testing::Test {
protected:
    TestSession session_;
    KeptValue<std::vector<MusicRec>> music_{ProgramMusic().Tracks};
    KeptValue<int32_t> musicCount_{ProgramMusic().Count};
    KeptValue<bool> skipActivate_{gSkipActivate};
    TempProgramFolder prg;
    QTimer hintCloser;
    void SetUp() override {
        ClearProgramOptions();
        session_.User() = gUserTemplate;
        MakeUserRec(session_.User(), "tom", "Tom Test", "", &CurrentSession());
        SaveUser(session_.User(), &CurrentSession());
        SaveOptTrain(CurrentSession().Opts, true);
        QObject::connect(&hintCloser, &QTimer::timeout, [] {
            if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        });
        hintCloser.start(0);
        music_->clear();
        *musicCount_ = 0;
    }
    void TearDown() override {
        if (frmOptions::Exists()) delete &frmOptions::Default();
    }
    QString UserFile() const { return session_.User().DefPath + "OptTrain-A.dat"; }
    QByteArray UserBytes() const {
        QFile f(UserFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes the user's file from the store as it is now.
    void StoreToFile() { SaveOptTrain(CurrentSession().Opts, true); }
    frmOptions& Open() {
        frmOptions& w = frmOptions::Default();
        *skipActivate_ = false;  // as the tracked show of the main window does
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
        return w;
    }
    static void Tab(frmOptions& w, int tab) {
        QTabBar* bar = w.tabOpt->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QApplication::processEvents();
    }
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    // The option as the user's file holds it.
    template <class F>
    auto FromFile(F get) {
        ClearProgramOptions();
        LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, true);
        return get();
    }
};

// At 800x600 the dialog with all its tabs and buttons fits the screen; a page wider
// than its tab scrolls there and keeps the room its captions need.
TEST_F(OptionsWindowTest, FitsAnEightHundredBySixHundredScreen) {
    frmOptions& w = Open();
    EXPECT_LE(w.frameGeometry().width(), 800);
    EXPECT_LE(w.frameGeometry().height(), 600);
    for (QPushButton* b : {w.cmdOK, w.cmdPrefs, w.cmdCancel})
        EXPECT_LE(b->mapTo(&w, QPoint(b->width(), b->height())).x(), w.width()) << b->objectName().toStdString();
    EXPECT_LE(w.tabOpt->tabBar()->sizeHint().width(), w.tabOpt->width());
    for (int tab = 0; tab < w.tabOpt->count(); ++tab) {
        Tab(w, tab);
        auto* scroll = qobject_cast<QScrollArea*>(w.tabOpt->widget(tab));
        ASSERT_NE(scroll, nullptr) << tab;
        QWidget* page = scroll->widget();
        EXPECT_GE(page->width(), page->minimumSizeHint().width()) << tab;
        EXPECT_GE(page->height(), page->minimumSizeHint().height()) << tab;
        // Nothing of a page lies right of its tab: it never scrolls sideways.
        EXPECT_LE(page->minimumSizeHint().width(), scroll->viewport()->width()) << tab;
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << tab;
        SaveShot(&w, QStringLiteral("options_tab%1").arg(tab));
    }
    ClickVisible(w.cmdCancel);
}

// At 800x600 every list of every page shows each of its entries whole ("Frage
// oben, Antwort unten", "Transparent, mit Rahmen", "Nur falls Eingabe richtig").
TEST_F(OptionsWindowTest, ListsShowEachEntryWholeAtEightHundredBySixHundred) {
    frmOptions& w = Open();
    QStringList cut;
    for (int tab = 0; tab < w.tabOpt->count(); ++tab) {
        Tab(w, tab);
        for (QComboBox* list : w.tabOpt->widget(tab)->findChildren<QComboBox*>()) {
            if (!list->isVisible()) continue;
            for (int i = 0; i < list->count(); ++i) {
                QComboBox probe;
                probe.setFont(list->font());
                probe.addItem(list->itemText(i));
                probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
                if (list->width() < probe.sizeHint().width())
                    cut << QStringLiteral("%1: %2 \"%3\" %4<%5")
                               .arg(tab)
                               .arg(list->objectName(), list->itemText(i))
                               .arg(list->width())
                               .arg(probe.sizeHint().width());
            }
        }
    }
    EXPECT_EQ(cut.join(", ").toStdString(), "");
    ClickVisible(w.cmdCancel);
}

// The wheel over a list that has no focus scrolls the page and leaves the setting;
// once the learner has clicked into the list, the wheel steps it.
TEST_F(OptionsWindowTest, TheWheelChangesAListOnlyWhenItHasTheFocus) {
    frmOptions& w = Open();
    Tab(w, 0);
    QComboBox* list = w.cboPosQA;
    ASSERT_TRUE(list->isVisible());
    auto wheel = [&] {
        const QPoint at = list->rect().center();
        QWheelEvent event(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &event);
    };
    const int before = list->currentIndex();
    ASSERT_FALSE(list->hasFocus());
    wheel();
    EXPECT_EQ(list->currentIndex(), before);
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(list, Qt::LeftButton);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ASSERT_TRUE(list->hasFocus());
    wheel();
    EXPECT_NE(list->currentIndex(), before);
    ClickVisible(w.cmdCancel);
}

TEST_F(OptionsWindowTest, OkStoresOneChangePerTabInStoreAndFile) {
    CurrentSession().Opts.SetBool(Opt_ShowStat, false);
    CurrentSession().Opts.SetBool(Opt_ShowBox, true);
    CurrentSession().Opts.SetBool(Opt_BoxAnim, true);
    CurrentSession().Opts.SetBool(Opt_InputOn, true);
    CurrentSession().Opts.SetInt(Opt_FrmMedShowPos, 0);
    CurrentSession().Opts.SetBool(71046, false);
    CurrentSession().Opts.SetBool(Opt_MusicRest, false);
    StoreToFile();
    frmOptions& w = Open();
    Tab(w, 0);
    Click(w.chkShowStat);
    Tab(w, 1);
    Click(w.chkBoxAnim);
    Tab(w, 2);
    Click(w.chkInputOn);
    EXPECT_FALSE(w.txtRateLimit->isEnabled());
    Tab(w, 3);
    w.cboFrmMedShowPos->setFocus();
    QTest::keyClick(w.cboFrmMedShowPos, Qt::Key_Down);
    Tab(w, 4);
    Click(w.findChild<QCheckBox*>("chkMixAbf"));
    Tab(w, 5);
    Click(w.chkMusicRest);
    Click(w.cmdOK);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ShowStat));
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_BoxAnim));
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_InputOn));
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_FrmMedShowPos), 1);
    EXPECT_TRUE(CurrentSession().Opts.Bool(71046));
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_MusicRest));
    EXPECT_TRUE(FromFile([] {
        return CurrentSession().Opts.Bool(Opt_ShowStat) && !CurrentSession().Opts.Bool(Opt_BoxAnim) &&
               !CurrentSession().Opts.Bool(Opt_InputOn) && CurrentSession().Opts.Int(Opt_FrmMedShowPos) == 1 &&
               CurrentSession().Opts.Bool(71046) && CurrentSession().Opts.Bool(Opt_MusicRest);
    }));
}

TEST_F(OptionsWindowTest, CancelEscapeAndCloseBoxStoreNothing) {
    const QByteArray before = UserBytes();
    ASSERT_FALSE(before.isEmpty());
    const bool stat = CurrentSession().Opts.Bool(Opt_ShowStat);
    for (int way = 0; way < 3; ++way) {
        frmOptions& w = Open();
        Tab(w, 0);
        Click(w.chkShowStat);
        if (way == 0) Click(w.cmdCancel);
        else if (way == 1) QTest::keyClick(&w, Qt::Key_Escape);
        else w.close();
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible()) << way;
        EXPECT_EQ(CurrentSession().Opts.Bool(Opt_ShowStat), stat) << way;
        EXPECT_EQ(UserBytes(), before) << way;
        // Opening again shows the saved value, not the changed one.
        Open();
        EXPECT_EQ(w.chkShowStat->isChecked(), stat) << way;
        Click(w.cmdCancel);
    }
}

TEST_F(OptionsWindowTest, ResetThenOkWritesTheDefaultsAlsoOfHiddenKeys) {
    CurrentSession().Opts.SetInt(Opt_CmdKey1, 99);  // a key of the training commands, not shown by the dialog
    CurrentSession().Opts.SetBool(Opt_ShowStat, !CurrentSession().Opts.Bool(Opt_ShowStat));
    StoreToFile();
    const QByteArray before = UserBytes();
    // Reset, then Cancel: nothing changes.
    frmOptions& w = Open();
    DialogSeam::QueueButton(vbYes);
    Click(w.cmdPrefs);
    Click(w.cmdCancel);
    EXPECT_EQ(UserBytes(), before);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_CmdKey1), 99);
    // Reset, then OK: the program's defaults.
    ClearProgramOptions();
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
    const int16_t defaultKey = CurrentSession().Opts.Int(Opt_CmdKey1);
    const bool defaultStat = CurrentSession().Opts.Bool(Opt_ShowStat);
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, true);
    Open();
    DialogSeam::QueueButton(vbYes);
    Click(w.cmdPrefs);
    Click(w.cmdOK);
    EXPECT_EQ(FromFile([] { return CurrentSession().Opts.Int(Opt_CmdKey1); }), defaultKey);
    EXPECT_EQ(FromFile([] { return CurrentSession().Opts.Bool(Opt_ShowStat); }), defaultStat);
    // The question of the reset, with Cancel as its default.
    const ShownDialog& asked = DialogSeam::Shown().first();
    EXPECT_EQ(asked.title, "Warnung");
    EXPECT_EQ(asked.buttons, vbYesNoCancel);
    EXPECT_EQ(asked.defaultButton, 3);
}

TEST_F(OptionsWindowTest, OkWritesOneValueIntoEachSharedKeyAndTheDerivedLayoutKeys) {
    const std::pair<int32_t, int16_t> ints[] = {{72001, 2}, {72002, 0}, {72006, 1}, {72007, 3}, {72008, 0},
                                                {72009, 2}, {72010, 3}, {72011, 0}, {72012, 1}, {72013, 2}};
    for (auto [key, value] : ints) CurrentSession().Opts.SetInt(key, value);
    CurrentSession().Opts.SetLong(Opt_ColQAAbf, 255);
    CurrentSession().Opts.SetLong(Opt_ColQACon, 65280);
    CurrentSession().Opts.SetInt(72020, 2);
    CurrentSession().Opts.SetLong(73008, 3);
    CurrentSession().Opts.SetLong(73007, 9);
    StoreToFile();
    frmOptions& w = Open();
    // From "Immer in 3 Spalten" four steps down to "Maximal 4 pro Spalte".
    w.cboMCLayout->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(w.cboMCLayout, Qt::Key_Down);
    Click(w.cmdOK);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_PosControlAbf), CurrentSession().Opts.Int(72002));
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_PosControlAbf), 2);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_PosBoxAbf), CurrentSession().Opts.Int(72007));
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_PosStatAbf), CurrentSession().Opts.Int(72009));
    for (int32_t key : {72011, 72012, 72013}) EXPECT_EQ(CurrentSession().Opts.Int(key), 3) << key;
    EXPECT_EQ(CurrentSession().Opts.Long(Opt_ColQACon), 255);
    EXPECT_EQ(CurrentSession().Opts.Int(72020), 6);
    EXPECT_FALSE(CurrentSession().Opts.Bool(71004));
    EXPECT_EQ(CurrentSession().Opts.Long(73007), 4);
    EXPECT_EQ(CurrentSession().Opts.Long(73008), 3);
}

TEST_F(OptionsWindowTest, PositionConflictsAreCorrected) {
    // Button block on the left.
    CurrentSession().Opts.SetInt(Opt_PosControlAbf, 2);
    CurrentSession().Opts.SetInt(Opt_PosBoxAbf, 0);
    CurrentSession().Opts.SetInt(Opt_PosStatAbf, 1);
    StoreToFile();
    frmOptions& w = Open();
    // c = 12: the graphic between the two while the statistics are between too.
    w.cboPosBox->setFocus();
    QTest::keyClick(w.cboPosBox, Qt::Key_Down);
    QTest::keyClick(w.cboPosBox, Qt::Key_Down);
    EXPECT_EQ(w.cboPosBox->currentText(), "Zwischen Steuerung und Statistik");
    EXPECT_EQ(w.cboPosStat->currentText(), "Unter Grafik / Steuerung");
    // c = 0: statistics above while the graphic is above.
    w.cboPosBox->setCurrentIndex(0);
    w.cboPosStat->setCurrentIndex(1);
    w.cboPosStat->setFocus();
    QTest::keyClick(w.cboPosStat, Qt::Key_Up);
    EXPECT_EQ(w.cboPosStat->currentText(), "Über Grafik / Steuerung");
    EXPECT_EQ(w.cboPosBox->currentText(), "Zwischen Steuerung und Statistik");
    // Question and answer side by side leave the input field its last item.
    w.cboPosQA->setCurrentIndex(0);
    w.cboPosRTF->setCurrentIndex(2);
    w.cboPosQA->setCurrentIndex(2);
    EXPECT_EQ(w.cboPosRTF->count(), 2);
    EXPECT_EQ(w.cboPosRTF->currentText(), "Unter Frage / Antwort");
    Click(w.cmdCancel);
}

TEST_F(OptionsWindowTest, DependencyRules) {
    frmOptions& w = Open();
    Tab(w, 4);
    w.chkSysChange->setChecked(true);
    w.chkSysChangeSave->setChecked(true);
    w.chkSysChangeShow->setChecked(false);
    Tab(w, 1);
    w.chkShowBox->setChecked(true);
    w.chkBoxAnim->setChecked(true);
    w.chkSysChangeShow->setChecked(true);
    EXPECT_FALSE(w.chkBoxAnim->isChecked());
    w.chkBoxAnim->setChecked(true);
    EXPECT_FALSE(w.chkSysChangeShow->isChecked());
    w.chkSysChange->setChecked(false);
    EXPECT_FALSE(w.chkSysChangeSave->isChecked());
    EXPECT_FALSE(w.txtSysChangeGoal->isEnabled());
    w.chkShowBox->setChecked(false);
    EXPECT_FALSE(w.txtBoxAnimLen->isEnabled());
    Click(w.cmdCancel);
}

// The numeric fields: keys typed into the field, then the focus leaves it.
TEST_F(OptionsWindowTest, FieldRules) {
    frmOptions& w = Open();
    struct Case {
        QLineEdit* box;
        int tab;
        const char* text;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        const char* afterKeys;
        const char* afterLeave;
    };
    const Case cases[] = {
        {w.txtBreakMin, 4, "1", {{Qt::Key_Down, {}}}, "0", "1"},
        {w.txtRateLimit, 2, "80", {{Qt::Key_Up, {}}}, "81", "81"},
        {w.txtRateLimit, 2, "95", {{Qt::Key_PageUp, {}}}, "100", "100"},
        {w.txtRateLimit, 2, "abc", {}, "abc", "0"},
        {w.txtDeskSizeXAbf, 1, "1000", {{Qt::Key_End, Qt::ControlModifier}}, "480", "480"},
        {w.txtDeskSizeXAbf, 1, "1000", {{Qt::Key_Home, Qt::ControlModifier}}, "8000", "8000"},
        {w.txtPlayAudioDelayClick, 3, ".3", {{Qt::Key_Up, {}}}, "0.4", "0.4"},
        {w.txtPlayAudioDelayClick, 3, "1", {{Qt::Key_Up, {}}}, "1", "1"},
        {w.txtAutoSaveUnitMin, 4, "12 min", {{Qt::Key_Up, {}}}, "13 min", "13"},
        {w.txtExpMax[1], 1, "18", {{Qt::Key_Up, {}}}, "20", " 20"},
        {w.txtExpMax[1], 1, "18", {{Qt::Key_PageUp, {}}}, "24", " 24"},
        {w.txtExpMax[1], 1, "13", {{Qt::Key_Down, {}}}, "11", " 11"},
        {w.txtExpMin[0], 1, "13", {}, "13", " 12"},
        {w.txtExpMin[0], 1, "3", {}, "3", " 6"},
        {w.txtExpMin[0], 1, "100", {}, "100", " 80"},
        {w.txtBoxAnimLen, 1, "1e39", {}, "1e39", "50"},
        {w.txtMCSizeH, 0, "99999", {}, "99999", "50"},
        {w.txtMCSizeH, 0, "1e39", {}, "1e39", "30"},
        {w.txtMCSizeH, 0, "5", {}, "5", "10"},
        {w.txtSysChangeGoal, 4, "95%", {}, "95%", " 90%"},
    };
    w.chkShowBox->setChecked(true);
    w.chkSysChange->setChecked(true);
    w.chkInputOn->setChecked(true);
    w.cboPosMC->setCurrentIndex(0);
    for (const Case& c : cases) {
        Tab(w, c.tab);
        c.box->setFocus();
        c.box->setText(c.text);
        for (auto [key, mods] : c.keys) QTest::keyClick(c.box, Qt::Key(key), mods);
        EXPECT_EQ(c.box->text(), c.afterKeys) << c.box->objectName().toStdString() << " " << c.text;
        w.cmdPrefs->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(c.box->text(), c.afterLeave) << c.box->objectName().toStdString() << " " << c.text;
    }
    // The unit captions follow the number.
    w.txtBreakMin->setText("1");
    EXPECT_EQ(w.lblBreakMinUnit->text(), "Minute für");
    w.txtBreakSec->setText("1");
    EXPECT_EQ(w.lblBreakSecUnit->text(), "Sekunde");
    // The spin buttons stop at the ends of the list.
    Tab(w, 1);
    w.txtExpMax[0]->setText(" 80");
    Click(w.updExpMaxUp[0]);
    EXPECT_EQ(w.txtExpMax[0]->text(), " 80");
    w.txtExpMin[0]->setText(" 6");
    Click(w.updExpMinDown[0]);
    EXPECT_EQ(w.txtExpMin[0]->text(), " 6");
    // OK takes the focused field's rule first: the smooth scroll's hundredths as seconds.
    Tab(w, 1);
    w.txtSlowScrollTime->setFocus();
    w.txtSlowScrollTime->setText("50");
    w.txtBoxAnimLen->setText("1e39");
    Click(w.cmdOK);
    EXPECT_FLOAT_EQ(CurrentSession().Opts.Sng(Opt_SlowScrollTime), 0.5f);
    EXPECT_FLOAT_EQ(CurrentSession().Opts.Sng(Opt_BoxAnimLen), 50);
}

TEST_F(OptionsWindowTest, MusicTitlesAndImport) {
    music_->assign(12, MusicRec{});
    *musicCount_ = 3;
    const char* files[] = {"", "a.mid", "b.mid", "c.mid"};
    for (int i = 1; i <= 3; ++i) {
        (*music_)[size_t(i)].FileName = files[i];
        (*music_)[size_t(i)].DisplayName = files[i];
        (*music_)[size_t(i)].Selected = true;
    }
    frmOptions& w = Open();
    Tab(w, 5);
    ASSERT_EQ(w.lstMusic[0]->count(), 3);
    w.lstMusic[0]->item(0)->setCheckState(Qt::Unchecked);
    w.lstMusic[0]->item(1)->setCheckState(Qt::Unchecked);
    // An import copies one regular file by its bare name into the user's music folder.
    prg.write("elsewhere/new.mid", "MThd");
    DialogSeam::QueueText(prg.file("elsewhere/new.mid"));
    Click(w.cmdMusicAdd);
    ASSERT_EQ(w.lstMusic[1]->count(), 1);
    EXPECT_EQ(w.lstMusic[1]->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(QFile::exists(session_.User().MidPath + "new.mid"));
    Click(w.cmdOK);
    EXPECT_EQ(CurrentSession().Opts.Str(Opt_MusicTitlesTrain), "*a.mid*b.mid*");
    EXPECT_EQ(CurrentSession().Opts.Str(Opt_MusicTitlesBreak), "*");
    EXPECT_FALSE(ProgramMusic().Tracks[1].Selected);
    // A link is not imported.
    ASSERT_TRUE(QFile::link(prg.file("elsewhere/new.mid"), prg.file("elsewhere/link.mid")));
    Open();
    DialogSeam::QueueText(prg.file("elsewhere/link.mid"));
    DialogSeam::QueueButton(vbOK);
    Click(w.cmdMusicAdd);
    EXPECT_EQ(DialogSeam::Shown().last().text, "Datei konnte nicht gefunden werden!");
    EXPECT_FALSE(QFile::exists(session_.User().MidPath + "link.mid"));
    Click(w.cmdCancel);
    music_->clear();
    *musicCount_ = 0;
}

}  // namespace
