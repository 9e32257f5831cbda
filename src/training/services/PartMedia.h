#pragma once
// Media of the parts of a shown entry: which file of a part is played, whether
// the training options want a sound at once, later (through the media timer of
// the hidden holder window) or only on a click, and which training window shows
// pictures, videos and texts. The playing itself is PlayMed.
#include <QString>
#include <cstdint>

#include "media/PlayMed.h"

class QWidget;
struct EntryWork;
struct Lesson;
struct OpenVocFile;
struct OptTable;
struct PartBoxes;

// Media kinds of a part.
constexpr int16_t kMedSound = 0;
constexpr int16_t kMedPicture = 1;
constexpr int16_t kMedVideo = 2;
constexpr int16_t kMedText = 3;

// Plays the media of one part of a text slot of the entry work. kind: a media kind, or -1 to search
// (picture, text, video, then the sound as well); on return it holds the kind
// played last. parsed, when not null, holds the parser's layers (media box
// textSlot) to play instead of the composer's sets (work may then be null).
// side is the caller's side number (carried, not used for playing). owners,
// windowKind, soundMode, pictureMode and window are handed to PlayMed.
void PlayPartMed(const MediaOwners& owners, const EntryWork* work, int16_t textSlot, int16_t& kind, int16_t part,
                 const PartBoxes* parsed, int16_t side, int16_t windowKind, int16_t soundMode, int16_t pictureMode,
                 QWidget* window);

// Plays a part's media as the options of the current training situation ask: a
// sound at once, or later through frmTest.tmrMedia; pictures, videos and texts
// unless their option waits for a click. A delayed sound is read from the same
// work when it plays, so the work must outlive the request, and so must the three
// owners. The training type is the lesson's (lessonOpts), the play modes and the
// delay are the user's (userOpts), the media folders the file's.
void PlayMedByOpt(const OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                  const QString& userMediaRoot, const EntryWork& work, int16_t sideFlag, int16_t textSlot, int16_t kind,
                  int16_t part, int16_t side);
// The owners of playing media for a window of the lesson: the training type is the
// lesson's at the time of the call.
MediaOwners LessonMediaOwners(const OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                              const QString& userMediaRoot);

// The situation of automatic playing (0..11) for a training type and side flag.
int16_t AudioSituation(int16_t trainingType, int16_t sideFlag);
// The play mode of a situation's option value: 0 not automatically, 1 at once, 2 delayed.
int16_t AudioPlayMode(int16_t situation, int16_t optionValue);
// The name of the training window of a training type, and the window kind it
// hands to PlayMed (2 shows in the window by option, 1 always in the media window).
QString TrainingWindowName(int16_t trainingType);
int16_t TrainingWindowKind(int16_t trainingType);
// Names the entry work whose media the next delayed request plays, the options of
// the lesson whose training window must be shown for it, and the file, the user's
// options and the user's media folder it plays with (PlayMedByOpt names its own with
// every request it leaves on the timer); a request missing any of the four owners
// plays nothing.
void SetMediaRequestWork(const EntryWork* work, const OpenVocFile* file, const OptTable* lessonOpts,
                         const OptTable* userOpts, const QString* userMediaRoot);
// The request text of a delayed sound: the four numbers joined by "/", each with
// a leading blank when it is not negative (" 1/-1/ 3/ 1").
QString MediaRequestText(int16_t textSlot, int16_t kind, int16_t part, int16_t side);

// Plays the media of a newly shown side as the options ask: the first asked word
// line with media, else the first asked sentence, else the first part of the side
// with media. The asked lines are those of the lesson's text-box slot `slot`; the
// play modes are the user's (userOpts), the media folders the file's.
void AutoPlayMed(const OpenVocFile& file, const Lesson& lesson, const OptTable& userOpts, const QString& userMediaRoot,
                 const EntryWork& work, int16_t sideFlag, int32_t slot, int32_t textSlot);
// Plays the media of the first part of a section (0 words, 1 sentences, 2 any)
// whose learnable line number is position (any line in section 2). Returns 0 when
// it played, otherwise a number above the slot's run count.
int32_t AutoPlayPartMed(const OpenVocFile& file, const Lesson& lesson, const OptTable& userOpts,
                        const QString& userMediaRoot, const EntryWork& work, int16_t sideFlag, int32_t slot,
                        int32_t textSlot, int16_t section, int32_t position);
