#pragma once
// The home of a running Tutorium: the tutor's picture, the lesson the tutor
// composed, the progress against the schedule with its bar, and the commands to
// start the lesson, skip it, change the schedule or the tutor, or give up.
#include "lesson/SysChart.h"
#include "training/services/Lesson.h"
#include "tutorium/TutRecord.h"
#include "vocdb/SelectionGlobals.h"

#include <QWidget>
#include <array>
#include <cstdint>

class PictureBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
struct ChapterDirectory;
struct OpenVocFile;
struct Session;

// The bar of the progress and the day targets (pixel scale).
class TutStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TutStatusBar(const TutCourse& course, QWidget* parent = nullptr) : QWidget(parent), Course(course) {}
    float BarLeft = 0, BarWidth = 0;
signals:
    void MouseMoved(int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const TutCourse& Course;  // the course whose progress it shows
};

class frmTutUnit : public QWidget {
    Q_OBJECT
public:
    static frmTutUnit& Default();
    static bool Exists();
    frmTutUnit(TutCourse& course, Lesson& lesson, Selection& selection, SysChartState& chart, Session& session,
               OpenVocFile& file, ChapterDirectory& chapters, QWidget* parent = nullptr);
    ~frmTutUnit() override;

    QLabel* lblShpBackground = nullptr;  // behind the title
    QLabel* lblNextUnit = nullptr;
    QLabel* imgTutPic = nullptr;
    QPushButton* cmdCheat = nullptr;
    QPushButton* cmdTutor = nullptr;
    QPushButton* cmdChapDir = nullptr;
    QPushButton* cmdCrit = nullptr;
    QTabWidget* tabTutUnit = nullptr;
    std::array<QLabel*, 2> lblShpTutUnit{};  // the background of each tab
    PictureBox* picChapDir = nullptr;        // the chapter view of the lesson's entries
    QScrollBar* vsbChapDir = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblDone = nullptr;
    QLabel* lblCalendar = nullptr;
    QFrame* f3dCalendarUsed = nullptr;
    QLabel* lblDoTodayCapt = nullptr;
    QLabel* lblDoToday = nullptr;
    QLabel* lblDoNextCapt = nullptr;
    QLabel* lblDoNext = nullptr;
    QLabel* lblDayMove = nullptr;
    QLabel* lblDoMove = nullptr;
    TutStatusBar* picStatus = nullptr;
    PictureBox* picBox = nullptr;  // the tutor system's box chart
    QPlainTextEdit* txtBoxCapt = nullptr;
    QPushButton* cmdSkip = nullptr;
    QPushButton* cmdChangeCalendar = nullptr;
    QPushButton* cmdChangeTut = nullptr;
    QPushButton* cmdGiveUp = nullptr;
    QComboBox* cboTutUnitCont = nullptr;

    bool ScheduleShown = false;
    bool UnitShown = false;
    int16_t SkipCount = 0;
    // Set by each activation, so that the main window can tell whether showing the
    // window ran the activation.
    bool Activated = false;

    Q_INVOKABLE void cmdStart_Click();
    Q_INVOKABLE void cmdBack_Click();
    Q_INVOKABLE void cmdChapDir_Click();
    Q_INVOKABLE void cmdCrit_Click();
    Q_INVOKABLE void Form_Activate();
    Q_INVOKABLE void CloseForm();
    void cmdSkip_Click();
    void cmdGiveUp_Click();
    void cmdChangeTut_Click();
    void cmdChangeCalendar_Click();
    void cmdCheat_Click();
    void ShowSchedule();
    void ShowEndDate();
    void ShowDailyRemark();
    void HideUnit();
    void DrawTutBoxes();
    void FitTabShape(QLabel* label, QTabWidget* tab);
    QSize sizeHint() const override { return {520, 560}; }
    SysChartState& Chart;  // the box chart state the chart windows share

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComposeUnit();
    void LoadTutorPic();
    // Tells the learner that the course cannot be loaded and leaves for the selection
    // window without saving anything of it.
    void LeaveDamagedCourse();
    void BarMouseMove(int x);
    void ShowChapDir();
    void vsbChapDir_Change();
    void picChapDir_Click();
    void picChapDir_MouseMove(int y);
    int16_t busyDepth_ = 0;
    bool unloadByCode_ = false;
    TutCourse& Course;           // the course the window runs
    Lesson& Unit;                // the lesson it composes, skips and starts
    Selection& Sel;              // the composed lesson's entries are the selection
    Session& Sess;               // the user's learning systems, pictures and sign-ins
    OpenVocFile& VocFile;        // whose entries the course holds
    ChapterDirectory& Chapters;  // the chapter view of the lesson's entries
};
