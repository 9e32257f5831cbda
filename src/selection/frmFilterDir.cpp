// The selection window's chapter directory: drawing, scrolling, the mouse rules,
// the count of the chosen chapters, the level combos and the tester button.
#include "selection/ChapterDirectory.h"
#include "selection/frmFilter.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/window/ControlHelpers.h"
#include "platform/PictureBox.h"
#include "selection/ChapCount.h"
#include "selection/ChapDir.h"
#include "selection/ChapSel.h"
#include "selection/ChapterCombos.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

void frmFilter::ChapDirCallCreate() {
    chapMarksTouched_ = true;
    ::ChapDirCallCreate(chapters_, file_, session_.User, ReadChapState());
    CalcChapDirPos(chapters_, false);
    builtBounds_ = RestrictionBounds();
}

std::array<int32_t, 4> frmFilter::RestrictionBounds() {
    const DirRestriction r = ReadDirRestriction(ReadChapState());
    return {r.ValFrom, r.ValTo, r.AgeFrom, r.AgeTo};
}

void frmFilter::SetTutDirTarget(PictureBox* picture, QScrollBar* scrollBar) {
    tutDirPic_ = picture;
    tutDirVsb_ = scrollBar;
}

void frmFilter::ChapDirShow(bool blnOnTutUnit) {
    if (chapters_.Busy) return;
    PictureBox* pic = blnOnTutUnit ? tutDirPic_.data() : picChapDir;
    QScrollBar* vsb = blnOnTutUnit ? tutDirVsb_.data() : vsbChapDir;
    if (!pic || !vsb) return;
    // The Tutorium builds its own directory in the same rows.
    if (blnOnTutUnit) chapMarksTouched_ = true;
    chapters_.Busy = true;
    if (chapters_.Count == 0) {
        pic->Cls();
        pic->Refresh();
        // The count and the headings belong to this window's own directory.
        if (!blnOnTutUnit) {
            SetLblSel(QStringLiteral("0"));
            for (QLabel* l : lblColumn) l->hide();
        }
        chapters_.Busy = false;
        return;
    }
    ChapDrawOptions o;
    for (int t = 0; t < 5; ++t) o.StatModes[size_t(t)] = std::max(0, cboStats[size_t(t)]->currentIndex());
    o.StatsLeft = IsChecked(chkStatsLeft);
    o.ValFromLearned = IsChecked(chkValFromLearned);
    o.Tutorium = blnOnTutUnit;
    o.TopIndex = vsb->isHidden() ? 1 : vsb->value();
    ChapDirLayout& layout = blnOnTutUnit ? tutLayout_ : layout_;
    layout.NameWidth = chapters_.NameWidth;
    const int32_t drawn = DrawChapDir(chapters_, *pic, o, layout);
    chapters_.NameWidth = layout.NameWidth;

    if (!blnOnTutUnit) {
        // The headings of the shown columns, centred over them.
        int j = 0;
        for (int t = 0; t < 5; ++t) {
            QLabel* heading = lblColumn[size_t(t)];
            if (o.StatModes[size_t(t)] < 1) {
                heading->hide();
                continue;
            }
            const int x = int(std::nearbyint((j + 0.5) * kChapStatWidth + layout_.StatLeft));
            heading->move(picChapDir->x() + x - heading->width() / 2, heading->y());
            heading->show();
            ++j;
        }
        if (helpLineY_ != 0) InvertChapHelpLine(*picChapDir, layout_, o.StatsLeft, helpLineX_, helpLineY_);
    }
    if (drawn > 1) {
        const bool was = SuppressEvents();
        SetSuppress(true);
        vsb->setPageStep(drawn - 1);
        SetSuppress(was);
    }
    // The Tutorium's directory marks no row, so there is nothing to count there.
    if (!blnOnTutUnit) CountChapSel(1);
    chapters_.Busy = false;
}

void frmFilter::RefreshVsb(bool blnOnTutUnit, int32_t ShowMax) {
    PictureBox* pic = blnOnTutUnit ? tutDirPic_.data() : picChapDir;
    QScrollBar* vsb = blnOnTutUnit ? tutDirVsb_.data() : vsbChapDir;
    if (!pic || !vsb) return;
    const bool was = SuppressEvents();
    SetSuppress(true);
    const ChapVsbPlan plan =
        CalcChapVsb(chapters_, vsb->isHidden() ? 1 : vsb->value(), vsb->maximum(), pic->ScaleHeight(), ShowMax);
    if (!plan.Visible) {
        vsb->setValue(1);
        vsb->hide();
    } else {
        vsb->show();
        if (vsb->maximum() != plan.Max) vsb->setMaximum(plan.Max);
        vsb->setValue(plan.Value);
    }
    SetSuppress(was);
}

void frmFilter::CountChapSel(int mode) {
    if (mode == 0) {
        chapSelPattern_.clear();
        return;
    }
    // Every drawing asks (mode 1). A scroll changes no mark: the rows are compared
    // only after something that may have changed them, and then the comparison stops
    // at the first changed row and makes nothing.
    const size_t rows = size_t(std::max(chapters_.Count, 0));
    if (mode == 1 && !chapMarksTouched_ && chapSelPattern_.size() == rows) return;
    chapMarksTouched_ = false;
    bool same = mode == 1 && chapSelPattern_.size() == rows;
    for (size_t r = 1; same && r <= rows; ++r) same = (chapSelPattern_[r - 1] != 0) == chapters_.Rows[r].Marked;
    if (same) return;
    chapSelPattern_.resize(rows);
    for (size_t r = 1; r <= rows; ++r) chapSelPattern_[r - 1] = chapters_.Rows[r].Marked ? 1 : 0;
    ChapSelToVocSel(chapters_, file_, selection_, true, ReadChapState());
    SetLblSel(QString::number(selection_.chapCount));
}

