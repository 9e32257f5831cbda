#pragma once
// The exam result window "Prüfungsergebnis": the number of tasks, how many were
// worked on, the share of right answers, the points and a school grade from 1 to
// 6 in steps such as "2+" or "3-4". It only shows figures.
#include <QString>
#include <QWidget>

#include <cstdint>

struct Lesson;

class QLabel;
class QPushButton;

// The grade of a percentage from the grade list ("1/1-/1-2/.../6/"): 95 and more
// give the first item, 45 and less the last, the rest in even steps between.
QString ExamGradeOf(int32_t percent, const QString& gradeList);
// The German grade list.
QString ExamGradeList();

class frmExamResult : public QWidget {
    Q_OBJECT
public:
    // The window of the program's lesson; the figures are those of its last exam.
    static frmExamResult& Default();
    static bool Exists();
    explicit frmExamResult(Lesson& lesson, QWidget* parent = nullptr);
    ~frmExamResult() override;

    QLabel* lblTitle = nullptr;
    QLabel* lblTasks = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblMarkAvg = nullptr;
    QLabel* lblPoints = nullptr;
    QLabel* lblResult = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* imgHint = nullptr;

    void Form_Activate();
    void cmdCancel_Click();
    void imgHint_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    Lesson& lesson_;
};

// Shows the window modally over the training window; returns when it is closed.
void ShowExamResult();
