// The selection window's texts fit their places: the statistic headings over their
// columns and the captions and lists of the options frame, in the font the window
// really has.
#include "ChapFixture.h"

#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "platform/Dialogs.h"
#include "support/UserInput.h"
#include "selection/frmFilter.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

// The step machine's call for the lesson settings.
const FilterCall kLessonCall{QStringLiteral("MenuStep 4"), QStringLiteral("MenuStep 2")};

class FilterLayoutTest : public ChapFixture {
protected:
    void SetUp() override {
        ChapFixture::SetUp();
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        CurrentSession().Opts.SetInt(FilterOpt::UserLevel, 3);
        CurrentSession().Opts.SetLong(FilterOpt::LastSuggestion, 0);
        session_.User().Sessions = 0;
        sel_.filterSlide = false;
        sel_.dirReady = false;
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "Verben", {}, {}}});
        AddEntry({{"Kapitel_Nr", DbValue(1)}});
        CurrentVocFile().Opts().SetStr(Opt_FiChapter, QStringLiteral("{Kapitel.[Kapitel]}"));
    }
    void TearDown() override {
        if (frmFilter::Exists()) frmFilter::Default().hide();
        ChapFixture::TearDown();
    }
    static bool TextFits(const QWidget* w, const QString& text, int extra = 0) {
        return QFontMetrics(w->font()).horizontalAdvance(text) + extra <= w->width();
    }
};

TEST_F(FilterLayoutTest, HeadingsAndOptionCaptionsFitTheirPlaces) {
    // Every statistic column on show.
    for (int i = 0; i < 5; ++i) CurrentSession().Opts.SetInt(FilterOpt::Stat0 + i, int16_t(i == 0 ? 1 : 3));
    frmFilter& f = frmFilter::Open(kLessonCall);
    f.resize(500, 560);
    f.show();
    f.Form_Activate();
    QApplication::processEvents();
    ASSERT_FALSE(f.CriteriaShown());
    const QLabel* previous = nullptr;
    for (const QLabel* heading : f.lblColumn) {
        ASSERT_FALSE(heading->isHidden()) << qPrintable(heading->text());
        EXPECT_TRUE(TextFits(heading, heading->text())) << qPrintable(heading->text());
        // The text of a heading ends before the text of the next begins.
        if (previous) {
            const int end = previous->geometry().center().x() +
                            QFontMetrics(previous->font()).horizontalAdvance(previous->text()) / 2;
            const int begin =
                heading->geometry().center().x() - QFontMetrics(heading->font()).horizontalAdvance(heading->text()) / 2;
            EXPECT_LT(end, begin) << qPrintable(previous->text() + " / " + heading->text());
        }
        previous = heading;
    }

    f.chkOptions->setChecked(true);
    for (const QLabel* l : f.f3dOptions->findChildren<QLabel*>()) {
        EXPECT_TRUE(TextFits(l, l->text())) << qPrintable(l->objectName());
        EXPECT_LE(l->geometry().right(), f.f3dOptions->width()) << qPrintable(l->objectName());
    }
    for (const QComboBox* c : f.f3dOptions->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) EXPECT_TRUE(TextFits(c, c->itemText(i), 24)) << qPrintable(c->itemText(i));
    for (const QCheckBox* c : f.f3dOptions->findChildren<QCheckBox*>())
        EXPECT_TRUE(TextFits(c, c->text(), 20)) << qPrintable(c->text());
    // Captions end before their lists begin.
    const QLabel* longest = f.f3dOptions->findChild<QLabel*>(QStringLiteral("lblStat_2"));
    ASSERT_TRUE(longest);
    EXPECT_LT(longest->geometry().right(), f.cboStats[2]->x());
    f.chkOptions->setChecked(false);
}

// The counts row of a file with 100,001 entries: the selection count and the limit
// the learner types beside "davon" show every digit, and the row's controls stand
// side by side inside their frame without covering one another.
TEST_F(FilterLayoutTest, TheCountsRowShowsSixDigitCountsWhole) {
    frmFilter& f = frmFilter::Open(kLessonCall);
    f.resize(500, 560);
    f.show();
    f.Form_Activate();
    QApplication::processEvents();
    f.lblSel->setText(QStringLiteral("100001"));
    f.txtLimit->setFocus();
    f.txtLimit->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100001"));
    EXPECT_EQ(f.txtLimit->text(), "100001");
    QApplication::processEvents();
    // The typed number and the count fit their boxes (the line edit keeps a few pixels
    // of margin on each side).
    EXPECT_TRUE(TextFits(f.txtLimit, f.txtLimit->text(), 8));
    EXPECT_TRUE(TextFits(f.lblSel, f.lblSel->text()));
    const QWidget* row[] = {f.lblSelCapt,   f.lblSel,   f.lblSelCapt2, f.lblLimit,
                            f.cboLimitCrit, f.txtLimit, f.lblLimitCapt};
    const QWidget* previous = nullptr;
    for (const QWidget* w : row) {
        EXPECT_TRUE(f.f3dSel->rect().contains(w->geometry())) << qPrintable(w->objectName());
        if (previous) {
            EXPECT_LE(previous->geometry().right(), w->x()) << qPrintable(w->objectName());
        }
        previous = w;
    }
    EXPECT_TRUE(TextFits(f.lblLimitCapt, f.lblLimitCapt->text().remove(QLatin1Char('&'))));
    // Every limit the learner picks by keys beside "davon" shows whole in its box,
    // with those counts, in the window at the width it asks for.
    f.resize(f.sizeHint().width(), 560);
    QApplication::processEvents();
    QApplication::setActiveWindow(&f);
    ClickInto(f.cboLimitCrit);  // opens the list
    PressKey(Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), f.cboLimitCrit);
    PressKey(Qt::Key_Home);
    QStringList seen, cut;
    for (int guard = 0; guard < f.cboLimitCrit->count(); ++guard) {
        QApplication::processEvents();
        const QString text = f.cboLimitCrit->currentText();
        if (!seen.contains(text)) {
            seen << text;
            QStyleOptionComboBox opt;
            opt.initFrom(f.cboLimitCrit);
            const QRect field = f.cboLimitCrit->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                                        QStyle::SC_ComboBoxEditField, f.cboLimitCrit);
            if (f.cboLimitCrit->fontMetrics().horizontalAdvance(text) > field.width())
                cut << QStringLiteral("%1 (%2 px)").arg(text).arg(field.width());
            if (f.lblLimitCapt->isVisible()) {
                EXPECT_TRUE(f.f3dSel->rect().contains(f.lblLimitCapt->geometry())) << qPrintable(text);
            }
        }
        PressKey(Qt::Key_Down);
    }
    EXPECT_EQ(seen.size(), 10) << seen.join(", ").toStdString();
    EXPECT_EQ(cut.join(", ").toStdString(), "");
}

}  // namespace
