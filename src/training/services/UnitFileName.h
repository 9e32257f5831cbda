#pragma once
// The name of a new lesson file in the learner's Training folder.
#include <QString>

struct OpenVocFile;
struct OptTable;
struct UserRec;

// The full path of the file for the current lesson in the learner's Training
// folder: the identity of the open file and ".tut" for a Tutorium lesson (by the
// lesson's options, lessonOpts), else the
// identity, "_", the first free number of 001 to 999 and ".tru". "" when the open
// file's identity did not pass its check at opening or every number is taken, so
// that no existing file is ever named for a new lesson.
QString GetUnitFileName(const OpenVocFile& file, const UserRec& user, const OptTable& lessonOpts);
