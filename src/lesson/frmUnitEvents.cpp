// The lesson settings window: activation, the mirror of its state record in the
// controls, and the handlers of its controls.
#include "lesson/frmUnit.h"
#include "core/settings/Session.h"
#include "lesson/TutLessonLink.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/hooks/TrainPanel.h"
#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/InputKeys.h"
#include "core/window/WindowPlacement.h"
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "lesson/SysSim.h"
#include "lesson/TrainAvail.h"
#include "lesson/ScannedLines.h"
#include "lesson/UnitContentScan.h"
#include "lesson/UnitElements.h"
#include "lesson/UnitFields.h"
#include "lesson/UnitSettings.h"
#include "lesson/UnitStart.h"
#include "platform/FormProps.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "training/services/Lesson.h"
#include "vocdb/CategoryColumns.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

// A guard that raises the window's re-entrancy counter while it sets its controls.
struct Busy {
    UnitForm& f;
    explicit Busy(UnitForm& form) : f(form) { ++f.BusyDepth; }
    ~Busy() { --f.BusyDepth; }
};

void SetBox(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

}  // namespace

// ---------------------------------------------------------------- mirror

void frmUnit::PullForm() {
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        F.optCont[u] = optCont[u]->isChecked();
        F.chkModusUse[u] = chkModusUse[u]->isChecked();
        F.optLearnMode[u] = optLearnMode[u]->isChecked();
        F.optUKUS[u] = optUKUS[u]->isChecked();
        F.chkShowForms[u] = chkShowForms[u]->isChecked();
        F.chkShowOther[u] = chkShowOther[u]->isChecked();
        F.chkShowOtherF[u] = chkShowOtherF[u]->isChecked();
        F.chkAskSeply[u] = chkAskSeply[u]->isChecked();
        F.chkShowRest[u] = chkShowRest[u]->isChecked();
        F.chkLimitUse[u] = chkLimitUse[u]->isChecked();
        F.chkLimitFirst[u] = chkLimitFirst[u]->isChecked();
        F.txtLimit[u] = txtLimit[u]->text();
        F.chkTimeUse[u] = chkTimeUse[u]->isChecked();
        F.optTimeAllUse[u] = optTimeAllUse[u]->isChecked();
        F.optTimePartUse[u] = optTimePartUse[u]->isChecked();
        F.txtTimeAll[u] = txtTimeAll[u]->text();
        F.txtTimeVoc[u] = txtTimeVoc[u]->text();
        F.txtTimeSent[u] = txtTimeSent[u]->text();
    }
    F.chkHAPIUse = chkHAPIUse->isChecked();
    F.cboModRow = cboMod->currentIndex() < 0 ? 0 : cboMod->currentIndex();
    F.cboLearnSys = cboLearnSys->currentIndex();
    F.cboLearnSysCount = cboLearnSys->count();
    F.txtViewPairs = txtViewPairs->text();
    F.chkSuperKeepQu = chkSuperKeepQu->isChecked();
    for (int k = 0; k < 5; ++k) F.txtSuperTime[size_t(k)] = txtSuperTime[size_t(k)]->text();
    for (int k = 0; k < 3; ++k) F.hsbGapPerc[size_t(k)] = int16_t(hsbGapPerc[size_t(k)]->value());
    F.chkGapMisGenUse = chkGapMisGenUse->isChecked();
    F.chkGapMisGenIfNec = chkGapMisGenIfNec->isChecked();
    F.chkGapFixAltNumUse = chkGapFixAltNumUse->isChecked();
    F.chkGapAddWrongUse = chkGapAddWrongUse->isChecked();
    F.txtGapFixAltNum = txtGapFixAltNum->text();
    F.txtGapAddWrong = txtGapAddWrong->text();
    F.txtConPairs = txtConPairs->text();
    F.txtConWrongL = txtConWrongL->text();
    F.txtConWrongR = txtConWrongR->text();
    F.chkConOnlyOne = chkConOnlyOne->isChecked();
    F.txtMCnAlt = txtMCnAlt->text();
    F.chkAltWrong = chkAltWrong->isChecked();
    F.optAltMisGen = optAltMisGen->isChecked();
    F.optAltOtherEntries = optAltOtherEntries->isChecked();
    F.chkAltThisUnit = chkAltThisUnit->isChecked();
    F.lstCatSel.assign(size_t(lstCatMatch->count()), false);
    for (int r = 0; r < lstCatMatch->count(); ++r) F.lstCatSel[size_t(r)] = lstCatMatch->item(r)->isSelected();
    F.currentPage = tabUnit->currentIndex();
}

