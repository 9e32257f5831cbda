// The selection window opened by the editor for a mass change, offscreen: the
// change column and the frame "Aktion" appear only in change mode, the change boxes
// take keys and show their hints, and the three commands act on the entries the
// criteria select when their buttons are clicked.
#include "ChapFixture.h"

#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "mainwin/mdiFrame.h"
#include "platform/Dialogs.h"
#include "selection/frmFilter.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "support/GlyphWordLists.h"
#include "support/KeptStyleTable.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Rows of the panel: the eight fixed rows, then Kapitel-Nr, Kapitel-Name, Notiz.
constexpr int kValue = 1, kDate = 2, kAge = 3, kLang1 = 5, kKey = 8, kChapNr = 9, kChapName = 10, kNotiz = 11;

class FilterChangeWindowTest : public ChapFixture {
protected:
    void SetUp() override {
        ChapFixture::SetUp();
        // The window stands on its own, as without a main window (an earlier test of the
        // same run may have made one, which would give the window its client height).
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        CurrentSession().Opts.SetInt(FilterOpt::UserLevel, 3);
        session_.User().Sessions = 0;
        sel_.filterSlide = false;
        sel_.dirReady = false;
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "Verben", {}, {}}, {2, "Nomen", {}, {}}});
        MakeCategory(QStringLiteral("Notiz"), kKindKeyword, {{1, "alt", {}, {}}});
        CurrentVocFile().Db.BeginTrans();
        for (int i = 1; i <= 4; ++i)
            AddEntry({{"Kapitel_Nr", DbValue(i <= 2 ? 1 : 2)}, {"Notiz", DbValue(QStringLiteral("n%1").arg(i))}});
        CurrentVocFile().Db.CommitTrans();
        LoadMaxVocNr(CurrentVocFile());
        file_.List.Grow(CurrentVocFile().MaxVocNr);
        for (int32_t n = 1; n <= 4; ++n) Learn(n, 10 * n, n);
    }
    void TearDown() override {
        // The window keeps its boxes between showings: leave them as a new window has them.
        if (frmFilter::Exists()) {
            frmFilter& f = frmFilter::Default();
            f.hide();
            for (size_t i = 1; i < f.txtVal.size(); ++i) {
                f.txtVal[i]->setText(QStringLiteral("*"));
                f.txtChange[i]->setText(QStringLiteral("*"));
            }
            f.chkFilterCount->setChecked(false);
        }
        // The next tests find the window called as by the step machine.
        if (frmFilter::Exists()) frmFilter::Open({QStringLiteral("MenuStep 4"), QStringLiteral("DBEdit")});
        ChapFixture::TearDown();
    }

    // The editor's call: a mass change unless the test switched it off.
    FilterCall call_{QStringLiteral("DBEdit"), QStringLiteral("DBEdit"), true};

    frmFilter& Open() {
        frmFilter& f = frmFilter::Open(call_);
        f.resize(500, 560);
        f.show();
        QApplication::setActiveWindow(&f);
        f.Form_Activate();
        QApplication::processEvents();
        return f;
    }
    static QString LastMessage() { return DialogSeam::Shown().isEmpty() ? QString() : DialogSeam::Shown().last().text; }
    static QString Notiz(int32_t nr) {
        DbRecordset rs =
            CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT Notiz FROM Voc WHERE Nr = ?"), {DbValue(nr)});
        return rs.Eof() ? QStringLiteral("none") : rs.Value(0).asText();
    }
    static int32_t Records() {
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc"));
        return int32_t(rs.Value(0).asInteger());
    }
};

