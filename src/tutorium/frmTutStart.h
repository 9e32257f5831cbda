#pragma once
// The first step of a Tutorium, and the window behind "Tutor wechseln": which
// entries form the course and in which order, how large a lesson is, how strict
// the tutor is, the tutor system, and the tutor's picture and character. Next
// takes all of it into the Tutorium record, numbers the chosen entries into the
// stock and opens the calendar.
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "training/services/Lesson.h"
#include "tutorium/TutRecord.h"
#include "vocdb/SelectionGlobals.h"

#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class PictureBox;
struct OpenVocFile;
struct Session;

// The remembered settings of the window between two creations (window options).
constexpr int32_t Opt_TutStartSizeIdx = 82195;
constexpr int32_t Opt_TutStartSize = 82196;
constexpr int32_t Opt_TutStartStrictIdx = 82197;
constexpr int32_t Opt_TutStartAccept = 82198;
constexpr int32_t Opt_TutStartRefuseMin = 82199;
constexpr int32_t Opt_TutStartRefuseMax = 82200;
constexpr int32_t Opt_TutStartSysRow = 82201;
constexpr int32_t Opt_TutStartPicGroupIdx = 82202;
constexpr int32_t Opt_TutStartPicIdx = 82203;
constexpr int32_t Opt_FiSortTut = 15009;  // the order of new material
constexpr int32_t Opt_FieldTemplate1 = 35041;
constexpr int32_t Opt_TutOwnPicFolder = 85050;  // folder of the last picture taken in

// The share of a lesson set back that the preview simulates: the mean of the two
// boxes, limited to 0 .. 40 and 0 .. 100; a text that is no number counts as 25.
float TutPreviewRefuse(const QString& refuseMin, const QString& refuseMax);
// The lesson size the preview simulates: 5 .. 250; a text that is no number counts as 24.
float TutPreviewSize(const QString& size);
// The list name of a picture file "Tutor_<name>.<ext>": the name, with the own-item
// prefix for a file of the user's folder.
QString TutorPicName(const QString& fileName, bool own);
// The file name an own picture is taken in under: "Tutor_" + answer, with the
// source's extension appended unless the answer ends with it; "" when the answer is
// not one plain file name.
QString TutOwnPicFileName(const QString& answer, const QString& ext);

class frmTutStart : public QWidget {
    Q_OBJECT
public:
    static frmTutStart& Default();
    static bool Exists();
    frmTutStart(TutCourse& course, Lesson& lesson, Selection& selection, SysEditState& sysEdit, SysChartState& chart,
                Session& session, OpenVocFile& file, QWidget* parent = nullptr);
    ~frmTutStart() override;

    QLabel* lblTutorCapt = nullptr;
    QTabWidget* tabTutor = nullptr;
    QLabel* lblSelected = nullptr;
    QRadioButton* optAllVocs = nullptr;
    QRadioButton* optApplyFilter = nullptr;
    QPushButton* cmdFilter = nullptr;
    QLabel* lblSortCapt = nullptr;
    QPushButton* cmdSort = nullptr;
    QComboBox* cboTutUnitSize = nullptr;
    QLineEdit* txtTutUnitSize = nullptr;
    QComboBox* cboStrict = nullptr;
    QLineEdit* txtAccept = nullptr;
    QLabel* lblAcceptCapt = nullptr;
    QLabel* lblRefuseCapt = nullptr;
    QLineEdit* txtRefuseMin = nullptr;
    QLabel* lblTo = nullptr;
    QLineEdit* txtRefuseMax = nullptr;
    QLabel* lblRefuseCapt2 = nullptr;
    QLabel* lblSysCapt = nullptr;
    QLabel* lblTutSys = nullptr;
    QComboBox* cboTutSys = nullptr;
    PictureBox* picBox = nullptr;
    QPushButton* cmdStandard = nullptr;
    QLabel* lblTutPic = nullptr;
    QComboBox* cboTutPic = nullptr;
    QListWidget* lstTutPic = nullptr;
    QLabel* imgTutPic = nullptr;
    QPushButton* cmdTutOwnPic = nullptr;
    QListWidget* lstTrait = nullptr;

    Q_INVOKABLE void cmdCalendar_Click();
    Q_INVOKABLE void cmdBack_Click();
    Q_INVOKABLE void SetLevel();
    Q_INVOKABLE void Refresh() { Form_Activate(); }
    void ShowTutSys();
    void Form_Activate();
    void cmdStandard_Click();
    void cmdSort_Click();
    void cboTutUnitSize_Click();
    void cboStrict_Click();
    void cboTutSys_Click();
    void FillTutorPics();
    void cboTutPic_Click();
    void lstTutPic_Click();
    void DeleteOwnPic();
    // Takes a picture file in as "Tutor_" + name in the user's folder; false, with
    // a message, when the name is refused or the copy fails.
    bool TakeInOwnPic(const QString& source, const QString& name);
    // The share set back and the lesson size the preview shows last.
    float PreviewRefuse = 0, PreviewSize = 0;
    QSize sizeHint() const override { return {440, 560}; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadTutOpt();
    void SaveTutOpt();
    void cmdTutOwnPic_Click();
    void Unload();
    QString OwnGroupName() const;
    bool quiet_ = false;  // the controls' reactions are off while code sets them
    bool showing_ = false;
    bool unloadByCode_ = false;
    TutCourse& Course;      // the course being begun or changed
    Lesson& Unit;           // takes the chosen tutor system
    Selection& Sel;         // the entries chosen for the course
    SysEditState& SysEdit;  // set to the chosen tutor system
    SysChartState& Chart;   // the box chart state the chart windows share
    Session& Sess;          // the user's tutor systems, pictures and sign-ins
    OpenVocFile& VocFile;   // whose entries the course holds
};
