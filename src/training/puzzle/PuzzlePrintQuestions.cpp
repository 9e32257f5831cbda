#include "training/puzzle/PuzzlePrintQuestions.h"

#include "training/puzzle/PuzzleState.h"

#include <algorithm>

CrossClueLists GroupCrossClues(const PuzzleState& s, const std::vector<NumberCell>& numbers) {
    CrossClueLists out;
    for (int i = gPuzzleUnplaced + 1; i <= s.WordCount(); ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        const int cx = w.StartX - w.StepX, cy = w.StartY - w.StepY;
        const auto at = std::find_if(numbers.begin(), numbers.end(),
                                     [&](const NumberCell& c) { return c.X == cx && c.Y == cy; });
        if (at == numbers.end()) continue;
        const int16_t number = int16_t(at - numbers.begin() + 1);
        const int d = DirectionOfStep(w.StepX, w.StepY);
        auto& nums = out.Number[size_t(d)];
        const auto pos = std::upper_bound(nums.begin(), nums.end(), number) - nums.begin();
        nums.insert(nums.begin() + pos, number);
        out.Word[size_t(d)].insert(out.Word[size_t(d)].begin() + pos, i);
    }
    return out;
}

std::vector<int32_t> ListSearchClues(const PuzzleState& s, int searchText) {
    std::vector<int32_t> out;
    std::vector<QString> keys;
    for (int i = gPuzzleUnplaced + 1; i <= s.WordCount(); ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        const bool unmarked = w.MarkX == 0 || w.MarkY == 0;
        const bool wrong = w.MarkX != w.StartX || w.MarkY != w.StartY || w.MarkStepX != w.StepX ||
                           w.MarkStepY != w.StepY || w.MarkLength != w.Length;
        const bool listed = searchText == 0 || (searchText == 1 && unmarked) || (searchText == 2 && wrong);
        if (!listed) continue;
        const QString key = w.ListText.toLower();
        // After the entries with an equal text: ascending by code.
        const auto pos = std::upper_bound(keys.begin(), keys.end(), key) - keys.begin();
        keys.insert(keys.begin() + pos, key);
        out.insert(out.begin() + pos, i);
    }
    return out;
}
