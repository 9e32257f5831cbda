#pragma once
// Booking a finished Tutorium lesson: every entry of the window that was trained
// gets a new box of the tutor system and a position beyond the window, from which
// it comes back in a later lesson. The preview only works out the boxes.
#include <cstdint>
#include <vector>

struct Lesson;
struct OpenVocFile;
struct SysChartState;
struct TutCourse;

// Books the lesson's results (lesson.Results, by its learning and tutor systems)
// into the states of the file's entries, then recounts the boxes (CountTutBoxes).
// judge: each entry moves by its result (Results); otherwise every entry moves by
// move (+1 right, -1 wrong, 0 stays). preview: only the box after booking of each
// result (TutBoxNew; 100 for a result not booked) is filled in; nothing else changes.
void MakeTutUnit(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart, bool judge, int16_t move,
                 bool preview);
// Gives entry nr its state in box box of the lesson's tutor system; pos: the
// wanted row (relative to BasePos) on entry, the row taken on return. Never a row
// of the window; a row taken is marked TUT_RESERVED.
void PlaceTutEntry(TutCourse& course, const Lesson& lesson, OpenVocFile& file, int32_t nr, int32_t& pos, int32_t box);
// The comparison network that orders the booked results, lowest value first;
// order holds indices (1-based places) into values.
void SortTutResults(std::vector<int32_t>& order, const std::vector<int32_t>& values);
