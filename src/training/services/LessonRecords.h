#pragma once
// The records of the running lesson (training/services/Lesson.h holds the lesson
// itself): a row of the lesson list, a text-box slot of the training windows, a
// selected entry with its result, an item and a link of the matching window; and
// the empty records.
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
    int32_t SelRow = 0;                  // row of the entry in the lesson's Results
    int16_t Direction = 0;               // 0 side 1 asked, 1 side 2 asked, 2 random at each asking
    int16_t IsForms = 0;                 // 1 forms or gaps, 0 translation
    int16_t PartKind = 0;                // 1 the words part is asked, 2 the example sentences
    QString QuWordMask;                  // status strings: words part, asked side
    QString AnWordMask;                  // words part, answer side
    QString QuSentMask;                  // sentence part, asked side
    QString AnSentMask;                  // sentence part, answer side
    int32_t QuReadLen = 0;               // Superlearning: reading length of the question
    int32_t AnReadLen = 0;               // ... and of the solution
    int32_t GapStart = 0;                // exam: index before the entry's first gap record in the lesson's Gaps
    int16_t GapCount = 0;                // exam: number of the entry's gap records
    std::array<int16_t, 4> ShowSent{};   // elements 1, 2: sentence display of question and answer
    std::array<int32_t, 4> ScrollPos{};  // elements 1, 2: kept scroll positions
    int16_t FocusGap = 0;                // kept number of the gap that had the focus
};

// One text-box slot of the training windows.
struct TextBoxRec {
    int32_t ListPos = 0;   // row of the lesson list shown in the slot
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

extern const UnitEntry gEmptyEntry;
extern const TextBoxRec gEmptyTextBox;
extern const ResultRec gEmptyResult;
