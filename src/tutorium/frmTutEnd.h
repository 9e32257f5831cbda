#pragma once
// The end of a Tutorium: how far the learner got, the points and the entries the
// tutor asked and brought through. OK (also the close box) ends the course of the
// open file and returns to the selection step.
#include <QWidget>

class QLabel;
struct Lesson;
struct OpenVocFile;
struct Session;
struct TutCourse;

class frmTutEnd : public QWidget {
    Q_OBJECT
public:
    static frmTutEnd& Default();
    static bool Exists();
    frmTutEnd(TutCourse& course, const Lesson& lesson, OpenVocFile& file, Session& session, QWidget* parent = nullptr);
    ~frmTutEnd() override;

    QLabel* lblFinished = nullptr;
    QLabel* lblAskd = nullptr;
    QLabel* lblAsked = nullptr;
    QLabel* lblStars = nullptr;
    QLabel* lblLearned = nullptr;
    QLabel* lblPoints = nullptr;

    void cmdOK_Click();
    void Form_Activate();
    QSize sizeHint() const override { return {460, 230}; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TutCourse& Course;     // the course that ends
    const Lesson& Unit;    // holds the tutor system whose boxes count
    OpenVocFile& VocFile;  // whose entries the course asked
    Session& Sess;         // the user whose courses are checked again
    bool unloadByCode_ = false;
};
