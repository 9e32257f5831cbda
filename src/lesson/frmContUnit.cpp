#include "lesson/frmContUnit.h"

#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {
// Places a control by the dialog's design in twips.
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

int32_t Today() { return int32_t(TodayDayNumber()); }
}  // namespace

frmContUnit& frmContUnit::Default() {
    return DefaultWindow<frmContUnit>(&frmContUnit::Form_Load);
}

bool frmContUnit::Exists() { return WindowExists<frmContUnit>(); }

frmContUnit::~frmContUnit() {
    ForgetWindow(this);
}

frmContUnit::frmContUnit(const UserRec& user, QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      user_(user) {
    setObjectName("frmContUnit");
    setWindowTitle(QStringLiteral("Unterbrochene Lektion fortsetzen"));
    // A narrow sans face, so that the list lines and the dates fit their fields;
    // the instruction a size larger.
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);
    lblInfo = new QLabel(this);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont infoFont = lblInfo->font();
    infoFont.setPointSizeF(9.75);
    lblInfo->setFont(infoFont);
    PlaceTwips(lblInfo, 240, 240, 8415, 855);
    lstCont = new QListWidget(this);
    lstCont->setObjectName("lstCont");
    PlaceTwips(lstCont, 240, 1080, 4575, 2010);

    struct Row {
        QLabel** capt;
        QLabel** value;
        const char* captName;
        const char* valueName;
        const char* text;
    };
    const Row rows[] = {
        {&lblTrainTypeCapt, &lblTrainType, "lblTrainTypeCapt", "lblTrainType", "Trainings-Typ:"},
        {&lblnAbfStartCapt, &lblnAbfStart, "lblnAbfStartCapt", "lblnAbfStart", "Vokabelzahl:"},
        {&lblBeginCapt, &lblBegin, "lblBeginCapt", "lblBegin", "Begonnen:"},
        {&lblCancelCapt, &lblCancel, "lblCancelCapt", "lblCancel", "Unterbrochen:"},
        {&lblTimeSumCapt, &lblTimeSum, "lblTimeSumCapt", "lblTimeSum", "Lernzeit bisher:"},
        {&lblProgressCapt, &lblProgress, "lblProgressCapt", "lblProgress", "Bearbeitet:"},
    };
    int top = 1080;
    for (const Row& r : rows) {
        *r.capt = new QLabel(QString::fromUtf8(r.text), this);
        (*r.capt)->setObjectName(QLatin1String(r.captName));
        PlaceTwips(*r.capt, 5040, top + 30, 1455, 255);
        QLabel* v = new QLabel(this);
        v->setObjectName(QLatin1String(r.valueName));
        v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        v->setAutoFillBackground(true);
        SetColorProp(v, ColorProp::BackColor, kSysWindow);
        SetColorProp(v, ColorProp::ForeColor, kSysWindowText);
        PlaceTwips(v, 6600, top, 2055, 285);
        *r.value = v;
        top += 360;
    }
    cmdDelete = new QPushButton(QStringLiteral("Lektion l&öschen"), this);
    cmdDelete->setObjectName("cmdDelete");
    PlaceTwips(cmdDelete, 240, 3360, 1815, 375);
    cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel->setObjectName("cmdCancel");
    PlaceTwips(cmdCancel, 5040, 3360, 1455, 375);
    cmdOK = new QPushButton(QStringLiteral("&Lektion fortsetzen"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    PlaceTwips(cmdOK, 6600, 3360, 2055, 375);
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    WatchHintImage();
    connect(lstCont, &QListWidget::itemSelectionChanged, this, &frmContUnit::lstCont_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmContUnit::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmContUnit::cmdCancel_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmContUnit::cmdDelete_Click);
    setFixedSize(8910 / 15, 4020 / 15);
}

void frmContUnit::Form_Load() {
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
    PlaceHintImg(this, imgHint);
    // The instruction ends before the info image in the top right corner.
    lblInfo->resize(std::min(lblInfo->width(), imgHint->x() - lblInfo->x() - 4), lblInfo->height());
}

void frmContUnit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmContUnit::Form_Activate() {
    // Coming back from the short information opened by the info image changes nothing.
    if (gSkipActivate) return;
    CenterOnMain(this);
    FillUnitList(0);
    if (isVisible()) SetDlgHelpTopic(this);
}

void frmContUnit::ReadUnitHeader(const QString& folder, const QString& fileName, int r) {
    if (r < 1) return;
    if (size_t(r) >= recs_.size()) recs_.resize(size_t(r) + 5);
    SavedUnitInfo& rec = recs_[size_t(r)];
    if (!::ReadUnitHeader(folder, fileName, rec)) {
        rec.EntryCount = 0;
        return;
    }
    rec.ListText = SavedUnitListText(rec, r, Today());
}

void frmContUnit::FillUnitList(int p) {
    lstCont->clear();
    lstCont->setToolTip(QString());
    recCount_ = 0;
    selRec_ = 0;
    // Only lessons of the learner's own Training folder are listed (and so deleted).
    const bool ownFolder = !Folder.isEmpty() && Folder == user_.TrainingPath;
    const QStringList files = ownFolder ? SavedUnitFiles(Folder, Chosen) : QStringList();
    for (const QString& name : files) {
        ++recCount_;
        ReadUnitHeader(Folder, name, recCount_);
        if (recs_[size_t(recCount_)].EntryCount < 1) --recCount_;
        else lstCont->addItem(recs_[size_t(recCount_)].ListText);
    }
    if (recCount_ == 0) {
        cmdCancel_Click();
        return;
    }
    lblInfo->setText(recCount_ == 1
                         ? LocText(QStringLiteral("Wenn Sie die zuletzt abgebrochene Lektionen jetzt fortsetzen "
                                                  "möchten, klicken Sie bitte auf 'Lektion fortsetzen'!"))
                         : LocText(QStringLiteral("Wenn Sie eine der abgebrochenen Lektionen jetzt fortsetzen "
                                                  "möchten, wählen Sie sie bitte aus der Liste aus und klicken Sie "
                                                  "auf 'Lektion fortsetzen'!")));
    if (p >= lstCont->count()) p = lstCont->count() - 1;
    if (p < 0) p = 0;
    lstCont->setCurrentRow(p);
    lstCont_Click();
}

void frmContUnit::lstCont_Click() {
    QListWidgetItem* item = lstCont->currentItem();
    const bool selected = item && item->isSelected();
    // Continue without a chosen lesson resumes nothing.
    if (!selected) selRec_ = 0;
    if (selected) {
        lstCont->setToolTip(QString());
        for (int r = 1; r <= recCount_; ++r)
            if (recs_[size_t(r)].ListText == item->text()) {
                selRec_ = r;
                ShowUnitDetails();
                lstCont->setToolTip(item->text());
                break;
            }
    }
    cmdDelete->setVisible(selected);
}

void frmContUnit::ShowUnitDetails() {
    if (selRec_ < 1 || selRec_ > recCount_) return;
    const SavedUnitInfo& rec = recs_[size_t(selRec_)];
    const int32_t today = Today();
    lblTrainType->setText(SavedUnitTypeText(rec));
    lblnAbfStart->setText(QString::number(rec.EntryCount));
    lblBegin->setText(SavedUnitDayText(rec.StartDate, rec.StartTime, today));
    lblCancel->setText(SavedUnitDayText(rec.SaveDate, rec.SaveTime, today));
    lblTimeSumCapt->setText(SavedUnitTimeCaption(rec));
    lblTimeSum->setText(SavedUnitTimeText(rec));
    lblProgress->setText(SavedUnitProgressText(rec.Progress));
}

void frmContUnit::cmdOK_Click() {
    Chosen = selRec_ >= 1 && selRec_ <= recCount_ ? recs_[size_t(selRec_)].FileName : QString();
    HideFormTracked(this);
}

void frmContUnit::cmdCancel_Click() {
    Chosen.clear();
    HideFormTracked(this);
}

void frmContUnit::cmdDelete_Click() {
    const int p = lstCont->currentRow();
    if (p < 0 || selRec_ < 1 || selRec_ > recCount_) return;
    const SavedUnitInfo& rec = recs_[size_t(selRec_)];
    // The list text without its number names the lesson in the question.
    QString shown = rec.ListText;
    shown = shown.mid(shown.indexOf(QStringLiteral(". ")) + 2);
    const QString question =
        FormatMsg(LocText(QStringLiteral("Möchten Sie die Lektion '~1' wirklich löschen?")), {shown}) +
        QStringLiteral("\n\n") + LocText(QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden!"));
    if (MsgBox(question, vbYesNoCancel | vbExclamation | vbDefaultButton3, LocText(QStringLiteral("Warnung"))) != vbYes)
        return;
    // A file that resists deletion stays in the list, which is read from the folder again.
    DeleteSavedUnit(Folder, rec.FileName, Chosen);
    FillUnitList(p);
}