void frmUnit::PushForm() {
    Busy busy(F);
    const QSignalBlocker blockTab(tabUnit);
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        SetOptionButton(optCont[u], F.optCont[u]);
        SetCheckBox(chkModusUse[u], F.chkModusUse[u]);
        SetOptionButton(optLearnMode[u], F.optLearnMode[u]);
        SetOptionButton(optUKUS[u], F.optUKUS[u]);
        SetCheckBox(chkShowForms[u], F.chkShowForms[u]);
        SetCheckBox(chkShowOther[u], F.chkShowOther[u]);
        SetCheckBox(chkShowOtherF[u], F.chkShowOtherF[u]);
        SetCheckBox(chkAskSeply[u], F.chkAskSeply[u]);
        SetCheckBox(chkShowRest[u], F.chkShowRest[u]);
        SetCheckBox(chkLimitUse[u], F.chkLimitUse[u]);
        SetCheckBox(chkLimitFirst[u], F.chkLimitFirst[u]);
        SetBox(txtLimit[u], F.txtLimit[u]);
        SetCheckBox(chkTimeUse[u], F.chkTimeUse[u]);
        SetOptionButton(optTimeAllUse[u], F.optTimeAllUse[u]);
        SetOptionButton(optTimePartUse[u], F.optTimePartUse[u]);
        SetBox(txtTimeAll[u], F.txtTimeAll[u]);
        SetBox(txtTimeVoc[u], F.txtTimeVoc[u]);
        SetBox(txtTimeSent[u], F.txtTimeSent[u]);
        txtTimeAll[u]->setEnabled(F.optTimeAllUse[u]);
        txtTimeVoc[u]->setEnabled(!F.optTimeAllUse[u]);
        txtTimeSent[u]->setEnabled(!F.optTimeAllUse[u]);
        cmdDirec[u]->setProperty("Tag", F.cmdDirecTag[u]);
    }
    SetCheckBox(chkHAPIUse, F.chkHAPIUse);
    if (F.cboModRows.size() == 2 &&
        (cboMod->count() != 2 || cboMod->itemText(0) != F.cboModRows[0] || cboMod->itemText(1) != F.cboModRows[1])) {
        cboMod->clear();
        cboMod->addItems(F.cboModRows);
    }
    if (cboMod->count() > 0) cboMod->setCurrentIndex(std::clamp(F.cboModRow, 0, cboMod->count() - 1));
    if (cboLearnSys->currentIndex() != F.cboLearnSys) cboLearnSys->setCurrentIndex(F.cboLearnSys);
    SetBox(txtViewPairs, F.txtViewPairs);
    SetCheckBox(chkSuperKeepQu, F.chkSuperKeepQu);
    for (int k = 0; k < 5; ++k) SetBox(txtSuperTime[size_t(k)], F.txtSuperTime[size_t(k)]);
    for (int k = 0; k < 3; ++k) {
        SetScrollValue(hsbGapPerc[size_t(k)], F.hsbGapPerc[size_t(k)]);
        lblGapPerc[size_t(k)]->setText(GapPercText(F.hsbGapPerc, k));
    }
    SetCheckBox(chkGapMisGenUse, F.chkGapMisGenUse);
    SetCheckBox(chkGapMisGenIfNec, F.chkGapMisGenIfNec);
    SetCheckBox(chkGapFixAltNumUse, F.chkGapFixAltNumUse);
    SetCheckBox(chkGapAddWrongUse, F.chkGapAddWrongUse);
    SetBox(txtGapFixAltNum, F.txtGapFixAltNum);
    SetBox(txtGapAddWrong, F.txtGapAddWrong);
    SetBox(txtConPairs, F.txtConPairs);
    SetBox(txtConWrongL, F.txtConWrongL);
    SetBox(txtConWrongR, F.txtConWrongR);
    SetCheckBox(chkConOnlyOne, F.chkConOnlyOne);
    SetBox(txtMCnAlt, F.txtMCnAlt);
    SetCheckBox(chkAltWrong, F.chkAltWrong);
    SetOptionButton(optAltMisGen, F.optAltMisGen);
    SetOptionButton(optAltOtherEntries, F.optAltOtherEntries);
    SetCheckBox(chkAltThisUnit, F.chkAltThisUnit);
    for (int r = 0; r < lstCatMatch->count(); ++r)
        lstCatMatch->item(r)->setSelected(size_t(r) < F.lstCatSel.size() && F.lstCatSel[size_t(r)]);

    // Shown flags, captions, tooltips and enabled states by control name.
    for (auto it = F.shown.cbegin(); it != F.shown.cend(); ++it) {
        const QString& name = it.key();
        if (name == QLatin1String("tabUnit")) {
            tabUnit->setVisible(it.value());
        } else if (name.startsWith(QLatin1String("tabUnit("))) {
            tabUnit->setTabVisible(name.mid(8, 1).toInt(), it.value());
        } else if (QWidget* w = findChild<QWidget*>(name)) {
            w->setVisible(it.value());
        }
    }
    for (auto it = F.caption.cbegin(); it != F.caption.cend(); ++it)
        if (QObject* w = findChild<QObject*>(it.key())) SetCaption(w, it.value());
    for (auto it = F.toolTip.cbegin(); it != F.toolTip.cend(); ++it)
        if (QWidget* w = findChild<QWidget*>(it.key())) w->setToolTip(it.value());
    for (auto it = F.enabled.cbegin(); it != F.enabled.cend(); ++it)
        if (QWidget* w = findChild<QWidget*>(it.key())) w->setEnabled(it.value());
    if (F.currentPage >= 0 && F.currentPage < tabUnit->count() && tabUnit->isTabVisible(F.currentPage))
        tabUnit->setCurrentIndex(F.currentPage);
}

