#pragma once
// The records of the running lesson: the lesson list and its current entry, the
// query queue, the text-box slots of the training windows, the selected entries
// with their results, the exam's gap bookkeeping, the matching window's item and
// link tables, the box counts and the lesson file's path. Every table is allocated
// from index 0; row 0 is an empty record that no lesson uses, rows count from 1.
// Only one lesson runs at a time; the next lesson overwrites the tables.
#include "platform/db/DbRecordset.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// One row of the lesson list: one entry, part and direction to be asked.
struct UnitEntry {
    int32_t VocNr = 0;     // entry number (key "Nr") of the vocabulary file
    int16_t Box = 0;       // 0 stock, 1..n query boxes, n + 1 learned, negative: drawn, not judged
    int32_t ErrSum = 0;    // sum of the error percents of the judged parts
    int32_t AskCount = 0;  // parts judged so far
    int32_t TimeSum = 0;   // answer time in hundredths of a second
    int16_t ExamBox = 0;   // the four values above, saved when an exam is evaluated
    int32_t ExamErrSum = 0;
    int32_t ExamAskCount = 0;
    int32_t ExamTime = 0;
    int32_t SelRow = 0;                  // row of the entry in gResults
    int16_t Direction = 0;               // 0 side 1 asked, 1 side 2 asked, 2 random at each asking
    int16_t IsForms = 0;                 // 1 forms or gaps, 0 translation
    int16_t PartKind = 0;                // 1 the words part is asked, 2 the example sentences
    QString QuWordMask;                  // status strings: words part, asked side
    QString AnWordMask;                  // words part, answer side
    QString QuSentMask;                  // sentence part, asked side
    QString AnSentMask;                  // sentence part, answer side
    int32_t QuReadLen = 0;               // Superlearning: reading length of the question
    int32_t AnReadLen = 0;               // ... and of the solution
    int32_t GapStart = 0;                // exam: index before the entry's first gap record in gGaps
    int16_t GapCount = 0;                // exam: number of the entry's gap records
    std::array<int16_t, 4> ShowSent{};   // elements 1, 2: sentence display of question and answer
    std::array<int32_t, 4> ScrollPos{};  // elements 1, 2: kept scroll positions
    int16_t FocusGap = 0;                // kept number of the gap that had the focus
};

// One text-box slot of the training windows.
struct TextBoxRec {
    int32_t ListPos = 0;   // row of gUnitList shown in the slot
    QString Text;          // entry markup of the side shown
    int16_t Side = 0;      // 1 first language field, 2 second
    QString WordMask;      // status string of the words part
    QString SentMask;      // status string of the sentence part
    int16_t ShowSent = 0;  // -1 all sentences shown, 0 none yet, else up to that position
    int16_t PartKind = 0;  // copy of the row's PartKind
    int16_t IsForms = 0;   // copy of the row's IsForms
    QString PartMask;      // one character per line of the parsed side
    // Used only by the matching, puzzle and memory windows.
    QString WinText;
    int32_t WinLong = 0;
    int16_t WinInt = 0;
    std::array<QString, 3> WinTexts;
};

// One selected entry of the lesson and its result.
struct ResultRec {
    int32_t VocNr = 0;
    int16_t Box = 0;      // 0 not finished in this lesson, n + 1 finished
    int32_t ErrQuot = 0;  // error quotient
    int32_t AskCount = 0;
    int32_t Time = 0;         // hundredths of a second
    int16_t RowCount = 0;     // finished lesson rows of the entry
    int16_t LessonValue = 0;  // 0..100, -1 not finished
    int16_t TutBoxNew = 0;    // Tutorium box the entry would move to, 100 outside a Tutorium
};

// One item of the matching window; the matching window owns the meanings of the
// first fields, the lesson file carries them through unchanged.
struct ConItemRec {
    std::array<int16_t, 4> Ints{};
    std::array<int32_t, 2> Longs{};
    std::array<QString, 3> Texts;
    int16_t Processed = 0;  // processed state, 0..100
    int16_t Score = 0;      // score, 0..100
};

// One link of the matching window.
struct ConLinkRec {
    int32_t Long1 = 0;
    int16_t Int1 = 0;
    QString Text1;
    int32_t Long2 = 0;
    QString Text2;
    int32_t Long3 = 0;
};

constexpr int kTextBoxSlots = 41;   // slots 0..40
constexpr int kBoxCountBoxes = 18;  // boxes 0..17

extern std::vector<UnitEntry> gUnitList;  // rows 1..Opt_UnitCount
extern const UnitEntry gEmptyEntry;
extern UnitEntry gCurEntry;              // copy of the row being asked
extern std::vector<int32_t> gUnitQueue;  // slots 1..Opt_UnitQueueLen: rows of gUnitList or 0
extern std::array<TextBoxRec, kTextBoxSlots> gTextBoxes;
extern const TextBoxRec gEmptyTextBox;
extern std::vector<ResultRec> gResults;  // rows 1..gResultCount
extern int32_t gResultCount;
extern const ResultRec gEmptyResult;
// The exam keeps the gaps of every visited entry in its gap table (render/RunRec.h) one
// after the other: gGapUsed is the highest index in use; gFocusGap the gap with the
// input focus (0 none).
extern int32_t gGapUsed;
extern int16_t gFocusGap;
extern std::vector<ConItemRec> gConItems;
extern int32_t gConItemCount;
extern int32_t gConItemPos;
extern std::vector<ConLinkRec> gConLinks;
extern int32_t gConLinkCount;
// Full path of the running lesson's file; "" when there is none.
extern QString gUnitFile;
// Deletes the running lesson's save file gUnitFile when one is set.
void KillUnitFile();
// Box counts of the lesson: row 0 the lesson's learning system (gUnitSys[0]), row 1
// the tutor system; box 0 the stock, 1..n the query boxes, n + 1 the learned box.
extern std::array<std::array<int32_t, kBoxCountBoxes>, 2> gBoxCount;
extern std::array<std::array<int32_t, kBoxCountBoxes>, 2> gBoxCount2;

// The table recordset on table Voc (key index "Nr") through which the training
// windows seek the lesson's entries; open while the lesson runs.
extern DbRecordset gVocRs;
// A newly built lesson starts (not a resumed one).
extern bool gUnitNew;
extern bool gUnitResumed;
// Stamp of the last automatic save of the lesson.
extern int32_t gAutoSaveDay;
extern float gAutoSaveSeconds;
// The tester asked to skip the training ("Überspringen").
extern bool gSkipRequest;

// Grow a table to hold rows 0..n when its capacity is below n, keeping every row;
// new rows are empty records. They never shrink a table.
void GrowUnitList(int32_t n);
void GrowUnitQueue(int32_t n);
void GrowUnitVocs(int32_t n);
void GrowTaskTable(int32_t n);
void GrowLinkTable(int32_t n);
// The highest row the table holds.
int32_t UnitListCapacity();
int32_t UnitQueueCapacity();
int32_t ResultsCapacity();