TEST_F(FilterChangeWindowTest, ChangeModeShowsTheColumnOnlyForTheEditorsChange) {
    frmFilter& f = Open();
    ASSERT_TRUE(f.CriteriaShown());
    ASSERT_EQ(f.CritRowCount(), 11);
    EXPECT_TRUE(f.cmdCrit->isHidden());
    EXPECT_TRUE(f.cmdChapDir->isHidden());
    EXPECT_TRUE(f.cmdTutor->isHidden());
    for (QWidget* w : {static_cast<QWidget*>(f.lblChangeCapt), static_cast<QWidget*>(f.cmdChangeReset),
                       static_cast<QWidget*>(f.f3dChange), static_cast<QWidget*>(f.lblLinVert2),
                       static_cast<QWidget*>(f.lblShpCrit)})
        EXPECT_FALSE(w->isHidden()) << qPrintable(w->objectName());
    // The panel moves to the outline and the window widens by the change column.
    EXPECT_EQ(f.f3dCrit->x(), f.lblShpCrit->x());
    EXPECT_EQ(f.f3dSel->x(), f.lblShpCrit->x());
    EXPECT_EQ(f.width(), 2 + frmFilter::kChangeFrameWidth + 2);
    EXPECT_LE(f.txtChange[1]->geometry().right(), f.f3dCrit->width());
    EXPECT_GT(f.txtChange[1]->x(), f.lblRange[1]->geometry().right());
    // Every row in use has its change box; the key, language and category-name boxes are locked.
    for (int16_t i = 1; i <= f.CritRowCount(); ++i) {
        EXPECT_FALSE(f.txtChange[size_t(i)]->isHidden()) << i;
        const bool locked = i == kKey || i == kLang1 || i == kLang1 + 1 || i == kChapName;
        EXPECT_EQ(f.txtChange[size_t(i)]->isReadOnly(), locked) << i;
        EXPECT_EQ(f.txtChange[size_t(i)]->text(), "*") << i;
    }
    // The frame "Aktion" stands below the buttons under the rows, the help text below it.
    EXPECT_GE(f.f3dChange->y(), f.cmdResetFilter->geometry().bottom());
    EXPECT_GE(f.lblFilterHelp->y(), f.f3dChange->geometry().bottom());
    EXPECT_LE(f.cmdRangeRefresh->geometry().right(), f.cmdChangeReset->x());

    // The change boxes keep their texts between showings of the same file.
    f.txtChange[kValue]->setText("+ 5");
    f.hide();
    Open();
    EXPECT_EQ(f.txtChange[kValue]->text(), "+ 5");

    // The editor's filter without change: no change column, the normal width.
    f.hide();
    call_.changeMode = false;
    Open();
    EXPECT_TRUE(f.CriteriaShown());
    for (QWidget* w : {static_cast<QWidget*>(f.lblChangeCapt), static_cast<QWidget*>(f.f3dChange),
                       static_cast<QWidget*>(f.txtChange[1]), static_cast<QWidget*>(f.lblShpCrit)})
        EXPECT_TRUE(w->isHidden()) << qPrintable(w->objectName());
    EXPECT_EQ(f.f3dCrit->x(), f.f3dChapDir->x());
    EXPECT_EQ(f.f3dSel->geometry(), QRect(f.f3dChapDir->x(), f.f3dSel->y(), f.f3dChapDir->width(), f.f3dSel->height()));
    EXPECT_LT(f.width(), 2 + frmFilter::kChangeFrameWidth + 2);

    // Rows made for another file start without changes.
    f.hide();
    call_.changeMode = true;
    file_.File.Name += QStringLiteral("2");
    Open();
    EXPECT_EQ(f.txtChange[kValue]->text(), "*");
}

// A language written in a Hebrew or Greek font shows the range of its own
// alphabet beside its row; a Latin one "A ... Z".
TEST_F(FilterChangeWindowTest, LanguageRowsShowTheRangeOfTheirAlphabet) {
    KeptStyleTable kept;
    UseGlyphWordStyles();  // 1 Hebrew, 2 Greek, 3 Arial
    const struct {
        int style1, charset1, style2;
        const char *range1, *range2;
    } cases[] = {{1, 0, 3, "א ... ת", "A ... Z"}, {3, 0, 2, "A ... Z", "Α ... Ω"}, {3, 177, 3, "א ... ת", "A ... Z"}};
    for (const auto& c : cases) {
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, c.style1);
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, c.charset1);
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 2, c.style2);
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 2, 0);
        frmFilter& f = Open();
        EXPECT_EQ(f.lblRange[kLang1]->text(), QString::fromUtf8(c.range1)) << c.style1 << "/" << c.charset1;
        EXPECT_EQ(f.lblRange[kLang1 + 1]->text(), QString::fromUtf8(c.range2)) << c.style2;
        f.hide();
    }
    CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, 0);
}