void frmUnit::Store() {
    if (F.BusyDepth > 0) return;
    PullForm();
    FormToOpt(F, Unit.Opts());
}

void frmUnit::Relayout() {
    if (F.BusyDepth > 0) return;
    ShowElements();
}

// ---------------------------------------------------------------- public members

void frmUnit::ShowElements() {
    PullForm();
    SetShpTrain(F.TrainType);
    ::ShowElements(F, CurrentElementsContext(Sel, File.Opts(), Sess.Opts), Unit.Opts());
    PushForm();
}

void frmUnit::SetTrain(int type) {
    PullForm();
    F.TrainType = int16_t(type);
    if (OptToForm(F, Unit.Opts(), true, Unit.TutLessonSys)) {
        PushForm();
        cboLearnSys_Click();
    }
    PushForm();
    ShowElements();
}

void frmUnit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmUnit::Form_Activate() {
    if (gSkipActivate) return;
    move(0, 0);
    cmdCheat->setVisible(Sess.TesterLevel > 79);
    if (Unit.Opts().Bool(Opt_UnitIsTut)) {
        setWindowTitle(LocText(QStringLiteral("Einstellungen für die Tutoriumslektion")));
    } else {
        const int32_t n = File.Opts().Long(Opt_SelCount);
        setWindowTitle(
            n == 1 ? LocText(QStringLiteral("Einstellungen für eine einzelne Lektion. Auswahl: 1 Vokabel"))
                   : FormatMsg(LocText(QStringLiteral("Einstellungen für eine einzelne Lektion. Auswahl: ~1 Vokabeln")),
                               {n}));
    }
    PullForm();
    F.TrainType = ActivationTrainType(File.Opts(), Sess.User);
    LoadSetupTexts(F, File.Opts(), Sess.User);
    if (cboLearnSys->count() == 0 || SysEdit.ListDirty) {
        Busy busy(F);
        const QSignalBlocker block(cboLearnSys);
        cboLearnSys->clear();
        cboLearnSys->addItems(SysListRows(Sess.Systems, 0));
        SysEdit.ListDirty = false;
    }
    F.cboLearnSysCount = cboLearnSys->count();
    FillCategoryList();
    const bool sysChanged = OptToForm(F, Unit.Opts(), true, Unit.TutLessonSys);
    PushForm();
    if (sysChanged) cboLearnSys_Click();
    if (!Unit.Opts().Bool(Opt_UnitIsTut)) Unit.SkipRequest = false;
    // The file's training types, and only those whose windows this build has.
    const QString offered = File.Opts().Str(Opt_TrainTypes);
    for (int t = 1; t <= 9; ++t) {
        QString tag = t <= offered.size() ? QString(offered.at(t - 1)) : QString();
        if (!TrainTypeAvailable(t)) tag = QStringLiteral("0");
        SetTrainTag(t, tag);
    }
    auto scanned = std::make_shared<ScannedLines>();
    F.Content = ScanSelectedContent(File, scanned.get());
    F.Scanned = std::move(scanned);
    ShowElements();
    TrainMove(false, F.TrainType);
    SelectFirstShownPage();
    SetMouseNormal();
}

