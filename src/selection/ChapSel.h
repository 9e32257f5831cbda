#pragma once
// Turning the chapters marked in the directory into the selection: the selection
// flags of the personal list and the selection list gSelList (then cut to the
// limit), or only the count of the entries they hold.
#include <QString>
#include <cstdint>
#include <vector>

class DbValue;
struct ChapState;
struct DirRestriction;
struct VocWalkRow;

// The number of entries counted by the last run of frmFilter.ChapSelToVocSel.
extern int32_t gChapSelCount;
// The names of the chosen chapters, shown by the main window's status line.
extern QString gSelChapText;

// With countOnly: sets gChapSelCount and changes neither flags nor list. Otherwise
// builds the full selection: flags, gSelList and gSelCount, gSelChapText, the rows'
// InSelection, the saved states, then the limit. A failure on the way is reported,
// leaves flags, list and count as they were, and returns false.
bool ChapSelToVocSel(bool countOnly, const ChapState& state);

// The test of one entry of the walk against the K marked leaves (their chapter
// numbers per level in MatchList[level][k], their block counters in LeafCounter):
// true when the entry is a member. With restricted the rating and age bounds apply.
bool ChapSelTestVoc(const VocWalkRow& entry, const DirRestriction& restriction, bool restricted, int32_t leaves,
                    int32_t today);

// Writes the open, marked and visible states of the rows into options 15017 to
// 15019; nothing for the Tutorium's directory.
void SaveChapState();
