#pragma once
// The limit that cuts every new selection ("Die ersten ...", "Per Zufall ...",
// "Alle mit Lesezeichen", ...), the compare-exchange network that sorts the
// selection list for it, and the normal form of the limit number box.
#include <QString>
#include <cstdint>

struct ChapState;
struct OpenVocFile;
class VocList;
class SelList;
struct Selection;

// Rows of the limit list cboLimitCrit.
enum LimitRow : int16_t {
    kLimitAll = 0,
    kLimitFirst = 2,
    kLimitLast = 3,
    kLimitRandom = 4,
    kLimitWorst = 6,
    kLimitBest = 7,
    kLimitOldest = 9,
    kLimitFreshest = 10,
    kLimitBookmarked = 12,
    kLimitNotBookmarked = 13,
};
// The items of cboLimitCrit, separated by "#", the separators filled in.
QString LimitListText();

// Cuts the selection list (1..count) and the flags of the file's personal list by the
// window's limit row and number.
// When the limit takes effect the list ends ascending by entry number and the flags
// are set exactly for its entries.
void ApplyLimit(OpenVocFile& file, Selection& sel, const ChapState& state);

// Sorts list(1..n) with the compare-exchange network by the key of a limit row
// (2 entry number ascending, 3 descending, 6 value ascending, 7 descending, 9
// last-learn ascending, 10 descending; values and last-learn times from personal).
// Not stable.
void SortSelNetwork(VocList& personal, SelList& list, int32_t n, int16_t limitRow);

// The number box's text on leaving it: the absolute value of the whole part of its
// leading number, rounded ("-3.7" gives "4", "12abc" "12", "abc" "0"); empty when
// the number is too large.
QString LimitTextValidate(const QString& text);
