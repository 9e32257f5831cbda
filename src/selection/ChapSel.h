#pragma once
// Turning the chapters marked in the directory into the selection: the selection
// flags of the personal list and the selection list (then cut to the limit), or
// only the count of the entries they hold.
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

class DbValue;
struct ChapLevel;
struct ChapState;
struct ChapterDirectory;
struct OpenVocFile;
struct OptTable;
struct Selection;
struct DirRestriction;
struct VocWalkRow;
class VocList;

// With countOnly: sets sel.chapCount and changes neither flags nor list. Otherwise
// builds the full selection: flags, the list, its count and chapter text, the rows'
// InSelection, the saved states, then the limit. A failure on the way is reported,
// leaves flags, list and count as they were, and returns false.
bool ChapSelToVocSel(ChapterDirectory& dir, OpenVocFile& file, Selection& sel, bool countOnly, const ChapState& state);

// The marked leaves of the chapter selection (their chapter numbers per level in
// MatchList[level][k], k = 1..count), grouped by the parent in which an automatic
// level numbers its blocks: the leaves with the same chapters on the levels above
// it share one running number (in LeafCounter at the group's first leaf; at 0 when
// the automatic level is the first).
struct ChapLeafPlan {
    struct Group {
        int32_t first = 0;                                          // the group's first leaf
        std::unordered_map<int32_t, std::vector<int32_t>> byBlock;  // block number -> leaves
    };
    int32_t count = 0;
    std::vector<Group> groups;  // empty without an automatic level
    // When the levels above the automatic level (all levels, without one) are link
    // fields, an entry's chapters there are one number each: the groups, or the
    // leaves, are then found by the cell sum of those chapters.
    bool keyed = false;
    std::unordered_map<int64_t, size_t> groupOf;
    std::unordered_map<int64_t, int32_t> leafOf;
    void Build(const ChapterDirectory& dir, int32_t leaves);
};

// The chapter of an entry on a link level: its number when it names one of the
// level's chapters, else 0.
int32_t LinkChapterOf(const ChapLevel& level, const DbValue& value);

// Whether an alias chapter holds an entry: its alias occurs in the entry's text,
// without regard to case. The directory, its statistics and the selection share
// this one rule, so that a chapter selects the entries it counts.
bool AliasMatches(const QString& alias, const QString& text);

// The test of one entry of the walk against the marked leaves: true when the entry
// is a member. With restricted the rating and age bounds apply to its values in
// list. An entry matches a
// leaf when it belongs to the leaf's chapter on every level (the unnamed chapter 0
// holding the entries without a chapter there) and, on the automatic level, its
// place among the entries of its parent falls into the leaf's block.
bool ChapSelTestVoc(ChapterDirectory& dir, VocList& list, const VocWalkRow& entry, const DirRestriction& restriction,
                    bool restricted, const ChapLeafPlan& plan, int32_t today);

// Writes the open, marked and visible states of the rows into the file's options
// 15017 to 15019; nothing for the Tutorium's directory.
void SaveChapState(const ChapterDirectory& dir, OptTable& fileOpts);