TEST_F(FilterChangeWindowTest, ChangeBoxesTakeArrowKeysAndShowTheirHints) {
    frmFilter& f = Open();
    f.txtChange[kValue]->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f.lblFilterHelp->text().startsWith("Mögliche Eingaben: z.B. = 20 | + 40"));
    QTest::keyClick(f.txtChange[kValue], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.txtChange[kDate]);
    EXPECT_TRUE(f.lblFilterHelp->text().startsWith("Mögliche Eingaben: z.B. = 14.01.02"));
    QTest::keyClick(f.txtChange[kDate], Qt::Key_Up);
    QTest::keyClick(f.txtChange[kValue], Qt::Key_Up);  // the first row stays
    EXPECT_EQ(QApplication::focusWidget(), f.txtChange[kValue]);
    f.txtChange[kKey]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.lblFilterHelp->text(), "(Dieses Feld kann nicht geändert werden)");
    QTest::keyClick(f.txtChange[kNotiz], Qt::Key_Down);  // the last row stays
    f.txtChange[kNotiz]->setFocus();
    QTest::keyClick(f.txtChange[kNotiz], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.txtChange[kNotiz]);
}

TEST_F(FilterChangeWindowTest, NewValuesGoToTheSelectedEntriesOnly) {
    frmFilter& f = Open();
    f.chkFilterCount->setChecked(false);
    f.txtVal[kKey]->setText("1-2");
    f.txtChange[kValue]->setText("*2");
    f.txtChange[kNotiz]->setText("+ 'x'");
    f.txtChange[kChapNr]->setText("= 2");
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(f.cmdChangeApply, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Die Änderungen wurden an 2 Vokabeln durchgeführt.");
    // The boxes show their normal forms; the criteria too.
    EXPECT_EQ(f.txtChange[kValue]->text(), "* 2");
    EXPECT_EQ(f.txtChange[kNotiz]->text(), "+ 'x'");
    EXPECT_EQ(f.txtVal[kKey]->text(), "1 - 2");
    EXPECT_EQ((std::vector<int>{file_.List.Value(1), file_.List.Value(2), file_.List.Value(3), file_.List.Value(4)}),
              (std::vector<int>{20, 40, 30, 40}));
    EXPECT_EQ((QStringList{Notiz(1), Notiz(2), Notiz(3)}), (QStringList{"n1x", "n2x", "n3"}));
    // Not counting all the time: the count is cleared, as it no longer holds.
    EXPECT_EQ(f.lblSel->text(), "");
    EXPECT_FALSE(sel_.dirReady);

    // Reset puts "*" into every box; then there is nothing to do.
    QTest::mouseClick(f.cmdChangeReset, Qt::LeftButton);
    for (int16_t i = 1; i <= f.CritRowCount(); ++i) EXPECT_EQ(f.txtChange[size_t(i)]->text(), "*") << i;
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(f.cmdChangeApply, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Bitte geben Sie an, wie die ausgewählten Vokabeln geändert werden sollen!");
    EXPECT_EQ(file_.List.Value(1), 20);

    // Date and age at once: refused, the focus goes to the first of the two rows.
    f.txtChange[kAge]->setText("= 3");
    f.txtChange[kDate]->setText("+ 1");
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(f.cmdChangeApply, Qt::LeftButton);
    EXPECT_TRUE(LastMessage().startsWith("Bitte beachten Sie, dass 'Alter' und 'Letztes Lerndatum'"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtChange[kDate]);
}

TEST_F(FilterChangeWindowTest, DeleteAndDuplicateAskAndRecount) {
    frmFilter& f = Open();
    f.chkFilterCount->setChecked(true);
    f.txtVal[kKey]->setText("2-3");
    // Duplicate: asked with the count, the copies come last and the count follows.
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(f.cmdChangeDouble, Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 2);
    EXPECT_EQ(DialogSeam::Shown()[0].title, "Vokabeln verdoppeln");
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              "Sind Sie sicher, dass Sie Kopien der ausgewählten 2 Vokabeln am Ende der Vokabelliste anfügen möchten?");
    EXPECT_EQ(LastMessage(), "2 Vokabeln wurden verdoppelt.");
    EXPECT_EQ(Records(), 6);
    EXPECT_EQ(f.lblSel->text(), "2");  // continuous counting recounts

    // Delete, answered No: nothing goes; then Yes.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbNo);
    QTest::mouseClick(f.cmdChangeDelete, Qt::LeftButton);
    EXPECT_EQ(Records(), 6);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(f.cmdChangeDelete, Qt::LeftButton);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              "Sind Sie sicher, dass Sie die ausgewählten 2 Vokabeln unwiderruflich löschen möchten?");
    EXPECT_EQ(LastMessage(), "2 Vokabeln wurden gelöscht.");
    EXPECT_EQ(Records(), 4);
    EXPECT_EQ(Notiz(2), "none");
    EXPECT_EQ(f.lblSel->text(), "0");
}

}  // namespace