void frmUnit::FillCategoryList() {
    lstCatMatch->clear();
    F.lstCatMatch.clear();
    if (File.Mode == 0) return;
    for (const VocCategory& c : VocCategories(File.Db)) F.lstCatMatch << c.Name;
    lstCatMatch->addItems(F.lstCatMatch);
    F.lstCatSel.assign(size_t(F.lstCatMatch.size()), false);
}

void frmUnit::SelectFirstShownPage() {
    for (int k = 0; k < tabUnit->count(); ++k)
        if (tabUnit->isTabVisible(k)) {
            tabUnit->setCurrentIndex(k);
            PlaceTabBack(lblShpUnit[size_t(k)], tabUnit);
            return;
        }
}

void frmUnit::cboLearnSys_Click() {
    int row = cboLearnSys->currentIndex();
    if (row < 0) return;
    if (IsSysListSep(0, int16_t(row))) {
        row = SysListClickRow(Sess.Systems, 0, int16_t(row));
        const QSignalBlocker block(cboLearnSys);
        cboLearnSys->setCurrentIndex(std::min(row, cboLearnSys->count() - 1));
    }
    F.cboLearnSys = cboLearnSys->currentIndex();
    if (!SetLearnSysOpt(Unit, Sess.Systems, F, SysEdit, Chart)) return;
    DrawSysPreview();
    if (F.BusyDepth <= 0) Store();
}

void frmUnit::DrawSysPreview() {
    // A typical moment of a lesson with the chosen system: simulated with a quarter
    // of the answers wrong and 24 entries, drawn as the box chart.
    constexpr float kShare = 25, kLessonSize = 24;
    const SysRec& sys = Unit.UnitSys[0];
    const SysSimResult sim = SimulateSys(sys, 0, kShare, kLessonSize);
    DrawSysChart(Chart, sys, 0, picBox, true);
    for (int d = 1; d <= sys.BoxCount && d < kSysChartBoxes; ++d)
        DrawSysBoxCards(Chart, Sess.Opts, 0, picBox, d, int32_t(sim.boxAvg[size_t(d)] + 0.5f));
    ShowSimTip(0, picBox, kShare, kLessonSize);
}

void frmUnit::cmdDirec_Click(int i) {
    PullForm();
    ::cmdDirec_Click(F, CurrentElementsContext(Sel, File.Opts(), Sess.Opts), Unit.Opts(), i);
    PushForm();
    if (tabUnit->focusPolicy() != Qt::NoFocus) tabUnit->setFocus();
}

