#pragma once
// The end of a Tutorium, worked out apart from its window: the verdict, the points
// and the counts of asked and learned entries, and the marks that end the course.
#include <QString>
#include <cstdint>

struct Lesson;
struct OpenVocFile;
struct TutRec;

struct TutEndView {
    QString Finished;  // the verdict
    QString Points;    // the sentence on the points
    QString Asked;     // entries the tutor asked, with thousands separators and a blank
    QString Learned;   // of them, entries through the whole course
};

// From the record (Progress, Points) and the states of the file's entries, by the
// boxes of the lesson's tutor system.
TutEndView CalcTutEnd(const TutRec& t, const Lesson& lesson, OpenVocFile& file);
// Ends the course of the open file: no running Tutorium, no plan, the personal
// settings saved. Each step runs even when the one before failed; a failure is
// reported as "frmTutEnd.cmdOK_Click".
void EndTutorium(OpenVocFile& file);
