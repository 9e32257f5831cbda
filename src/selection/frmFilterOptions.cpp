// The selection window's display options and the restriction of the directory by
// value and age: loading and applying the options, the colour scale, the notice
// that asks for a rebuild and the number boxes.
#include "selection/ChapterDirectory.h"
#include "selection/frmFilter.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/InputKeys.h"
#include "core/window/frmTest.h"
#include "platform/PictureBox.h"
#include "platform/fonts/TextDraw.h"
#include "selection/ChapDir.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// Min, max, replacement value of the four number boxes.
struct NumBoxRule {
    float Min, Max, Default;
};

QString StrNumber(int32_t value) { return value >= 0 ? " " + QString::number(value) : QString::number(value); }
}  // namespace

void frmFilter::OptionsSet() {
    // Every option read by user level is a window option of the session.
    const OptTable& opts = session_.Opts;
    auto level = [&opts](int16_t beginner, int16_t normal, int32_t key, bool isBool) {
        const int16_t stored = isBool ? int16_t(opts.Bool(key) ? 1 : 0) : opts.Int(key);
        return IntByUserLevel(opts, beginner, normal, stored);
    };
    SetCheckBox(chkFilterCount, level(1, 1, FilterOpt::CountAlways, true) != 0);
    SetCheckBox(chkStatsLeft, level(0, 0, FilterOpt::StatsLeft, true) != 0);
    SetCheckBox(chkValFromLearned, level(1, 0, FilterOpt::ValFromLearned, true) != 0);
    SetCheckBox(chkChapUnderline, level(1, 1, FilterOpt::HelpLine, true) != 0);
    SetCheckBox(chkShowID, level(0, 0, FilterOpt::ShowID, true) != 0);
    ShowMode(call_.caller == "DBEdit" || (UserLevel() == 3 && (file_.Opts().Int(FilterOpt::Mode) & 1)));
    SetScrollValue(hsbColorScale, level(5, 5, FilterOpt::ColorScale, false));
    const std::array<std::pair<int16_t, int16_t>, 5> stats = {{{1, 1}, {0, 0}, {0, 0}, {0, 3}, {0, 3}}};
    for (int i = 0; i < 5; ++i)
        SetComboIndex(cboStats[size_t(i)],
                      level(stats[size_t(i)].first, stats[size_t(i)].second, FilterOpt::Stat0 + i, false));
    SetComboIndex(cboFurtherFilter, level(0, 1, FilterOpt::RestrictMode, false));
    SetComboIndex(cboDirStyleSizeAdd, session_.Opts.Int(FilterOpt::FontLarge));
    SetComboIndex(cboVal, file_.Opts().Int(FilterOpt::FiVal));
    SetComboIndex(cboAge, file_.Opts().Int(FilterOpt::FiAge));
    const std::array<QLineEdit*, 4> boxes = {txtValFrom, txtValTo, txtAgeFrom, txtAgeTo};
    for (int i = 0; i < 4; ++i) boxes[size_t(i)]->setText(StrNumber(file_.Opts().Int(FilterOpt::FiValFrom + i)));
    txtLimitTag = QString::number(file_.Opts().Long(FilterOpt::FiLimit));
    SetComboIndex(cboLimitCrit, file_.Opts().Int(FilterOpt::FiLimitCrit));
    cboLimitCrit_Click();
    DrawColorScale();
    ExecOptions();
}

void frmFilter::ExecOptions() {
    const int sizeAdd = std::max(0, cboDirStyleSizeAdd->currentIndex());
    DirStyleTable& styles = chapters_.Styles;
    for (int i = 0; i <= std::clamp<int>(styles.Max, 0, kDirStyleSlots - 1); ++i) {
        DirStyleRec& style = styles.Levels[size_t(i)];
        style.Size = ChapStyleSize(style, sizeAdd);
        FontSpec font;
        font.Name = style.FontName;
        font.Size = style.Size;
        font.Bold = style.Bold;
        font.Italic = style.Italic;
        font.Underline = style.Underline;
        const double height = TextHeight(font, TextDevice{&frmTest::Default().picDummy->Image(), 0});
        style.RowHeight = int32_t(std::nearbyint(height + style.SpaceAbove + style.SpaceBelow));
    }
    CalcChapColorLimits(chapters_, int16_t(hsbColorScale->value()));
    const bool above1 = UserLevel() > 1;
    f3dFurtherFilter2->setVisible(above1 && cboFurtherFilter->currentIndex() == 1);
    f3dFurtherFilter1->setVisible(above1 && cboFurtherFilter->currentIndex() == 2);
    lblTitle->setVisible(f3dChapter->isHidden() && f3dFurtherFilter1->isHidden() && f3dFurtherFilter2->isHidden());

    const std::array<const char*, 5> captions = {"Anzahl", "Gelernt", "Gelernt", "Wertung", "Alter"};
    const std::array<const char*, 5> tips = {
        "Anzahl der Vokabeln in diesem Kapitel (incl. aller Unterkapitel)",
        "Anzahl der Vokabeln, die schon ein oder mehrere Male trainiert wurden",
        "Anteil der Vokabeln, die schon ein oder mehrere Male trainiert wurden",
        IsChecked(chkValFromLearned) ? "Durchschnittliche Bewertung der bereits gelernten Vokabeln"
                                     : "Durchschnittliche Bewertung aller Vokabeln dieses Kapitels (noch nicht "
                                       "gelernte Vokabeln werden mit 0% bewertet)",
        "Durchschnittliche Anzahl der Tage seit dem letzten Lernen dieser Vokabeln"};
    for (int i = 0; i < 5; ++i) {
        lblColumn[size_t(i)]->setText(LocText(QString::fromUtf8(captions[size_t(i)])));
        lblColumn[size_t(i)]->setToolTip(LocText(QString::fromUtf8(tips[size_t(i)])));
    }
    FitColumnHeadings();
    LayoutOptionsFrame();
}