void frmFilter::vsbChapDir_Change() {
    if (SuppressEvents() || chapters_.Busy) return;
    helpLineX_ = helpLineY_ = 0;
    ChapDirShow(false);
}

void frmFilter::picChapDir_MouseDown(int, int shift, double x, double y) {
    if (chapters_.Count == 0) {
        if (chap_.RebuildPending) {
            MouseBusyScope busy;
            ChapDirCallCreate();
            RefreshVsb(false, -1);
            ChapDirShow(false);
            CountChapSel(2);
        }
        return;
    }
    chapMarksTouched_ = true;
    const ChapClick click = ChapDirMouseRules(chapters_, x, y, shift, layout_, chapAnchor_);
    if (click.What == ChapClick::Icon) {
        CalcChapDirPos(chapters_, false);
        RefreshVsb(false, click.ShowMax);
        ChapDirShow(false);
    } else if (click.What == ChapClick::Row) {
        CalcChapDirPos(chapters_, false);
        RefreshVsb(false, -1);
        ChapDirShow(false);
    }
}

void frmFilter::picChapDir_MouseMove(int button, int shift, double x, double y) {
    if (chapters_.Count == 0) return;
    const bool statsLeft = IsChecked(chkStatsLeft);
    const int32_t r = IsChecked(chkChapUnderline) ? ChapDirRowAt(chapters_, y) : 0;
    if (r == 0) {
        EraseHelpLine();
        return;
    }
    const ChapDirRow& row = chapters_.Rows[size_t(r)];
    picChapDir->SetToolTipText(row.FitLen >= 0 && row.FitLen < row.Text.size() ? row.Text : QString());
    const DirStyleRec& style = ChapRowStyle(chapters_, row.Depth);
    const int32_t lineY = row.DrawY + style.RowHeight - style.SpaceBelow - 1;
    if (lineY == helpLineY_) return;
    if (helpLineY_ != 0) InvertChapHelpLine(*picChapDir, layout_, statsLeft, helpLineX_, helpLineY_);
    InvertChapHelpLine(*picChapDir, layout_, statsLeft, row.DrawX, lineY);
    helpLineX_ = row.DrawX;
    helpLineY_ = lineY;
    if (button == 1 && mouseUpSeen_) picChapDir_MouseDown(button, shift, x, y);
}

void frmFilter::picChapDir_MouseUp() { mouseUpSeen_ = true; }

void frmFilter::EraseHelpLine() {
    if (helpLineY_ != 0 && chapters_.Count > 0)
        InvertChapHelpLine(*picChapDir, layout_, IsChecked(chkStatsLeft), helpLineX_, helpLineY_);
    helpLineX_ = helpLineY_ = 0;
}

void frmFilter::mouseMoveEvent(QMouseEvent* event) {
    // The pointer left the directory: its help line goes.
    if (!CriteriaShown()) EraseHelpLine();
    QWidget::mouseMoveEvent(event);
}

void frmFilter::cboChapter_Click() {
    if (SuppressEvents()) return;
    MouseBusyScope busy;
    file_.Opts().SetStr(Opt_FiChapter, CboChapterRead(cboChapter, file_, &chap_));
    ChapDirCallCreate();
    RefreshVsb(false, -1);
    ChapDirShow(false);
}

void frmFilter::cmdCheat_Click() {
    // Tester aid: replaces every result of the open file by invented ones, so that
    // the colours of the directory can be tried out.
    try {
        MouseBusyScope busy;
        lessonOpts_.SetLong(Opt_UnitCount, 0);
        LoadMaxVocNr(file_);
        const int32_t N = file_.MaxVocNr;
        for (int32_t n = 1; n <= N; ++n) {
            file_.List.SetValue(n, 0);
            file_.List.SetLastLearn(n, 0);
        }
        if (N < 1) return;
        Randomize();
        const int32_t T = std::clamp<int32_t>(CLng(Rnd() * 0.7 * N + N / 4.0), 1, N);
        const double q = std::clamp(Rnd() * 0.25 + 0.75, 0.0, 1.0);
        const double g = Rnd() * 15;
        int32_t n = T;
        while (n >= 1) {
            const int32_t len = CLng(Rnd() * 40 + 10);
            const int32_t f = CLng(Rnd() * 70 + 30), h = CLng(Rnd() * 15 + 5);
            const double p = std::clamp((Rnd() * 0.4 + 0.6) * q, 0.0, 1.0);
            for (int32_t i = 0; i < len && n >= 1; ++i, --n)
                if (Rnd() < p) file_.List.SetValue(n, std::clamp<int32_t>(CLng(Rnd() * 2 * h + f - h), 0, 100));
        }
        const int32_t today = int32_t(std::floor(NowDayNumber()));
        int32_t e = 1;
        n = T;
        while (n >= 1) {
            const int32_t len = CLng(Rnd() * 40 + 10);
            for (int32_t i = 0; i < len && n >= 1; ++i, --n)
                if (file_.List.Value(n) > 0) file_.List.SetLastLearn(n, (today - e) * 8640);
            e = CLng(Rnd() * g + e + 1);
        }
        selection_.dirReady = false;
        ChapDirCallCreate();
        ChapDirShow(false);
    } catch (...) {
        // The chapter view stays as far as it was built; the selection is unchanged.
        SetMouseNormal();
    }
}
