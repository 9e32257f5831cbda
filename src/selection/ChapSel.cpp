#include "selection/ChapterDirectory.h"
#include "selection/ChapSel.h"

#include "core/settings/OptTable.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "selection/ChapDir.h"
#include "selection/ChapLevels.h"
#include "selection/ChapState.h"
#include "selection/SelLimit.h"
#include "selection/VocWalk.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

bool IsLeafRow(const ChapterDirectory& dir, int32_t r) {
    const int16_t next = r < dir.Count ? dir.Rows[size_t(r) + 1].Depth : 0;
    return next <= dir.Rows[size_t(r)].Depth;
}

// Exactly the marked rows and the rows on their paths above them.
void SetInSelection(ChapterDirectory& dir) {
    int t = -1;
    for (int32_t r = dir.Count; r >= 1; --r) {
        ChapDirRow& row = dir.Rows[size_t(r)];
        if (row.Marked) {
            row.InSelection = true;
            if (row.Depth >= t) t = row.Depth - 1;
        } else if (row.Depth > t) {
            row.InSelection = false;
        } else {
            row.InSelection = true;
            t = row.Depth - 1;
        }
    }
}

QString ChosenChaptersText(const ChapterDirectory& dir) {
    QString text;
    int previous = -1;
    for (int32_t r = 1; r <= dir.Count; ++r) {
        const ChapDirRow& row = dir.Rows[size_t(r)];
        if (!row.InSelection) continue;
        if (previous >= 0) text += row.Depth < previous ? "; " : row.Depth == previous ? ", " : ": ";
        if (text.size() > 100) return text + " ...";
        text += row.Text;
        previous = row.Depth;
        if (row.Marked)
            while (r < dir.Count && dir.Rows[size_t(r) + 1].Depth > row.Depth) ++r;
    }
    return text;
}

// The marked leaf rows into the leaf table; their number.
int32_t CollectLeaves(ChapterDirectory& dir) {
    int32_t k = 0;
    for (int32_t r = 1; r <= dir.Count; ++r) {
        const ChapDirRow& row = dir.Rows[size_t(r)];
        if (!row.Marked || !IsLeafRow(dir, r)) continue;
        ++k;
        if (int64_t(dir.MatchList[1].size()) < k + 1) EnsureMatchCapacity(dir, int64_t(dir.MatchList[1].size()) + 10);
        for (int i = 1; i <= 3; ++i) dir.MatchList[size_t(i)][size_t(k)] = row.ChapterNo[size_t(i - 1)];
        dir.LeafCounter[size_t(k)] = 0;
    }
    if (dir.LeafCounter.empty()) EnsureMatchCapacity(dir, 1);
    dir.LeafCounter[0] = 0;
    return k;
}

// True when the entry with that field value belongs to chapter c (1..count) of a
// field level, by the rules of the selection.
bool InChapter(const ChapLevel& l, int32_t c, const DbValue& value) {
    switch (l.Kind) {
        case kKindLink: return NullToLong(value) == c;
        case kKindNumber: {
            const float x = NullToSng(value);
            return l.LowNum[size_t(c)] <= x && x <= l.HighNum[size_t(c)];
        }
        case kKindRange: {
            const QString s = NullToStr(value);
            return CompareCodes(l.LowText[size_t(c)], s) <= 0 && CompareCodes(s, l.HighText[size_t(c)]) <= 0;
        }
        case kKindKeyword: return AliasMatches(l.LowText[size_t(c)], NullToStr(value));
        default: return false;
    }
}

int32_t BlockOf(const ChapterDirectory& dir, int32_t counter, int level) {
    return (counter - 1) / dir.Levels[size_t(level)].BlockSize + 1;
}

// True when the entry belongs to chapter c of field level i (c = 0: the unnamed
// chapter, which holds exactly the entries the directory counted there).
bool LevelMatch(const ChapterDirectory& dir, const VocWalkRow& entry, int i, int32_t c) {
    const ChapLevel& l = dir.Levels[size_t(i)];
    const DbValue& value = entry.Values[size_t(i - 1)];
    if (c >= 1) return c <= l.ChapterCount && InChapter(l, c, value);
    return InUnnamedChapter(l, value);
}

bool LevelsMatch(const ChapterDirectory& dir, const VocWalkRow& entry, int32_t leaf, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (!LevelMatch(dir, entry, i, dir.MatchList[size_t(i)][size_t(leaf)])) return false;
    return true;
}

}  // namespace

bool AliasMatches(const QString& alias, const QString& text) {
    return !alias.isEmpty() && text.contains(alias, Qt::CaseInsensitive);
}

