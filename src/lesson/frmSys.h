#pragma once
// The editor of the learning systems or the tutor systems ("Lernsysteme
// bearbeiten", "Tutorsysteme bearbeiten"): the list of the systems of the kind,
// the selected one as a diagram of boxes with draggable arrows and delays, a
// simulated typical situation as a box chart, and adding, deleting, resetting
// and saving. All edits go to a working copy (EditSys) and reach the table only
// through the take-over; OK saves the table into the user's settings folder,
// Cancel reloads it.
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "training/services/Lesson.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class PictureBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmSys : public QWidget {
    Q_OBJECT
public:
    static frmSys& Default();
    static bool Exists();
    frmSys(SysEditState& edit, SysChartState& chart, Session& session, Lesson& lesson, QWidget* parent = nullptr);
    ~frmSys() override;

    QLabel* lblSysList = nullptr;
    QListWidget* lstSys = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblInfoCapt = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QLabel* lblCurBox = nullptr;
    QLineEdit* txtnBox = nullptr;
    QToolButton* updNBoxUp = nullptr;  // the spin button's two halves
    QToolButton* updNBoxDown = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPrefs = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblLearnSys = nullptr;
    QComboBox* cboLearnSys = nullptr;
    PictureBox* picBox = nullptr;                 // the simulated chart
    PictureBox* picBoxSum = nullptr;              // the box diagram
    QLineEdit* txtDelay[2] = {nullptr, nullptr};  // 0 right delay, 1 wrong delay of the current box
    QPushButton* cmdTakeOver = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* imgHint = nullptr;

    void FillSysList();
    void ShowSys(bool fill, bool chart, bool counts, bool diagram);
    bool IsSysChanged() const;
    void MarkSysChanged();
    void AskTakeOver();
    void DrawBoxDiagram(bool dragging);

    void lstSys_Click();
    void txtnBox_Change();
    void txtnBox_Validate();
    void updNBox_UpClick();
    void updNBox_DownClick();
    void txtDelay_Change(int index);
    void txtDelay_Validate(int index);
    void txtDelay_KeyDown(int index, int16_t& keyCode, int16_t shift);
    void txtName_Validate();
    void txtInfo_Validate();
    void cboLearnSys_Click();
    void picBoxSum_MouseDown(double x, double y);
    void picBoxSum_MouseMove(bool leftButton, double x, double y);
    void picBoxSum_MouseUp();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdPrefs_Click();
    void cmdTakeOver_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The kind of systems the window edits (0 learning systems, 1 tutor systems);
    // the help topic of the window follows it (kSysEditKindProperty).
    void SetKind(int kind);
    // The current box of the diagram and the list row of the working copy.
    int32_t CurBox() const { return mCurBox; }
    int16_t EditRow() const { return mEditRow; }
    // The working copy of the system being edited.
    SysRec EditSys;
    // The selected system per kind and the flag that the systems changed, shared
    // with the windows that choose a system.
    SysEditState& Edit;
    SysChartState& Chart;  // the box chart state the chart windows share
    // The session's systems of both kinds, which the window edits, adds, deletes and
    // saves, and the lesson whose tutor system follows a renumbering.
    SysTables& Systems;
    Lesson& Unit;
    // The session, whose learner's record is saved with its window options; the
    // learner, whose lesson setups follow a deleted learning system, and the
    // session's options, whose chart settings the preview borrows.
    Session& Sess;
    UserRec& User;
    OptTable& UserOpts;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void ValidateFocused();
    void PlaceDelayFields();
    void CloseEditor();
    int Kind() const;
    int32_t RowCount() const;

    int mKind = 0;
    int16_t mEditRow = -1;
    int32_t mCurBox = 1;
    bool mUpdating = false;
    int mDragArrow = 0;  // 1 the right arrow, 2 the wrong arrow of the current box
    double mDragX = 0, mDragY = 0;
    std::vector<int32_t> mDeleted;  // learning systems deleted since the last save, in order
};