void frmUnit::cmdPrefs_Click() {
    PullForm();
    RestoreTypeDefaults(F, Unit.Opts(), File.Opts());
    if (OptToForm(F, Unit.Opts(), true, Unit.TutLessonSys)) {
        PushForm();
        cboLearnSys_Click();
    }
    PushForm();
    ShowElements();
}

void frmUnit::ValidatePending() {
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()); box && isAncestorOf(box)) ValidateField(box);
}

void frmUnit::cmdStart_Click() {
    ValidatePending();
    SetMouseBusy();
    PullForm();
    const StartResult r = PrepareLessonStart(Unit, F, {SysEdit, Chart, Main, File, Sess});
    PushForm();
    switch (r.outcome) {
        case StartOutcome::NoSelection: cmdBack_Click(); return;
        case StartOutcome::OpenWindow: {
            HideFormTracked(this);
            if (MainWindow()) {
                MainSetMenuStep(true, 5);
                MainShowWithCmdGen(FormByName(r.window), r.window);
            }
            SetMouseNormal();
            return;
        }
        default: SetMouseNormal(); return;
    }
}

void frmUnit::cmdBack_Click() {
    ValidatePending();
    SetMouseBusy();
    CloseForm();
    SetMouseNormal();
    // Back to the Tutorium's lesson window, which composes its lesson anew.
    RequestTutCompose();
    if (!MainWindow()) return;
    if (Unit.Opts().Bool(Opt_UnitIsTut) && FormAvailable(QStringLiteral("frmTutUnit"))) {
        QApplication::processEvents();
        MainShowWithCmdGen(FormByName(QStringLiteral("frmTutUnit")), QStringLiteral("frmTutUnit"));
        return;
    }
    MainShowMenu(3, 3);
}

void frmUnit::CloseForm() {
    closingByProgram_ = true;
    HideFormTracked(this);
    closingByProgram_ = false;
}

void frmUnit::cmdCheat_Click() {
    Unit.SkipRequest = true;
    cmdStart_Click();
}

// ---------------------------------------------------------------- fields

void frmUnit::ValidateField(QLineEdit* box) {
    const FieldBounds b = UnitFieldBounds(box->objectName(), F, true);
    if (b.max == 0 && b.min == 0 && b.def == 0 && box->objectName() != QLatin1String("txtConWrongL") &&
        box->objectName() != QLatin1String("txtConWrongR"))
        return;
    ClampTextBox(*box, b.min, b.max, b.def);
    if (box == txtConPairs) {
        PullForm();
        for (QLineEdit* wrong : {txtConWrongL, txtConWrongR}) {
            const FieldBounds w = UnitFieldBounds(wrong->objectName(), F, true);
            ClampTextBox(*wrong, w.min, w.max, w.def);
        }
    }
    // The matching fields decide whether the wrong alternatives show, the limits
    // the count captions; then the value is stored whatever the counter says.
    const bool relayout =
        box == txtConPairs || box == txtConWrongL || box == txtConWrongR || box == txtLimit[0] || box == txtLimit[1];
    if (relayout && F.BusyDepth <= 0) ShowElements();
    PullForm();
    FormToOpt(F, Unit.Opts());
}

void frmUnit::Spin(QLineEdit* box, int step) {
    const float max = box == txtConPairs ? 20 : 20;
    const float min = box == txtConPairs ? 2 : 1;
    const double value = FieldValue(box->text()) + step;
    if (std::fabs(value) > 32767) {
        box->setText(step > 0 ? QStringLiteral("8") : QStringLiteral("10"));
        return;
    }
    box->setText(FieldText(std::clamp(double(CInt(value)), double(min), double(max))));
    ValidateField(box);
}

// ---------------------------------------------------------------- wiring