namespace {

// True when every level from 1 to last (except the automatic one) is a link level.
bool LinkLevelsUpTo(const ChapterDirectory& dir, int last) {
    for (int i = 1; i <= last; ++i)
        if (i != dir.AutoLevel && dir.Levels[size_t(i)].Kind != kKindLink) return false;
    return true;
}

// The cell sum of a leaf's chapters on levels 1..last (the automatic one left out).
int64_t LeafKey(const ChapterDirectory& dir, int32_t leaf, int last) {
    int64_t key = 0;
    for (int i = 1; i <= last; ++i)
        if (i != dir.AutoLevel) key += int64_t(dir.MatchList[size_t(i)][size_t(leaf)]) * dir.Levels[size_t(i)].Stride;
    return key;
}

// The same sum of an entry's chapters on link levels 1..last.
int64_t EntryKey(const ChapterDirectory& dir, const VocWalkRow& entry, int last) {
    int64_t key = 0;
    for (int i = 1; i <= last; ++i)
        if (i != dir.AutoLevel)
            key += int64_t(LinkChapterOf(dir.Levels[size_t(i)], entry.Values[size_t(i - 1)])) *
                   dir.Levels[size_t(i)].Stride;
    return key;
}

}  // namespace

void ChapLeafPlan::Build(const ChapterDirectory& dir, int32_t leaves) {
    count = leaves;
    groups.clear();
    groupOf.clear();
    leafOf.clear();
    const int a = dir.AutoLevel;
    keyed = LinkLevelsUpTo(dir, a == 0 ? dir.LevelCount : a - 1);
    if (a == 0) {
        if (keyed)
            for (int32_t k = leaves; k >= 1; --k) leafOf[LeafKey(dir, k, dir.LevelCount)] = k;
        return;
    }
    // Leaves with the same chapters above the automatic level share their parent,
    // and with it the running number that gives the entries' blocks.
    std::map<std::array<int32_t, 3>, size_t> byParent;
    for (int32_t k = 1; k <= leaves; ++k) {
        std::array<int32_t, 3> parent{};
        for (int i = 1; i < a; ++i) parent[size_t(i - 1)] = dir.MatchList[size_t(i)][size_t(k)];
        auto [it, added] = byParent.emplace(parent, groups.size());
        if (added) {
            groups.push_back({k, {}});
            if (keyed) groupOf[LeafKey(dir, k, a - 1)] = it->second;
        }
        groups[it->second].byBlock[dir.MatchList[size_t(a)][size_t(k)]].push_back(k);
    }
}

namespace {

// The entry's place in the parent of group g: true when its block holds a leaf
// whose levels below the automatic level the entry matches.
bool PlaceInGroup(ChapterDirectory& dir, const VocWalkRow& entry, const ChapLeafPlan::Group& g, bool member) {
    const int a = dir.AutoLevel;
    const int32_t placed = ++dir.LeafCounter[a == 1 ? 0 : size_t(g.first)];
    if (member) return true;
    const auto it = g.byBlock.find(BlockOf(dir, placed, a));
    if (it == g.byBlock.end()) return false;
    for (const int32_t k : it->second)
        if (LevelsMatch(dir, entry, k, a + 1, dir.LevelCount)) return true;
    return false;
}

}  // namespace

bool ChapSelTestVoc(ChapterDirectory& dir, VocList& list, const VocWalkRow& entry, const DirRestriction& r,
                    bool restricted, const ChapLeafPlan& plan, int32_t today) {
    const int32_t nr = entry.Nr;
    if (restricted) {
        const int32_t v = list.Value(nr);
        const int32_t day = int32_t(std::floor(double(list.LastLearn(nr)) / 8640.0));
        const int32_t age = int32_t(std::clamp(int64_t(today) - day, int64_t(0), int64_t(9999)));
        if (v < r.ValFrom || v > r.ValTo || age < r.AgeFrom || (age > r.AgeTo && r.AgeTo != 9999)) return false;
    }
    if (dir.LevelCount == 0) return true;
    const int a = dir.AutoLevel;
    if (a == 0) {
        if (plan.keyed) return plan.leafOf.count(EntryKey(dir, entry, dir.LevelCount)) > 0;
        for (int32_t k = 1; k <= plan.count; ++k)
            if (LevelsMatch(dir, entry, k, 1, dir.LevelCount)) return true;
        return false;
    }
    if (plan.keyed) {
        const auto it = plan.groupOf.find(EntryKey(dir, entry, a - 1));
        return it != plan.groupOf.end() && PlaceInGroup(dir, entry, plan.groups[it->second], false);
    }
    // Every parent the entry lies in counts it, also when it is already a member,
    // so that its later entries get the same blocks as in the directory.
    bool member = false;
    for (const ChapLeafPlan::Group& g : plan.groups)
        if (LevelsMatch(dir, entry, g.first, 1, a - 1)) member = PlaceInGroup(dir, entry, g, member);
    return member;
}

