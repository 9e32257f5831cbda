#pragma once
// How the layers below reach the Tutorium: saving the record from the training
// windows, the window rows in a Tutorium lesson file, and the evaluation's preview
// and booking.
#include <cstdint>

class SeqReader;
class SeqWriter;
struct Lesson;
struct OpenVocFile;
struct SysChartState;
struct TutCourse;

// Sets the hooks by which the layers below reach the course (the Tutorium part of
// the lesson's file parts, the training windows' saver, the evaluation's preview
// and booking, the request for a new composition) on the given course, lesson,
// open file and chart, which they keep for as long as they are installed. The start
// calls it with the program's objects, and tests that need them with theirs.
void InstallTutoriumHooks(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart);

// The evaluation's OK for a Tutorium lesson: adds the lesson's points, books the
// lesson's results into the file's entries (repeat: only recounts the boxes) and
// saves the record.
void BookTutLesson(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart, bool repeat);

// The window rows of the position table in a Tutorium lesson file: UnitSize, then
// per row the entry number and the box.
void SaveTutPos(TutCourse& course, SeqWriter& out);
// Reads them back; a damaged part (a count outside 5 .. 250, an entry number not
// of the file, a box outside 0 .. 17) raises a run-time error, so that the lesson
// is refused and the table stays as it was.
bool LoadTutPos(TutCourse& course, OpenVocFile& file, SeqReader& in, int32_t maxCount);
