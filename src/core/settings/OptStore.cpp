#include "core/settings/OptStore.h"

#include "core/settings/OptStoreDetail.h"

#include <algorithm>
#include <utility>

namespace {

using Table = std::array<std::array<int32_t, kOptTypes + 1>, kOptGroups + 1>;

// Options per group and type: Booleans, Integers, Longs, Singles, Strings.
// Groups 3 and 4 share one layout, and so do groups 5 and 10, so that a text
// of one group can be read into the other.
constexpr Table MakeCounts() {
    Table c{};
    const int32_t rows[kOptGroups + 1][kOptTypes] = {
        {0, 0, 0, 0, 0},       {17, 26, 19, 5, 83},  // 1 personal settings for the open vocabulary file
        {11, 20, 18, 6, 3},                          // 2 state of the running lesson
        {8, 11, 6, 0, 90},                           // 3 options of the open vocabulary file
        {8, 11, 6, 0, 90},                           // 4 the same for a second file read without opening it
        {15, 41, 0, 0, 1},                           // 5 general lesson setup
        {23, 12, 0, 0, 0},                           // 6 lesson setup of one training type and content
        {84, 187, 8, 10, 3},                         // 7 training options
        {180, 210, 8, 25, 58},                       // 8 window and program options
        {0, 0, 0, 0, 0},                             // 9 nothing
        {15, 41, 0, 0, 1},                           // 10 defaults of group 5
    };
    for (int g = 1; g <= kOptGroups; ++g)
        for (int t = 1; t <= kOptTypes; ++t) {
            c[g][t] = rows[g][t - 1];
            c[0][t] += rows[g][t - 1];  // row 0: the total of each type
        }
    return c;
}

constexpr Table MakeStarts(const Table& count) {
    Table s{};
    for (int t = 1; t <= kOptTypes; ++t)
        for (int g = 2; g <= kOptGroups; ++g) s[g][t] = s[g - 1][t] + count[g - 1][t];
    return s;
}

constexpr Table kCounts = MakeCounts();
static_assert(kCounts[0][optBool] == 361 && kCounts[0][optInt] == 559 && kCounts[0][optLong] == 65 &&
              kCounts[0][optSng] == 46 && kCounts[0][optStr] == 329);

}  // namespace

const Table gOptCount = kCounts;
const Table gOptStart = MakeStarts(kCounts);
const std::array<int, kOptGroups + 1> gOptSepFlag = {0, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2};

namespace {

constexpr uint32_t kEveryGroup = ((1u << (kOptGroups + 1)) - 1) & ~1u;

OptTable::ForeignKeyHandler gForeignKeyHandler = nullptr;

}  // namespace

OptTable::OptTable()
    : Bools(kCounts[0][optBool] + 1), Ints(kCounts[0][optInt] + 1), Longs(kCounts[0][optLong] + 1),
      Sngs(kCounts[0][optSng] + 1), Strs(kCounts[0][optStr] + 1), groups_(kEveryGroup) {}

OptTable::OptTable(std::initializer_list<int> groups) : OptTable() {
    groups_ = 0;
    for (const int g : groups)
        if (g >= 1 && g <= kOptGroups) groups_ |= 1u << g;
}

bool OptTable::Holds(int32_t key) const {
    const int32_t group = key / 10000;
    return group >= 1 && group <= kOptGroups && (groups_ & (1u << group)) != 0;
}

void OptTable::Clear() {
    const uint32_t groups = groups_;
    *this = OptTable();
    groups_ = groups;
}

OptTable::ForeignKeyHandler OptTable::SetForeignKeyHandler(ForeignKeyHandler handler) {
    return std::exchange(gForeignKeyHandler, handler);
}

void OptTable::CheckGroup(int group) const {
    if (group >= 1 && group <= kOptGroups) CheckOwner(group * 10000);
}

// Only keys of a valid group are checked: an invalid key is harmless anyway.
void OptTable::CheckOwner(int32_t key) const {
    const int32_t group = key / 10000;
    if (gForeignKeyHandler && group >= 1 && group <= kOptGroups && !Holds(key)) gForeignKeyHandler(key);
}

int32_t GetOptSlot(int32_t key, int type) {
    if (key < 0) return -1;
    const int32_t group = key / 10000;
    const int32_t typeDigit = (key / 1000) % 10;
    const int32_t index = key % 1000;
    if (group < 1 || group > kOptGroups) return -1;
    if (typeDigit < 1 || typeDigit > kOptTypes || typeDigit != type) return -1;
    if (index < 1 || index > gOptCount[group][typeDigit]) return -1;
    return gOptStart[group][typeDigit] + index;
}

namespace {

// One value of a table by key.
template <class T, class Column>
T Read(const Column& column, int32_t key, int type) {
    const int32_t slot = GetOptSlot(key, type);
    return slot < 0 ? T() : T(column[slot]);
}

template <class Column, class T>
void Write(Column& column, int32_t key, int type, const T& value) {
    const int32_t slot = GetOptSlot(key, type);
    if (slot >= 0) column[slot] = value;
}

}  // namespace

bool OptTable::Bool(int32_t key) const {
    CheckOwner(key);
    return Read<bool>(Bools, key, optBool);
}
int16_t OptTable::Int(int32_t key) const {
    CheckOwner(key);
    return Read<int16_t>(Ints, key, optInt);
}
int32_t OptTable::Long(int32_t key) const {
    CheckOwner(key);
    return Read<int32_t>(Longs, key, optLong);
}
float OptTable::Sng(int32_t key) const {
    CheckOwner(key);
    return Read<float>(Sngs, key, optSng);
}
QString OptTable::Str(int32_t key) const {
    CheckOwner(key);
    return Read<QString>(Strs, key, optStr);
}

void OptTable::SetBool(int32_t key, bool value) {
    CheckOwner(key);
    Write(Bools, key, optBool, value);
}
void OptTable::SetInt(int32_t key, int16_t value) {
    CheckOwner(key);
    Write(Ints, key, optInt, value);
}
void OptTable::SetLong(int32_t key, int32_t value) {
    CheckOwner(key);
    Write(Longs, key, optLong, value);
}
void OptTable::SetSng(int32_t key, float value) {
    CheckOwner(key);
    Write(Sngs, key, optSng, value);
}
void OptTable::SetStr(int32_t key, const QString& value) {
    CheckOwner(key);
    Write(Strs, key, optStr, value);
}

void GroupReset(OptTable& table, int group) {
    table.CheckGroup(group);
    if (group < 1 || group > kOptGroups) return;
    for (int type = 1; type <= kOptTypes; ++type) ResetOptTail(table, group, type, 1);
}

void ResetOptTail(OptTable& table, int group, int type, int32_t firstIndex) {
    if (group < 1 || group > kOptGroups || type < 1 || type > kOptTypes) return;
    const int32_t start = gOptStart[group][type];
    for (int32_t i = std::max<int32_t>(firstIndex, 1); i <= gOptCount[group][type]; ++i) {
        const int32_t slot = start + i;
        switch (type) {
            case optBool: table.Bools[slot] = false; break;
            case optInt: table.Ints[slot] = 0; break;
            case optLong: table.Longs[slot] = 0; break;
            case optSng: table.Sngs[slot] = 0.0f; break;
            default: table.Strs[slot].clear(); break;
        }
    }
}
