#pragma once
// The rules of the training options dialog that need no window: the numeric
// fields' ranges and steps, the value forms between fields and option keys, the
// multiple-choice layout, the position lists of the layout tab with their
// conflict correction, and the exclusion lists of the music titles.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class BackgroundMusic;
struct OptTable;

// One numeric field of the dialog: the range of its step keys, its small and
// large step, the range that leaving the field allows, and the value used when
// its number does not fit a Single.
struct OptFieldRule {
    const char* name;
    float keyMin, keyMax, smallStep, largeStep, leaveMin, leaveMax, fallback;
};
// The plain numeric fields (not the font sizes and not the error-rate goal).
const std::vector<OptFieldRule>& OptFieldRules();
// The rule of a plain field by its control name, nullptr for none.
const OptFieldRule* FindOptFieldRule(const QString& name);

// The fallback sizes of the standard and the largest font-size fields.
constexpr float kExpMinFallback = 8;
constexpr float kExpMaxFallback = 18;
// Leaving a font-size field: the listed size at or below the text's number, with
// its leading blank (" 12" for "13", " 80" for "100").
QString SnapFontSizeText(const QString& text, float fallback);
// The spin buttons of a font-size field: the next listed size up or down, with
// its leading blank; the ends of the list stay.
QString StepFontSizeText(const QString& text, bool up, float fallback);
// Leaving the error-rate goal: 10 to 90 followed by "%" (" 40%"); a number that
// does not fit a Single gives the stored goal.
QString SysChangeGoalText(const QString& text, int16_t storedGoal);

// The number-to-text form of the option fields: a blank before a non-negative
// number, no 0 before the point (" .3").
QString OptNumText(float value);
// A field's text as an Integer option: leading number rounded, halves to even; a
// number that does not fit gives the fallback.
int16_t OptTextToInt(const QString& text, int16_t fallback);
// A field's text as a Single option; a number that does not fit gives the fallback.
float OptTextToSng(const QString& text, float fallback);
// The smooth-scroll field shows hundredths, the option holds seconds.
QString SlowScrollToText(float seconds);
float SlowScrollFromText(const QString& text);

// The unit caption beside the auto-save, break-length and break-pause fields.
QString UnitCaptionFor(const QString& field, const QString& text);

// The multiple-choice layout (the user's options 72020 with 71004, 73007, 73008):
// the list index to show, rebuilt from the derived keys when the stored index is
// negative.
int16_t MCLayoutIndexToShow(OptTable& userOpts);
// Stores the chosen index and the derived key it decides; -1 changes nothing
// beyond 72020.
void MCLayoutToStore(OptTable& userOpts, int16_t index);

// The items of the input-field positions for a question-answer position; an
// empty list for none selected (the list then stays as it is).
QStringList PosRTFItems(int posQA);
// The items of the card-box and statistics positions for the button block's
// position (-1 none) and the card-box index b.
QStringList PosBoxItems(int posControl);
QStringList PosStatItems(int posControl, int boxIndex);
// Conflict correction after the user picked a position: c = box + 10 * stat.
// Returns the index the other combo box gets, or -1 when nothing changes.
int PosConflictFix(bool pickedBox, int boxIndex, int statIndex);

// One title of a music list as the dialog shows it: its text and its mark.
struct MusicListItem {
    QString text;
    bool marked;
};
// Takes the marks of one music list (personal: the user's folder) into the
// selected flags of the music's tracks and returns the exclusion key's text
// ("*a.mid*b.mid*").
QString TakeMusicMarks(BackgroundMusic& music, const std::vector<MusicListItem>& items, bool personal);
