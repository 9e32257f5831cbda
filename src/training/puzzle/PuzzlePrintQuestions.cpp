#include "training/puzzle/PuzzlePrintQuestions.h"
#include "vocdb/EntryMarkup.h"

#include "training/puzzle/PuzzleState.h"
#include "render/draw/ShownOrder.h"

#include <algorithm>

CrossClueLists GroupCrossClues(const PuzzleState& s, const std::vector<NumberCell>& numbers) {
    CrossClueLists out;
    for (int i = s.Unplaced + 1; i <= s.WordCount(); ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        const int cx = w.StartX - w.StepX, cy = w.StartY - w.StepY;
        const auto at =
            std::find_if(numbers.begin(), numbers.end(), [&](const NumberCell& c) { return c.X == cx && c.Y == cy; });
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

std::vector<int32_t> ListSearchClues(const StyleTable& styles, const PuzzleState& s, int searchText) {
    std::vector<int32_t> listed;
    std::vector<EntryLine> lines;
    std::vector<QString> texts;
    for (int i = s.Unplaced + 1; i <= s.WordCount(); ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        const bool unmarked = w.MarkX == 0 || w.MarkY == 0;
        const bool wrong = w.MarkX != w.StartX || w.MarkY != w.StartY || w.MarkStepX != w.StepX ||
                           w.MarkStepY != w.StepY || w.MarkLength != w.Length;
        if (searchText == 0 || (searchText == 1 && unmarked) || (searchText == 2 && wrong)) {
            listed.push_back(i);
            lines.push_back(MakeEntryLine(styles, w.ListText, w.ListStyles, w.ListCharsets, FontSpec()));
            texts.push_back(w.ListText);
        }
    }
    std::vector<int32_t> out;
    for (size_t k : ReadingOrder(lines, texts)) out.push_back(listed[k]);
    return out;
}

QuestionFlow::QuestionFlow(const QuestionArea& area) : a_(area) {
    a_.Cols = std::clamp(a_.Cols, 1, 4);
    y_ = a_.Top;
}

int32_t QuestionFlow::ColumnWidth() const {
    return std::max<int32_t>(1, (a_.Right - a_.Left - (a_.Cols - 1) * a_.ColGap) / a_.Cols);
}

int32_t QuestionFlow::ColumnLeft(int col) const { return a_.Left + col * (ColumnWidth() + a_.ColGap); }

void QuestionFlow::NextColumn() {
    if (++col_ >= a_.Cols) {
        col_ = 0;
        ++page_;
    }
    y_ = a_.Top;
    empty_ = true;
}

QuestionSpot QuestionFlow::Place(int32_t height, int32_t keep) {
    if (!empty_ && y_ + height + keep > a_.Bottom) NextColumn();
    QuestionSpot spot{page_, col_, ColumnLeft(col_), y_};
    y_ += height + a_.RowDist;
    empty_ = false;
    return spot;
}

QString PuzzlePrintableClue(const QString& markup) {
    QString out;
    qsizetype pos = 0;
    for (qsizetype b = MarkupFind(markup, MarkupTag::Med); b >= 0; b = MarkupFind(markup, MarkupTag::Med, pos)) {
        out += QStringView(markup).mid(pos, b - pos);
        const qsizetype e = MarkupFind(markup, MarkupTag::MedEnd, b + MarkupTag::Med.size());
        // An unclosed block takes the rest of the text.
        if (e < 0) return out;
        pos = e + MarkupTag::MedEnd.size();
    }
    out += QStringView(markup).mid(pos);
    return out;
}