void frmUnit::Connect() {
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        connect(optCont[u], &QRadioButton::clicked, this, [this, i] {
            if (F.BusyDepth > 0 || optCont[size_t(i)]->isHidden()) return;
            PullForm();
            F.UnitContent = int16_t(i);
            OptToForm(F, Unit.Opts(), false, Unit.TutLessonSys);
            PushForm();
            ShowElements();
        });
        connect(optLearnMode[u], &QRadioButton::clicked, this, [this, i] {
            if (F.BusyDepth > 0) return;
            PullForm();
            F.LearnMode = int16_t(i);
            FormToOpt(F, Unit.Opts());
            ShowElements();
        });
        for (QCheckBox* box : {chkModusUse[u], chkShowForms[u], chkShowOther[u], chkShowOtherF[u], chkAskSeply[u],
                               chkShowRest[u], chkLimitUse[u], chkLimitFirst[u]})
            connect(box, &QCheckBox::clicked, this, &frmUnit::Relayout);
        connect(optUKUS[u], &QRadioButton::clicked, this, &frmUnit::Relayout);
        connect(cmdDirec[u], &QPushButton::clicked, this, [this, i] { cmdDirec_Click(i); });
        connect(chkTimeUse[u], &QCheckBox::clicked, this, &frmUnit::Store);
        connect(optTimeAllUse[u], &QRadioButton::clicked, this, [this, i] {
            txtTimeAll[size_t(i)]->setEnabled(true);
            txtTimeVoc[size_t(i)]->setEnabled(false);
            txtTimeSent[size_t(i)]->setEnabled(false);
            Store();
        });
        connect(optTimePartUse[u], &QRadioButton::clicked, this, [this, i] {
            txtTimeAll[size_t(i)]->setEnabled(false);
            txtTimeVoc[size_t(i)]->setEnabled(true);
            txtTimeSent[size_t(i)]->setEnabled(true);
            Store();
        });
        for (QLabel* label : {lblModus[u], lblLang1[u], lblLang2[u]}) label->installEventFilter(this);
    }
    connect(chkHAPIUse, &QCheckBox::clicked, this, &frmUnit::Relayout);
    connect(cboMod, qOverload<int>(&QComboBox::activated), this, [this](int row) {
        if (cboMod->isHidden()) return;
        f3dModus[0]->setVisible(row == 0);
        f3dModus[1]->setVisible(row != 0);
        F.cboModRow = row;
        F.Show(QStringLiteral("f3dModus(0)"), row == 0);
        F.Show(QStringLiteral("f3dModus(1)"), row != 0);
    });
    connect(cboLearnSys, qOverload<int>(&QComboBox::activated), this, [this] { cboLearnSys_Click(); });
    cboLearnSys->installEventFilter(this);
    picBox->installEventFilter(this);
    for (QCheckBox* box : {chkGapAddWrongUse, chkGapFixAltNumUse, chkGapMisGenIfNec, chkAltWrong})
        connect(box, &QCheckBox::clicked, this, &frmUnit::Store);
    connect(chkGapMisGenUse, &QCheckBox::clicked, this, [this] {
        chkGapMisGenIfNec->setVisible(chkGapMisGenUse->isChecked());
        lblMisGenWarn->setVisible((!f3dWritten->isHidden() && chkGapMisGenUse->isChecked()) ||
                                  (!f3dMConnect->isHidden() && optAltMisGen->isChecked()));
        Store();
    });
    for (QRadioButton* option : {optAltOtherEntries, optAltMisGen})
        connect(option, &QRadioButton::clicked, this, [this] {
            Relayout();
            Store();
        });
    for (int k = 0; k < 3; ++k)
        connect(hsbGapPerc[size_t(k)], &QScrollBar::valueChanged, this, [this] {
            if (F.BusyDepth > 0) return;
            PullForm();
            for (int j = 0; j < 3; ++j) lblGapPerc[size_t(j)]->setText(GapPercText(F.hsbGapPerc, j));
            FormToOpt(F, Unit.Opts());
        });
    connect(tabUnit, &QTabWidget::currentChanged, this, [this](int page) {
        if (page >= 0) PlaceTabBack(lblShpUnit[size_t(page)], tabUnit);
        if (page == 2) cboLearnSys_Click();
    });
    connect(cmdPrefs, &QPushButton::clicked, this, &frmUnit::cmdPrefs_Click);
    connect(cmdCheat, &QPushButton::clicked, this, &frmUnit::cmdCheat_Click);
    for (auto [updn, box] : {std::pair{updnConnect, txtConPairs}, std::pair{updnView, txtViewPairs}}) {
        QLineEdit* target = box;
        connect(updn->findChild<QToolButton*>(updn->objectName() + QStringLiteral("Up")), &QToolButton::clicked, this,
                [this, target] { Spin(target, 1); });
        connect(updn->findChild<QToolButton*>(updn->objectName() + QStringLiteral("Down")), &QToolButton::clicked, this,
                [this, target] { Spin(target, -1); });
    }
    // Numeric fields: spin keys, validation when the focus leaves, text selected on entry.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->installEventFilter(this);
        const bool timeField = box->objectName().startsWith(QLatin1String("txtTime"));
        OnKeyDown(box, [this, box, timeField](int16_t& keyCode, int16_t shift) {
            const FieldBounds b = UnitFieldBounds(box->objectName(), F, false);
            if (!timeField) {
                SpinNumKey(*box, keyCode, shift, b.min, b.max, b.smallStep, b.largeStep, b.def);
                return;
            }
            const int i = box->objectName().section(QLatin1Char('('), 1).left(1).toInt();
            const bool all = box->objectName().startsWith(QLatin1String("txtTimeAll"));
            const bool changed = SpinNumKeyChg(*box, keyCode, shift, b.min, b.max, b.smallStep, b.largeStep, b.def);
            const bool typed = keyCode == vbKeyBack || keyCode == vbKeySpace || (keyCode >= vbKey0 && keyCode <= 90) ||
                               (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyDivide) || keyCode >= 186;
            if (changed || typed) {
                // A key in a time field switches the limit on and chooses its kind.
                chkTimeUse[size_t(i)]->setChecked(true);
                (all ? optTimeAllUse : optTimePartUse)[size_t(i)]->setChecked(true);
                txtTimeAll[size_t(i)]->setEnabled(all);
                txtTimeVoc[size_t(i)]->setEnabled(!all);
                txtTimeSent[size_t(i)]->setEnabled(!all);
                Store();
            }
        });
    }
}

