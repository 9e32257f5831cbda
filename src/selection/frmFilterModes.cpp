// The selection window's two modes, the elements per user level, the suggestion of
// the next level, the options frame and the layout.
#include "selection/ChapterDirectory.h"
#include "selection/frmFilter.h"

#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "selection/ChapDir.h"
#include "selection/ChapSel.h"
#include "selection/ChapterCombos.h"
#include "selection/CritEval.h"
#include "selection/LevelSuggest.h"
#include "users/UserFile.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {
QString ColourSheet(int32_t colour) {
    return QStringLiteral("background-color: %1").arg(PictureBox::ToQColor(colour).name());
}
}  // namespace

bool frmFilter::CriteriaShown() const { return !f3dCrit->isHidden(); }

void frmFilter::ShowMode(bool criteria) {
    const int L = UserLevel();
    const bool E = call_.caller == "DBEdit";
    const bool C = E && call_.changeMode;
    cmdCheat->setVisible(session_.TesterLevel == 100);
    f3dCrit->setVisible(criteria);
    f3dChapDir->setVisible(!criteria);
    (criteria ? f3dCrit : f3dChapDir)->raise();
    chkOptions->setVisible(L == 3 && !criteria);
    chkFilterCount->setVisible(criteria);
    cmdFilterCount->setVisible(criteria && !IsChecked(chkFilterCount));
    const int32_t upright = MapSysColor(SchemeColors()[clrChapButtons], true);
    const int32_t face = MapSysColor(SchemeColors()[clrNormalButtons], true);
    if (criteria) {
        SetFocusSafe(txtVal[1]);
        cmdChapDir->setStyleSheet(ColourSheet(upright));
        cmdCrit->setStyleSheet(ColourSheet(face));
    } else {
        SetFocusSafe(picChapDir);
        cmdChapDir->setStyleSheet(ColourSheet(face));
        cmdCrit->setStyleSheet(ColourSheet(upright));
    }
    cmdCrit->setVisible(L == 3 && !E);
    cmdChapDir->setVisible(!E);
    cmdTutor->setVisible(!E);
    f3dChapter->setVisible(L == 3 && !criteria);
    if (!criteria) {
        f3dFurtherFilter2->setVisible(L > 1 && cboFurtherFilter->currentIndex() == 1);
        f3dFurtherFilter1->setVisible(L > 1 && cboFurtherFilter->currentIndex() == 2);
        lblTitle->setVisible(f3dChapter->isHidden() && f3dFurtherFilter2->isHidden() && f3dFurtherFilter1->isHidden());
    }
    for (int16_t i = 1; size_t(i) < txtVal.size(); ++i) {
        const bool used = i <= critRows_;
        lblField[size_t(i)]->setVisible(used);
        txtVal[size_t(i)]->setVisible(used);
        lblRange[size_t(i)]->setVisible(used);
    }
    // The change column, its outline and the frame "Aktion"; the change boxes in use.
    ChangeModeLayout(C);
}

void frmFilter::SetLevel(bool activating) {
    // The controls take the options of the new level: the marked chapters and the
    // limit ("davon: Die ersten 10") are the learner's selection, not a display
    // option, so they are kept first and come back with the rebuilt directory.
    if (!activating) {
        ::SaveChapState(chapters_, file_.Opts());
        file_.Opts().SetInt(FilterOpt::FiLimitCrit, int16_t(cboLimitCrit->currentIndex()));
        file_.Opts().SetLong(FilterOpt::FiLimit,
                             int32_t(std::clamp(LeadingNumber(txtLimit->text()), 0.0, 2147483647.0)));
    }
    OptionsSet();
    if (UserLevel() < 3 && IsChecked(chkOptions)) chkOptions->setChecked(false);
    ChapDirFrameLayout();
    repaint();
    if (!activating && !CriteriaShown()) {
        MouseBusyScope busy;
        ChapDirCallCreate();
        RefreshVsb(false, -1);
        ChapDirShow(false);
    }
}

void frmFilter::SuggestLevel() {
    const int level = UserLevel();
    const int32_t n = session_.User.Sessions, m = session_.Opts.Long(FilterOpt::LastSuggestion);
    const int suggested = SuggestedLevel(level, n, m);
    if (suggested == 0) return;
    const int answer = MsgBox(LevelSuggestText(suggested, n), vbYesNoCancel | vbQuestion, LevelSuggestTitle(suggested));
    if (answer == vbYes && MainWindow()) RunMainCommand(QStringLiteral("imgUserLevel"), suggested);
    else if (answer == vbYes) session_.Opts.SetInt(FilterOpt::UserLevel, int16_t(suggested));
    session_.Opts.SetLong(FilterOpt::LastSuggestion, n);
    SaveUser(session_.User, &session_);
}

