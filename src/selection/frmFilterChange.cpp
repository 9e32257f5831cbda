// The change column of the selection window: when the entry editor opens the window
// for a mass change, a change box stands beside every criteria row and the frame
// "Aktion" offers new values, delete and duplicate for the entries the criteria
// select. The work itself is done by the mass-change logic (MassChange.h); this file
// builds the controls, places them and passes the boxes' texts to and fro.
#include "selection/frmFilter.h"

#include "core/window/ControlHelpers.h"
#include "core/window/WindowPlacement.h"
#include "platform/KeyDown.h"
#include "vocdb/SelectionGlobals.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// Places inside the criteria frame in change mode (pixels).
constexpr int kChangeLeft = 424;  // the change column
constexpr int kChangeBoxWidth = 148;
constexpr int kChangeLine = 419;        // the line between criteria and change column
constexpr int kChangeFrameHeight = 56;  // the frame "Aktion"
constexpr int kChangeHelpWidth = 427;
constexpr int kHelpWidth = 312;
}  // namespace

bool frmFilter::ChangeModeOn() const {
    return call_.caller == QStringLiteral("DBEdit") && call_.changeMode;
}

void frmFilter::BuildChangeFrame() {
    lblShpCrit = new QFrame(this);
    lblShpCrit->setObjectName("lblShpCrit");
    lblShpCrit->setFrameShape(QFrame::Box);
    lblShpCrit->hide();

    lblLinVert2 = new QFrame(f3dCrit);
    lblLinVert2->setObjectName("lblLinVert2");
    lblLinVert2->setFrameShape(QFrame::VLine);
    lblLinVert2->hide();

    cmdChangeReset = new QPushButton(QString::fromUtf8("Alle Zeilen zurücksetzen"), f3dCrit);
    cmdChangeReset->setObjectName("cmdChangeReset");
    cmdChangeReset->hide();
    connect(cmdChangeReset, &QPushButton::clicked, this, [this] { cmdChangeReset_Click(); });

    f3dChange = new QFrame(f3dCrit);
    f3dChange->setObjectName("f3dChange");
    f3dChange->setFrameShape(QFrame::StyledPanel);
    f3dChange->resize(kChangeFrameWidth - 16, kChangeFrameHeight);
    auto* caption = new QLabel(QStringLiteral("Aktion"), f3dChange);
    caption->setObjectName("lblChangeAction");
    caption->setGeometry(8, 3, 200, 16);
    const int buttonWidth = (f3dChange->width() - 16 - 2 * 6) / 3;
    auto button = [&](const char* name, const QString& text, int index) {
        auto* b = new QPushButton(text, f3dChange);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(8 + index * (buttonWidth + 6), 22, buttonWidth, 26);
        return b;
    };
    cmdChangeApply = button("cmdChangeApply", QStringLiteral("Neue Werte eintragen"), 0);
    cmdChangeDelete = button("cmdChangeDelete", QString::fromUtf8("Vokabeln löschen"), 1);
    cmdChangeDouble = button("cmdChangeDouble", QStringLiteral("Vokabeln verdoppeln"), 2);
    connect(cmdChangeApply, &QPushButton::clicked, this, [this] { cmdChangeApply_Click(); });
    connect(cmdChangeDelete, &QPushButton::clicked, this, [this] { cmdChangeDelete_Click(); });
    connect(cmdChangeDouble, &QPushButton::clicked, this, [this] { cmdChangeDouble_Click(); });
    f3dChange->hide();
}

void frmFilter::ChangeModeLayout(bool changeMode) {
    // The window widens by the change column; the criteria frame then starts at the
    // change-mode outline, where the upright buttons (hidden for the editor) stood.
    const int want = sizeHint().width();
    const bool grow = changeMode && width() < want;
    const bool shrink = !changeMode && changeLaidOut_ && width() != want;
    if (grow || shrink) {
        const int grow = (want - width()) * 15;
        MoveTwips(this, TwipsLeft(this), TwipsTop(this), TwipsWidth(this) + grow, TwipsHeight(this));
    }
    changeLaidOut_ = changeMode;
    // The bottom frame goes with the panel, over the change-mode outline.
    lblShpCrit->setGeometry(2, f3dSel->y(), kChangeFrameWidth, f3dSel->height());
    const int left = changeMode ? lblShpCrit->x() : f3dChapDir->x();
    const int width = changeMode ? kChangeFrameWidth : f3dChapDir->width();
    f3dCrit->setGeometry(left, f3dCrit->y(), width, f3dCrit->height());
    f3dSel->setGeometry(left, f3dSel->y(), width, f3dSel->height());
    lblShpCrit->setVisible(changeMode && CriteriaShown());
    if (lblShpCrit->isVisible()) lblShpCrit->lower();

    lblChangeCapt->setGeometry(kChangeLeft, lblChangeCapt->y(), kChangeBoxWidth, lblChangeCapt->height());
    lblChangeCapt->setVisible(changeMode);
    for (int16_t i = 1; size_t(i) < txtChange.size(); ++i) {
        QLineEdit* box = txtChange[size_t(i)];
        box->setGeometry(kChangeLeft, box->y(), kChangeBoxWidth, box->height());
        box->setVisible(changeMode && i <= critRows_);
    }
    lblLinHor->resize(changeMode ? kChangeFrameWidth - 16 : 416, lblLinHor->height());
    for (QWidget* w :
         {static_cast<QWidget*>(cmdChangeReset), static_cast<QWidget*>(f3dChange), static_cast<QWidget*>(lblLinVert2)})
        w->setVisible(changeMode);
    MoveFilterCmdAndHelp();
}

