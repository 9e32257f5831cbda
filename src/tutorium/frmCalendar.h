#pragma once
// The schedule of a Tutorium: the end date, the study days marked in a month grid
// with one of six intensities, and the amount curve of new material. OK turns
// them into the daily targets, stores the Tutorium and shows the lesson window.
#include "tutorium/TutCalendarGrid.h"
#include "tutorium/TutRecord.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
struct Lesson;
struct OpenVocFile;
struct Session;
struct SysChartState;

// The picture of the amount curve; the mouse sets its three values.
class TutCurveBox : public QWidget {
    Q_OBJECT
public:
    explicit TutCurveBox(TutCourse& course, QWidget* parent = nullptr) : QWidget(parent), Course(course) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetAt(QPointF pos);
    TutCourse& Course;  // the curve is the course's
};

class frmCalendar : public QWidget {
    Q_OBJECT
public:
    static frmCalendar& Default();
    static bool Exists();
    frmCalendar(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart, Session& session,
                QWidget* parent = nullptr);
    ~frmCalendar() override;

    QLabel* lblCalendarCapt = nullptr;
    QTabWidget* tabCalendar = nullptr;
    QLabel* lblDateInfo = nullptr;
    QLineEdit* txtEndDate = nullptr;
    QLabel* lblCalendar = nullptr;
    QTableWidget* grdCalendar = nullptr;
    std::array<QPushButton*, 6> cmdIntensity{};
    QPushButton* cmdNoCalendar = nullptr;
    TutCurveBox* picCurve = nullptr;
    QLabel* lblCurveInfo = nullptr;

    int32_t Today = 0;
    int32_t Past = 0;  // P: the plan days gone
    TutCalendarGrid Grid;
    TutCourse& Course;  // the course whose plan the window sets

    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdCancel_Click();
    void cmdNoCalendar_Click();
    void cmdIntensity_Click(int index);
    void Form_Activate();
    void InitSchedule();
    void FillCalendarGrid();
    void ShowSchedule();
    void ValidateEndDate();
    // 460 x 600, wider when the calendar page needs more room for its days.
    QSize sizeHint() const override { return {hintWidth_, kHintHeight}; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDayCell(int32_t p, int16_t intensity);
    // Sizes the grid's columns so that every day and month shows whole, and widens
    // the window when the calendar page needs more room.
    void FitCalendarColumns();
    static constexpr int kHintHeight = 600;
    int hintWidth_ = 460;
    void Unload();
    Lesson& Unit;          // holds the tutor system and its box counts
    OpenVocFile& VocFile;  // whose entries the course holds
    SysChartState& Chart;  // the box chart state the chart windows share
    Session& Sess;         // the user whose courses are checked at OK
    bool unloadByCode_ = false;
};
