#pragma once
// The option store: nearly every setting of the program and the state of the
// running lesson, in typed tables addressed by a five-digit key
// group*10000 + type*1000 + index.
//   types: 1 Boolean, 2 Integer (16-bit), 3 Long (32-bit), 4 Single, 5 String
//   groups: 1 to 10, each with a fixed count per type (see OptStore.cpp)
// The values live in the OptTable of the groups' owner (the session, the open
// file, the lesson); the group operations work on the table they are given. A
// table is sized once and never grows. Invalid keys are harmless: setters ignore
// them and getters give False, 0, 0, 0 or "".
#include "core/settings/OptTable.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Types (the thousands digit of a key).
enum OptType : int {
    optBool = 1,
    optInt = 2,
    optLong = 3,
    optSng = 4,
    optStr = 5,
};

constexpr int kOptGroups = 10;  // groups 1 to 10
constexpr int kOptTypes = 5;    // types 1 to 5

// The count table: gOptCount[group][type] for groups 1..10 and types 1..5; row 0
// holds the total of each type. Index 0 of the type dimension is unused.
extern const std::array<std::array<int32_t, kOptTypes + 1>, kOptGroups + 1> gOptCount;
// Start offset of each (group, type) block; the slot of a key is
// gOptStart[group][type] + index, so slots run from 1 to the type's total.
extern const std::array<std::array<int32_t, kOptTypes + 1>, kOptGroups + 1> gOptStart;
// Separator flag per group (1 or 2): Chr(flag) separates the fields of the
// group's text form. Index 0 is unused.
extern const std::array<int, kOptGroups + 1> gOptSepFlag;

// The slot of a key for the given type, or -1 when the key is not valid for it.
int32_t GetOptSlot(int32_t key, int type);

// Group operations on the given table; each does nothing for a group outside 1 to 10.
// Sets every option of the group to False, 0, 0, 0, "".
void GroupReset(OptTable& table, int group);
// The group's text form (fields separated by the group's separator character),
// headed by the format number kFileFormat.
QString GroupToStr(const OptTable& table, int group);
// Reads a text form into the group; never fails (bad numbers read as 0, a value
// out of range ends the reading with what was read kept).
void StrToGroup(OptTable& table, int group, const QString& text);
// Writes the group as a settings file (header 20000, 20033); a failure ends the
// save silently and leaves a former file in place. Missing folders of the path
// are created first. Paths may be stored ("\") or file-system paths.
void GroupSave(const OptTable& table, int group, const QString& path);
// Reads a settings file written by GroupSave (also of older versions) into the group
// from its defaults (False, 0, ""), which values the file lacks keep; a failure is
// reported as "modMain.GroupLoad" with the path as detail and leaves the defaults.
// A group 1 file older than 20030 gets the Tutorium's tutor system converted.
void GroupLoad(OptTable& table, int group, const QString& path);