void frmFilter::MoveFilterCmdAndHelp() {
    QLineEdit* last = txtVal[size_t(std::clamp<int>(critRows_, 1, int(txtVal.size()) - 1))];
    lblLinVert->setGeometry(lblLinVert->x(), lblLinVert->y(), lblLinVert->width(),
                            last->y() + last->height() + 4 - lblLinVert->y());
    lblLinVert2->setGeometry(kChangeLine, lblLinVert->y(), lblLinVert->width(), lblLinVert->height());
    const int bottom = lblLinVert->y() + lblLinVert->height();
    const bool changeMode = ChangeModeOn();
    // In change mode the range refresh makes room for the change column's reset.
    cmdResetFilter->setGeometry(136, bottom + 6, 160, 24);
    cmdRangeRefresh->setGeometry(300, bottom + 6, changeMode ? kChangeLeft - 306 : 150, 24);
    cmdChangeReset->setGeometry(kChangeLeft, bottom + 6, kChangeBoxWidth, 24);
    // The frame "Aktion" stands below the row of buttons, but never below the panel.
    const int changeTop = std::max(0, std::min(bottom + 36, f3dCrit->height() - f3dChange->height()));
    f3dChange->move(8, changeTop);
    const int helpTop = changeMode ? changeTop + f3dChange->height() + 4 : bottom + 36;
    lblFilterHelp->setGeometry(8, helpTop, changeMode ? kChangeHelpWidth : kHelpWidth,
                               std::max(40, f3dCrit->height() - helpTop - 4));
}

ChangeState& frmFilter::ReadChangeState() {
    chg_.Texts.resize(size_t(critRows_) + 1, QStringLiteral("*"));
    for (int16_t i = 1; i <= critRows_; ++i) chg_.Texts[size_t(i)] = txtChange[size_t(i)]->text();
    // After a command that changed the file: recount when counting goes on, else
    // clear the count, which no longer holds.
    chg_.CountNow = [this] { CountNow(IsChecked(chkFilterCount) ? 2 : 0); };
    return chg_;
}

void frmFilter::WriteChangeTexts() {
    for (int16_t i = 1; i <= critRows_ && size_t(i) < chg_.Texts.size(); ++i)
        if (txtChange[size_t(i)]->text() != chg_.Texts[size_t(i)]) txtChange[size_t(i)]->setText(chg_.Texts[size_t(i)]);
}

void frmFilter::AfterChangeCommand(int32_t treated) {
    WriteCritTexts();
    WriteChangeTexts();
    // Deleted or copied entries change the chapters' contents.
    if (treated > 0) selection_.dirReady = false;
    if (chg_.FocusRow > 0 && chg_.FocusRow <= critRows_) SetFocusSafe(txtChange[size_t(chg_.FocusRow)]);
}

void frmFilter::cmdChangeApply_Click() {
    ReadChangeState();
    AfterChangeCommand(ChangeApply(styles_, file_, selection_, ReadCritState(), chg_));
}

void frmFilter::cmdChangeDelete_Click() {
    ReadChangeState();
    AfterChangeCommand(ChangeDelete(styles_, file_, selection_, ReadCritState(), chg_));
}

void frmFilter::cmdChangeDouble_Click() {
    ReadChangeState();
    AfterChangeCommand(ChangeDouble(styles_, file_, selection_, ReadCritState(), chg_));
}

void frmFilter::cmdChangeReset_Click() {
    ChangeReset(ReadCritState(), ReadChangeState());
    WriteChangeTexts();
}

void frmFilter::ShowChangeHint(int16_t row, QLabel* label) { label->setText(::ShowChangeHint(ReadCritState(), row)); }

void frmFilter::txtChange_GotFocus(int16_t row) {
    QLineEdit* box = txtChange[size_t(row)];
    // Selected after the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
    ShowChangeHint(row, lblFilterHelp);
}

void frmFilter::txtChange_KeyDown(int16_t row, int16_t& keyCode) {
    const int16_t aim = ChangeKeyDownTarget(ReadCritState(), row, keyCode);
    if (aim == 0 || size_t(aim) >= txtChange.size() || txtChange[size_t(aim)]->isHidden()) return;
    SetFocusSafe(txtChange[size_t(aim)]);
    keyCode = 0;
}
