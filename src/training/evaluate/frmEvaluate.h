#pragma once
// The evaluation window "Auswertung des Vokabel-Trainings", shown by every
// training window at its lesson end: an overview page with the points, the count
// of learned entries, the two averages and histograms of error quotients and
// times, and a page with the per-entry table and the two share sliders. OK (the
// command bar's, Enter or the close box) books the lesson and returns to step 3.
#include "training/evaluate/EvalDir.h"
#include "training/evaluate/EvalHistogram.h"
#include "training/evaluate/EvalValues.h"

#include <QWidget>

#include <array>

class PictureBox;
class QCheckBox;
class QLabel;
class QPainter;
class QScrollBar;
class QTabWidget;
struct ChapterDirectory;
struct Lesson;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;

// Clears EvalDone and shows the evaluation window inside the main window with
// OK alone on the command bar: what a training window does at its lesson end.
void ShowEvaluation();

class frmEvaluate : public QWidget {
    Q_OBJECT
public:
    // The window of the program's lesson.
    static frmEvaluate& Default();
    static bool Exists();
    // The window evaluates the end of lesson, whose entries come from file, and
    // books it for the session's user, marking the chapter directory of selection
    // out of date; the table's values take their colours from chapters.
    frmEvaluate(Lesson& lesson, Session& session, Selection& selection, OpenVocFile& file, ChapterDirectory& chapters,
                const StyleTable& styles, QWidget* parent = nullptr);
    ~frmEvaluate() override;

    QTabWidget* tabEval = nullptr;
    std::array<QLabel*, 2> lblShpEval{};
    QWidget* pageOverview = nullptr;
    QWidget* pageEntries = nullptr;
    // Overview page.
    QLabel* lblTitle = nullptr;
    QLabel *lblPointsCapt = nullptr, *lblPoints = nullptr;
    QLabel *lblLearnedCapt = nullptr, *lblLearned = nullptr;
    QLabel *lblMisAvgCapt = nullptr, *lblMisAvg = nullptr, *lblMisAvgPerc = nullptr;
    QLabel *lblTimeAvgCapt = nullptr, *lblTimeAvg = nullptr;
    std::array<PictureBox*, 2> picDiagram{};
    std::array<QLabel*, 2> lblDiagram{};
    std::array<QLabel*, 2> lblAxis{};
    QLabel* lblShpDiagram = nullptr;
    QLabel *lblInfoConnect = nullptr, *lblInfoMemory = nullptr, *lblInfoSearchPuzzle = nullptr,
           *lblInfoCrossword = nullptr;
    QCheckBox* chkTutSelRepeat = nullptr;
    // Second page: the per-entry table and the shares.
    PictureBox* picEvalDir = nullptr;
    QScrollBar* vsbEvalDir = nullptr;
    QLabel* lblVocID = nullptr;
    QLabel* lblBook = nullptr;
    std::array<QLabel*, 3> lblLang{};  // 1 and 2
    std::array<QLabel*, 6> lblColumn{};
    QScrollBar* hsbMisTime = nullptr;
    QScrollBar* hsbThisPrev = nullptr;
    QLabel *lblShareCapt1 = nullptr, *lblMisShare = nullptr, *lblTimeShare = nullptr;
    QLabel *lblShareCapt2 = nullptr, *lblThisShare = nullptr, *lblPrevShare = nullptr;

    // State of the evaluation.
    bool EvalReady = false;
    // The evaluation of the current lesson end has been computed (cleared by
    // ShowEvaluation, set by the first activation after it).
    bool EvalDone = false;
    EvalStats Stats;  // the lesson statistics of this lesson end
    std::array<EvalHistogram, 2> Hist;
    DiaPresets Dia;  // the axis presets of the two histograms
    EvalDirTable Table;

    void Form_Activate();
    void Form_Resize();
    void CalcNewValues();
    void LoadEvalShares();
    void SaveEvalShares();
    void hsbMisTime_Change();
    void hsbMisTime_Scroll() { hsbMisTime_Change(); }
    void hsbThisPrev_Change();
    void hsbThisPrev_Scroll() { hsbThisPrev_Change(); }
    void CalcRowOffsets();
    void SetTableScroll();
    void FillEvalDir();
    void DrawEvalDir();
    void DrawShownText(QPainter& painter, EvalDirRow& row, int k, int32_t colWidth, double x, bool mirror);
    void EvalDirSort(int16_t column);
    void lblColumn_Click(int index) { EvalDirSort(int16_t(index)); }
    void lblLang_Click(int index) { EvalDirSort(index == 1 ? kColText1 : kColText2); }
    void lblBook_Click() { EvalDirSort(kColBook); }
    void lblVocID_Click() { EvalDirSort(kColVocNr); }
    void picEvalDir_MouseDown(int button, int shift, double x, double y);
    void picEvalDir_MouseMove(int button, int shift, double x, double y);
    void vsbEvalDir_Change();
    void vsbEvalDir_Scroll() { vsbEvalDir_Change(); }
    void tabEval_Click();

public slots:
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildOverviewPage();
    void BuildEntriesPage();
    void Form_Load();
    void ComputeEvaluation();
    void SetCaptions(int type);
    void DrawHistograms();
    void SetEvalDirFont();
    void PlaceTabBackLabel();
    void PlaceInMain();

    Lesson& lesson_;  // the lesson whose end is evaluated
    Session& session_;
    Selection& selection_;
    OpenVocFile& file_;
    ChapterDirectory& chapters_;
    const StyleTable& styles_;
    bool loading_ = true;
    bool tabClickIgnored_ = false;
    bool booked_ = true;  // the current lesson end is booked (nothing to book before the first)
    int settingShares_ = 0;
};