void frmFilter::FitColumnHeadings() {
    // Each heading stands centred over its column, and neighbouring columns touch:
    // the font gets smaller until the widest heading leaves a small gap to the next.
    QFont font = this->font();
    const int room = kChapStatWidth - 4;
    auto widest = [&] {
        const QFontMetrics fm(font);
        int w = 0;
        for (const QLabel* heading : lblColumn) w = std::max(w, fm.horizontalAdvance(heading->text()));
        return w;
    };
    while (widest() > room && font.pointSizeF() > 6) font.setPointSizeF(font.pointSizeF() - 0.5);
    const int height = std::max(16, QFontMetrics(font).height() + 2);
    for (QLabel* heading : lblColumn) {
        heading->setFont(font);
        heading->resize(kChapStatWidth, height);
    }
}

void frmFilter::DrawColorScale() {
    CalcChapColorLimits(chapters_, int16_t(hsbColorScale->value()));
    const double W = picColSc->ScaleWidth(), H = picColSc->ScaleHeight();
    picColSc->Cls();
    for (int i = 1; i <= 5; ++i)
        picColSc->FillBox(0, 0, chapters_.GradeLimits[size_t(i - 1)] / 100.0 * W, H,
                          SchemeColors()[size_t(GradeColorSlot(i))]);
    QPainter p(&picColSc->Image());
    p.setPen(Qt::black);
    for (int i = 1; i <= 9; ++i) {
        const double x = i / 10.0 * W;
        p.drawLine(QPointF(x, 0), QPointF(x, (i == 5 ? 0.25 : 0.1) * H));
    }
    p.end();
    picColSc->Refresh();
}

void frmFilter::ShowRecalcNotice() {
    chapters_.Count = 0;
    picChapDir->Cls();
    FontSpec font;
    font.Name = QStringLiteral("MS Sans Serif");
    font.Size = 10;
    const QString text = LocText(QStringLiteral("Bitte hier klicken, um das Inhaltsverzeichnis neu zu berechnen!"));
    const TextDevice device{&picChapDir->Image(), 0};
    const double w = TextWidth(font, text, device), h = TextHeight(font, device);
    QPainter p(&picChapDir->Image());
    p.setPen(PictureBox::ToQColor(SchemeColors()[clrChapText]));
    DrawText(p, font, text, QPointF((picChapDir->ScaleWidth() - w) / 2, (picChapDir->ScaleHeight() - h) / 2));
    p.end();
    picChapDir->Refresh();
    chap_.RebuildPending = true;
    selection_.dirReady = false;
}

void frmFilter::cboVal_Click() {
    if (!SuppressEvents()) ShowRecalcNotice();
}

void frmFilter::cboFurtherFilter_Click() {
    if (SuppressEvents()) return;
    const bool above1 = UserLevel() > 1;
    f3dFurtherFilter2->setVisible(above1 && cboFurtherFilter->currentIndex() == 1);
    f3dFurtherFilter1->setVisible(above1 && cboFurtherFilter->currentIndex() == 2);
    lblTitle->setVisible(f3dChapter->isHidden() && f3dFurtherFilter1->isHidden() && f3dFurtherFilter2->isHidden());
    chapters_.Count = 0;
    selection_.dirReady = false;
}

void frmFilter::cmdReset_Click() {
    txtValFrom->setText(QStringLiteral("0"));
    txtValTo->setText(QStringLiteral("100"));
    txtAgeFrom->setText(QStringLiteral("0"));
    txtAgeTo->setText(QStringLiteral("9999"));
    ShowRecalcNotice();
}

namespace {
NumBoxRule RuleOf(const frmFilter& f, const QLineEdit* box) {
    if (box == f.txtValFrom) return {0, 100, 0};
    if (box == f.txtValTo) return {0, 100, 100};
    if (box == f.txtAgeFrom) return {0, 9999, 0};
    return {0, 9999, 9999};
}
}  // namespace

void frmFilter::NumBoxValidate(QLineEdit* box) {
    const NumBoxRule rule = RuleOf(*this, box);
    ClampTextBox(*box, rule.Min, rule.Max, rule.Default);
    // A box left with the bounds the directory was built with changes nothing: the
    // directory and the chapters marked in it stay, and the click that left the
    // box (often one on a chapter) acts on them. Emptying it here would lose both.
    if (chapters_.Count > 0 && !chap_.RebuildPending && RestrictionBounds() == builtBounds_) return;
    ShowRecalcNotice();
}

void frmFilter::NumBoxKeyDown(QLineEdit* box, int16_t& keyCode, int16_t shift) {
    const NumBoxRule rule = RuleOf(*this, box);
    SpinNumKey(*box, keyCode, shift, rule.Min, rule.Max, 1, 10, rule.Default);
}