bool frmUnit::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusOut) ValidateField(box);
        else if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    // The chart is laid out for the box's size: a page shown for the first time
    // gets its final size only after it was drawn, so it is drawn again.
    if (watched == picBox && event->type() == QEvent::Resize) {
        if (picBox->isVisible() && cboLearnSys->currentIndex() >= 0) DrawSysPreview();
        return false;
    }
    if (watched == cboLearnSys && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            const int row = cboLearnSys->currentIndex();
            const int next = SysListStepRow(Sess.Systems, 0, int16_t(row), key->key() == Qt::Key_Up ? -1 : 1);
            if (next == row) return false;  // at the ends the combo box handles the key
            cboLearnSys->setCurrentIndex(next);
            cboLearnSys_Click();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i) {
            if (watched == lblModus[size_t(i)]) {
                chkModusUse[size_t(i)]->click();
                return true;
            }
            if (watched == lblLang1[size_t(i)] || watched == lblLang2[size_t(i)]) {
                cmdDirec_Click(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmUnit::keyPressEvent(QKeyEvent* event) {
    if (MainWindow()) {
        int key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13
                  : event->key() == Qt::Key_Escape                                ? 27
                                                                                  : 0;
        if (key != 0) {
            ValidatePending();
            MainGenKey(key, false);
            if (key == 0) return;
        }
    }
    QWidget::keyPressEvent(event);
}

void frmUnit::closeEvent(QCloseEvent* event) {
    if (closingByProgram_) {
        event->accept();
        return;
    }
    event->ignore();
    cmdBack_Click();
}