void SaveChapState(const ChapterDirectory& dir, OptTable& fileOpts) {
    if (dir.TutMode) return;
    QString open, marked, visible;
    for (int32_t r = 1; r <= dir.Count; ++r) {
        const ChapDirRow& row = dir.Rows[size_t(r)];
        open += row.Open ? QLatin1Char('1') : QLatin1Char('0');
        marked += row.Marked ? QLatin1Char('1') : QLatin1Char('0');
        visible += row.Visible ? QLatin1Char('1') : QLatin1Char('0');
    }
    fileOpts.SetStr(Opt_FiChapState1, open);
    fileOpts.SetStr(Opt_FiChapState2, marked);
    fileOpts.SetStr(Opt_FiChapState3, visible);
}

bool ChapSelToVocSel(ChapterDirectory& dir, OpenVocFile& file, Selection& sel, bool countOnly, const ChapState& state) {
    if (countOnly) {
        bool linksOnly = true;
        for (int i = 1; i <= dir.LevelCount; ++i) {
            const int16_t kind = dir.Levels[size_t(i)].Kind;
            linksOnly = linksOnly && (kind == kKindLink || kind == kKindAutoBlocks);
        }
        if (linksOnly) {
            int64_t sum = 0;
            for (int32_t r = 1; r <= dir.Count; ++r)
                if (dir.Rows[size_t(r)].Marked && IsLeafRow(dir, r)) sum += dir.Rows[size_t(r)].EntryCount;
            sel.chapCount = int32_t(std::min<int64_t>(sum, INT32_MAX));
            return true;
        }
    }
    std::vector<int32_t> members;
    QString chosenText;
    try {
        if (!countOnly) {
            LoadMaxVocNr(file);
            SetInSelection(dir);
            chosenText = ChosenChaptersText(dir);
        }
        const int32_t leaves = CollectLeaves(dir);
        if (leaves == 1 && countOnly) {
            for (int32_t r = 1; r <= dir.Count; ++r)
                if (dir.Rows[size_t(r)].Marked && IsLeafRow(dir, r)) sel.chapCount = dir.Rows[size_t(r)].EntryCount;
            return true;
        }
        if (leaves > 0) {
            const DirRestriction restriction = ReadDirRestriction(state);
            const bool restricted = restriction.ValFrom > 0 || restriction.ValTo < 100 || restriction.AgeFrom > 0 ||
                                    restriction.AgeTo < 9999;
            std::array<QString, 3> fields;
            for (int i = 1; i <= dir.LevelCount; ++i) fields[size_t(i - 1)] = dir.Levels[size_t(i)].ValueField;
            const int32_t today = int32_t(TodayDayNumber());
            ChapLeafPlan plan;
            plan.Build(dir, leaves);
            WalkVocEntries(file.Db, file.Opts(), fields, [&](const VocWalkRow& row) {
                if (ChapSelTestVoc(dir, file.List, row, restriction, restricted, plan, today))
                    members.push_back(row.Nr);
            });
        }
    } catch (const RunTimeError& e) {
        // Flags and list keep the previous selection.
        ReportError(countOnly ? 2 : 1, e.number(), QStringLiteral("frmFilter.ChapSelToVocSel"), QString());
        if (countOnly) sel.chapCount = 0;
        return false;
    } catch (const std::exception&) {
        ReportError(countOnly ? 2 : 1, errOutOfMemory, QStringLiteral("frmFilter.ChapSelToVocSel"), QString());
        if (countOnly) sel.chapCount = 0;
        return false;
    }
    sel.chapCount = int32_t(members.size());
    if (countOnly) return true;

    // The walk is complete: now the flags and the list change, together.
    SaveChapState(dir, file.Opts());
    sel.chapText = chosenText;
    sel.list.Recreate(file.MaxVocNr + 10);
    VocList& flags = file.List;
    for (int32_t n = 1, last = flags.Size(); n <= last; ++n) flags.SetSel(n, 0);
    sel.count = 0;
    for (const int32_t nr : members) {
        flags.SetSel(nr, 1);
        if (sel.count + 1 > sel.list.Capacity()) sel.list.Grow(sel.count + 11);
        sel.list[++sel.count] = nr;
    }
    if (!members.empty()) ApplyLimit(file, sel, state);
    return true;
}
