#pragma once
// The dictionary window "Wörterbuch": the user picks a language folder, the
// dictionaries and vocabulary files to search (tab "Wörterbücher"), types a term and
// searches; the hits (tab "Suchergebnisse") show their entry, styled, beside a
// browse list of the neighbouring headwords. Vocabulary files are searched through
// their index, which is built (with progress and a Stop button) when missing.
#include "dict/DictTakeOverPanel.h"
#include "dict/IndexBuild.h"
#include "dict/IndexSearch.h"
#include "platform/db/DbDatabase.h"

#include <QHash>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class RichTextBox;

class frmDict : public QWidget {
    Q_OBJECT
public:
    static frmDict& Default();
    static bool Exists();
    ~frmDict() override;

    QLabel* lblFolder = nullptr;
    QComboBox* cboFolder = nullptr;
    QLabel* lblSearch = nullptr;
    QComboBox* cboSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdOK = nullptr;
    QTabWidget* tabDict = nullptr;
    QListWidget* lstResult = nullptr;
    QListWidget* lstDict = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QCheckBox* chkCapitals = nullptr;
    QCheckBox* chkApprox = nullptr;
    QCheckBox* chkMedSymbol = nullptr;
    QComboBox* cboRTFFontSize = nullptr;
    QCheckBox* chkRtfSearch = nullptr;
    QComboBox* cboFontName = nullptr;
    QComboBox* cboCharset = nullptr;
    QLabel* lblEntry = nullptr;
    RichTextBox* rtfText[3] = {nullptr, nullptr, nullptr};  // boxes 1 and 2
    QLabel* lblScroll = nullptr;
    QListWidget* lstScroll = nullptr;
    QFrame* f3dIndex = nullptr;
    QLabel* lblIndexInfo = nullptr;
    QLabel* lblIndexFile = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdIndexStop = nullptr;
    QLabel* lblMsg = nullptr;  // the window's status line
    DictTakeOverPanel* TakeOver = nullptr;  // suggestions and take-over (frmDictTakeOver.cpp)

    // The result of one hit.
    struct DictResultRec {
        bool Exact = false;
        QString ListText;
        QString Display;   // the source's list name
        QString Path;      // the vocabulary file
        QString IdxPath;
        QString Lang1, Lang2;
        int Part = 1;
        int32_t RecNr = 0;
        int32_t EntryNr = 0;
        int KeyCharset = 0;  // the code page the keys are shown in
    };
    const std::vector<DictResultRec>& Results() const { return DictResults; }
    QString CurLangFolder;

    void LoadDictList();
    void OptionsLoad();
    void OptionsSave();
    void FolderFontGet();
    void cmdSearch_Click();
    void lstResult_Click();
    void lstScroll_Click();
    void cboFolder_Click();
    void cmdOK_Click();
    // The index path of a vocabulary file, checked and built where needed; "" when
    // the file cannot be searched now.
    QString CheckVocIndex(const QString& listName, const QString& path, IndexInfo& info);
    void IndexCreatePre();
    void IndexCreatePost();
    void MovePanels();
    // The take-over (frmDictTakeOver.cpp): the suggestions of an entry just shown.
    void ChoicesOfVocEntry(const DictResultRec& r, const QString halves[2]);
    void ChoicesOfDictEntry(int kind, const QString& entryText, const QString& fileName, const QString& lang1,
                            const QString& lang2);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    explicit frmDict(QWidget* parent = nullptr);
    void FillFolders();
    bool OpenDictVoc(const QString& path);
    void CloseDictVoc();
    QString VocPathOf(const QString& listName) const;
    void ShowVocRecord(const DictResultRec& r);
    void FillBrowseList(const DictResultRec& r);
    void SearchHistoryAdd(const QString& term);
    void TakeOverInit();
    int TakeOverHeight(int boxH) const;
    DictMediaSource DictMediaOf(const QString& path);

    std::vector<DictResultRec> DictResults;
    std::vector<BrowseLineRec> BrowseLines;
    DbDatabase DictVocDb;
    QString DictVocPath;
    QHash<QString, IndexInfo> IndexCheckCache;
    QStringList NoRebuildList;
    bool FolderLoading = false;
    bool Indexing = false;
};
