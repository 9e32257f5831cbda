#pragma once
// Composing the next Tutorium lesson of the open file: the window of positions is
// filled with the entries due there and topped up from the stock, moved on when it
// is used up; then the sub-lesson to train now, its learning system, the selection
// and the description are worked out. The lesson window shows the result.

#include <QString>
#include <cstdint>

struct Lesson;
struct OpenVocFile;
struct OptTable;
struct Selection;
struct SysChartState;
struct SysTables;
struct TutCourse;

// The sub-lesson modes of the lesson window's list (rows 0 to 3).
enum TutSubMode : int16_t {
    kTutSubNone = 0,       // the whole window is one lesson
    kTutSubStock = 1,      // a) the stock, b) the rest
    kTutSubStockBox1 = 2,  // a) the stock and box 1, b) the rest
    kTutSubEachBox = 3,    // one sub-lesson per box
};

struct TutUnitView {
    bool Finished = false;  // nothing is left to ask: the course ends
    bool Failed = false;    // the record could not be loaded (reported)
    QString Letter;         // the sub-lesson's letter, empty without sub-lessons
    QString Title;          // "Tutoriums-Lektion 3a"
    QString Description;    // the text below the title
    bool ChangeTutVisible = false;
    bool StockJoined = false;  // entries new to the file joined the stock
    int32_t WindowCount = 0;   // entries in the window, all sub-lessons
};

// Composes the next lesson of the file's entries with the given sub-lesson mode
// (steps of the lesson window's activation), loading the record first (LoadTutorium,
// which clears the chart's tutor cards); saves the record each time the window
// moves on. The lesson gets the learning system (from systems) that the tutor
// system gives the sub-lesson's boxes, and its entries become the selection. The
// training options (userOpts) say whether new entries join the stock and whether
// learned entries fill a window the stock cannot fill.
TutUnitView ComposeTutUnit(TutCourse& course, Lesson& lesson, Selection& selection, const SysTables& systems,
                           const OptTable& userOpts, OpenVocFile& file, SysChartState& chart, int16_t mode);
// The description of the composed window (rows 1 .. UnitSize of the course's Pos),
// naming the lesson's tutor system.
QString TutUnitDescription(const TutCourse& course, const Lesson& lesson, int16_t mode, const QString& letter);
// "25 Vokabeln" with a no-break space; "1 Vokabel".
QString TutVocCountText(int32_t k);
