#pragma once
// Lesson settings storage: option group 5 (general lesson setup, one for all
// types), option group 6 (one training type and content), group 10 (defaults of
// group 5), the 41 setup texts and their four places (learner and file, file,
// learner, program).
#include "lesson/UnitForm.h"

struct OptTable;
struct Session;
struct UserRec;

// Option groups of the lesson setup.
constexpr int kOptGroupSetup = 5;
constexpr int kOptGroupTypeSetup = 6;
constexpr int kOptGroupSetupDefaults = 10;

// Places of the setup texts: option 15030 + k (learner and file), 35049 + k (the
// file, for every learner); the user record's LessonSetups; Training.dat.
constexpr int32_t Opt_UnitSetupUser0 = 15030;
constexpr int32_t Opt_LastTrainType = 12011;  // the learner's last type for this file
constexpr int32_t Opt_SelCount = 13015;       // entries of the last selection

// The number of the group-6 text of type t and content c.
inline int SetupTextNo(int t, int c) { return 2 * t - 1 + c; }

// The groups are read and written in lessonOpts, the lesson's option values; the
// setup texts of the file and of the learner for it come from fileOpts, the open
// file's.
// Controls -> group 6 -> SetupTexts(2t - 1 + c); group 5 from SetupTexts(0), the
// type's frame taken in, back into SetupTexts(0).
void FormToOpt(UnitForm& f, OptTable& lessonOpts);
// The content and the frame of the current type on page 4 -> group 5. Stops
// silently at a value that does not fit (the keys written before stay).
void TypeFormToOpt(UnitForm& f, OptTable& lessonOpts);
// SetupTexts(0) and the type's group-6 text -> controls. For a Tutorium lesson the
// learning system is tutLessonSys, the one the Tutorium proposes (the lesson's
// TutLessonSys). Returns true when the row of the learning-system list changed
// (the window then handles its click).
bool OptToForm(UnitForm& f, OptTable& lessonOpts, bool takeContent, int32_t tutLessonSys);

// Activation: the training type by precedence (12011, 32009, the user record's
// last type, the program default), limited to 1..9.
int16_t ActivationTrainType(const OptTable& fileOpts, const UserRec& user);
// Activation: each setup text from the first place that holds one (the learner's
// record the third).
void LoadSetupTexts(UnitForm& f, const OptTable& fileOpts, const UserRec& user);
// The defaults button "Zurücksetzen" for the current type: its two group-6 texts
// and its keys of group 5 from the file's defaults or the program's.
void RestoreTypeDefaults(UnitForm& f, OptTable& lessonOpts, const OptTable& fileOpts);
// The lesson start stores the started type and content in option 15030, 15030 + n,
// 12011 and the session's user record, and writes that record.
void StoreStartSettings(UnitForm& f, OptTable& lessonOpts, OptTable& fileOpts, Session& session);
