#pragma once
// The tutor speaks: the tutor's picture on the left and the remark prepared by the
// check of all Tutoriums on the right, with an OK button. Every way of closing it
// ends as OK.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct OpenVocFile;
struct UserRec;

// The text box's font size for a remark: 14 up to 250 characters, else 12.
int TutRemarkFontSize(const QString& text);
// The text the box shows: the header, ":", two line breaks and the remark; ""
// when the text holds no ":: ".
QString TutRemarkDisplayText(const QString& text);

class frmTutRemark : public QDialog {
    Q_OBJECT
public:
    static frmTutRemark& Default();
    static bool Exists();
    frmTutRemark(const UserRec& user, const OpenVocFile& file, QWidget* parent = nullptr);
    ~frmTutRemark() override;

    QLabel* imgTutPic = nullptr;
    QPlainTextEdit* txtTutRemark = nullptr;
    QPushButton* cmdCancel = nullptr;
    // The remark to show: "Der Tutor von <folder>, <file>:: <remark>".
    QString RemarkText;

    void cmdCancel_Click();
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    const UserRec& User;         // whose own pictures the tutor's picture may be
    const OpenVocFile& VocFile;  // whose course names the tutor's picture
    int textLeft_ = 0;
    int picLeft_ = 0;
    bool unloadByCode_ = false;
};
