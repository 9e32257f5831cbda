#pragma once
// The dialog "Zusatzkategorien erstellen / löschen": creates and deletes the
// additional categories of the open file. It opens the file for writing itself and
// leaves it closed.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
struct OpenVocFile;
struct Selection;
struct Session;

class frmDBTables : public QWidget {
    Q_OBJECT
public:
    // Loads the dialog on the file, shows it modally and unloads it when it closes.
    // The session's table takes the user level a new category raises.
    static void Open(OpenVocFile& file, Session& session, Selection& selection);
    // Loads the dialog without showing it (the caller deletes it).
    static frmDBTables* Load(OpenVocFile& file, Session& session, Selection& selection);
    static frmDBTables* Current();
    ~frmDBTables() override;

    QComboBox *cboName = nullptr, *cboType = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdOK = nullptr;
    QLabel *lblDescription = nullptr, *lblDescriptionCapt = nullptr, *lblInfo = nullptr;
    QCheckBox *chkShowNow = nullptr, *chkAllowChapDir = nullptr;
    QListWidget* lstTables = nullptr;

    bool Form_Activate();
    void cboName_Change();
    void cboType_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdOK_Click();
    // Deletes category name with its table, column and placeholders.
    void DeleteTable(const QString& name);
    void ListAddTable(const QString& name, int16_t type);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmDBTables(OpenVocFile& file, Session& session, Selection& selection, QWidget* parent = nullptr);
    void Form_Load();
    bool Reopen();
    OpenVocFile& file_;
    Session& session_;
    Selection& selection_;  // the open file's, whose chapter directory an open makes anew
    bool closing_ = false;
};
