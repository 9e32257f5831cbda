#pragma once
// Kept answers of an exam task. When the learner leaves a task its gaps are
// graded afresh from what stands in them, the task's lesson row keeps the share
// of answered gaps and their mean grade, and each gap keeps in its KeptText what
// the composer built for it and a revisit needs again: in the first gap whether
// the entry is answered in an answer field (with the part masks of both sides),
// then the texts of the gap's choice rows and of its accepted answers with their
// kind flags. The fields of a kept text each end with the character 0; a reader
// takes a text cut short or holding more fields than expected, restoring what it can.
#include <QString>
#include <cstdint>

struct ChoiceTables;
struct GapRec;
struct GapTable;
struct OptTable;
struct StyleTable;

// Share of the active gaps (Kind above 0) gaps base+1..base+count that have a
// result, and the mean of the results (101 as 0) over all active gaps, both in
// percent 0..100; 100 and 100 without active gaps.
struct KeptShare {
    int16_t box = 100;
    int32_t errSum = 100;
};
// Grades every active gap afresh (an empty gap keeps no result) and counts; the
// answers name the styles of styles, the grading reads the file's and the
// session's options.
KeptShare GradeKeptGaps(const StyleTable& styles, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                        ChoiceTables& choices, int32_t base, int32_t count);

// The kept text of a gap (its choice rows and accepted answers in the tables).
QString MakeKeptText(const ChoiceTables& choices, const GapRec& g, bool firstGap, bool partsRebuilt,
                     const QString& questionMask, const QString& answerMask);

// Reads a kept text back: the first gap empties both masks and sets the flag and
// the masks from its fields; choice rows and accepted answers are written back
// and their counts raised to the gap's last row. A field without its closing
// character 0 is not taken; fields beyond those expected are ignored. The texts
// name the styles of styles.
void ReadKeptText(const StyleTable& styles, ChoiceTables& choices, const GapRec& g, bool firstGap, bool& partsRebuilt,
                  QString& questionMask, QString& answerMask);