void frmFilter::ChapDirInit() {
    MouseBusyScope busy;
    SetSuppress(true);
    repaint();
    OptionsSet();
    CboChapterRefresh(cboChapter, file_, &chap_);
    CboChapterSet(cboChapter, file_, session_.Opts, file_.Opts().Str(Opt_FiChapter), &chap_);
    SetSuppress(true);
    repaint();
    ChapDirCallCreate();
    vsbChapDir->setValue(vsbChapDir->minimum());
    SetSuppress(false);
    RefreshVsb(false, -1);
    CountChapSel(0);
    ChapDirShow(false);
    selection_.dirReady = true;
}

void frmFilter::cmdChapDir_Click() {
    if (SuppressEvents()) return;
    if (!selection_.dirReady) ChapDirInit();
    CountChapSel(2);
    ShowMode(false);
}

void frmFilter::cmdCrit_Click() {
    if (SuppressEvents()) return;
    if (!critReady_) {
        SetupCritPanel();
        // The criteria on show become the selection at once (the table of the
        // previous read: every entry when nothing was read yet).
        if (const auto count = EvalCriteria(styles_, file_, selection_, crit_, true))
            SetLblSel(QString::number(*count));
    }
    CountNow(2);
    ShowMode(true);
}

void frmFilter::cmdTutor_Click() {
    if (!MainWindow()) return;
    if (MainCommandActive(QStringLiteral("mnuTutUnit"))) {
        SaveChapState();
        file_.Opts().SetInt(FilterOpt::Mode, int16_t(file_.Opts().Int(FilterOpt::Mode) | 2));
        MainSetMenuStep(false, 3);
    } else if (MainCommandActive(QStringLiteral("mnuTutNew"))) {
        RunMainCommand(QStringLiteral("mnuTutNew"));
    }
}

void frmFilter::chkOptions_Click() {
    if (IsChecked(chkOptions)) {
        f3dOptions->show();
        f3dOptions->raise();
        DrawColorScale();
        optionsOpen_ = true;
        return;
    }
    ExecOptions();
    if (!SuppressEvents()) {
        MouseBusyScope busy;
        ChapDirCallCreate();
        RefreshVsb(false, -1);
    }
    f3dOptions->hide();
    optionsOpen_ = false;
    if (chapters_.Count > 0) {
        chapters_.NameWidth = -1;
        ChapDirShow(false);
    }
}

void frmFilter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmFilter::Form_Resize() {
    if (isMinimized()) return;
    f3dChapter->move(f3dChapter->x(), f3dFurtherFilter1->y() + f3dFurtherFilter1->height());
    f3dSel->move(f3dSel->x(), height() - f3dSel->height() - 1);
    cmdTutor->move(cmdTutor->x(), f3dSel->y() + f3dSel->height() - cmdTutor->height() + 2);
    cmdChapDir->move(cmdChapDir->x(), cmdTutor->y() - cmdChapDir->height() + 1);
    cmdCrit->move(cmdCrit->x(), cmdChapDir->y() - cmdCrit->height() + 1);
    cmdCheat->setGeometry(0, 0, 24, 24);
    f3dCrit->resize(f3dCrit->width(), f3dSel->y() - f3dCrit->y());
    lblShpCrit->move(lblShpCrit->x(), f3dSel->y());
    ChapDirFrameLayout();
    MoveFilterCmdAndHelp();
    if (isVisible() && !CriteriaShown() && selection_.dirReady) {
        RefreshVsb(false, -1);
        ChapDirShow(false);
    }
}

void frmFilter::ChapDirFrameLayout() {
    f3dChapDir->resize(f3dChapDir->width(), f3dSel->y() - f3dChapDir->y());
    int y = 0;
    for (QWidget* frame : {static_cast<QWidget*>(f3dFurtherFilter1), static_cast<QWidget*>(f3dFurtherFilter2),
                           static_cast<QWidget*>(f3dChapter)})
        y = std::max(y, frame->y() + frame->height());
    y += 4;
    for (QLabel* heading : lblColumn) heading->move(heading->x(), y);
    const int g = y + lblColumn[0]->height();
    const int h = std::max(f3dChapDir->height() - g, 8);
    const int barWidth = 17;
    picChapDir->setGeometry(0, g, f3dChapDir->width() - barWidth, h);
    vsbChapDir->setGeometry(f3dChapDir->width() - barWidth, g, barWidth, h);
    f3dOptions->setGeometry(f3dOptions->x(), 0, f3dOptions->width(), std::max(f3dChapDir->height(), 8));
}
