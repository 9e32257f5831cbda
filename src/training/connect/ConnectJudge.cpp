#include "training/connect/ConnectJudge.h"

#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "render/RunRec.h"
#include "render/composer/GrowGapTable.h"
#include "training/connect/ConnectRounds.h"
#include "training/query/QueryQueue.h"
#include "training/query/QueryTiming.h"
#include "training/services/LearnClock.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"

#include <algorithm>
#include <cmath>

namespace {

bool Exam(const Lesson& lesson) { return lesson.Opts().Int(Opt_UnitMode) == 1; }
int16_t Type(const Lesson& lesson) { return lesson.Opts().Int(Opt_TrainingType); }

ConItemRec* ItemPtr(Lesson& lesson, int32_t i) {
    return i >= 1 && i <= lesson.ConItemCount && i < int32_t(lesson.ConItems.size()) ? &lesson.ConItems[size_t(i)]
                                                                                     : nullptr;
}

bool IsLinked(const ConItemRec& c) {
    const int32_t s = c.Longs[kConState];
    return s == kConRight1 || s == kConWrongLinked || s == kConTold;
}

void AddLink(Lesson& lesson, int16_t screen, int32_t left, int32_t right, bool ok) {
    GrowLinkTable(lesson, lesson.ConLinkCount + 1);
    ConLinkRec& l = lesson.ConLinks[size_t(++lesson.ConLinkCount)];
    l = ConLinkRec{};
    l.Long1 = screen;
    l.Int1 = kConLink;
    l.Long2 = left;
    l.Long3 = right;
    l.Text2 = ok ? QStringLiteral("r") : QStringLiteral("w");
}

// Adds the learner's time since the screen's last action (0 to 60 s) to the
// item's row: to its exam time in an exam, else to its answer time and the
// lesson's. The clock starts again for the next action.
void AddItemTime(Lesson& lesson, const ConItemRec& c) {
    const int32_t t = int32_t(std::lround(double(std::clamp(GetLearnTime(lesson.Clock, 0), 0.0f, 60.0f)) * 100.0));
    StartConItemClock(lesson);
    const int32_t row = c.Longs[kConRow];
    if (row < 1 || row >= int32_t(lesson.UnitList.size())) return;
    UnitEntry& e = lesson.UnitList[size_t(row)];
    if (Exam(lesson)) {
        e.ExamTime += t;
    } else {
        e.TimeSum += t;
        lesson.Opts().SetLong(Opt_UnitGameValue, lesson.Opts().Long(Opt_UnitGameValue) + t);
    }
}

// The first judgement of an item: its score, and the booking outside an exam
// (which books the time taken as the query window does).
void Judge(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, ConJudgeResult& r,
           ConItemRec& c, bool right, int32_t newState) {
    c.Longs[kConState] = newState;
    c.Score = right ? 100 : 0;
    r.judgedNow = true;
    if (Exam(lesson) || Type(lesson) == 1) c.Processed = 100;
    if (Exam(lesson)) {
        AddItemTime(lesson, c);
        return;
    }
    r.booking = BookConItem(lesson, change, sessionOpts, r.item, right);
    StartConItemClock(lesson);
}

// The item whose field stands at a place of a side of the screen.
int32_t ItemAt(const Lesson& lesson, int16_t screen, int16_t side, int32_t place) {
    for (int32_t i : ItemsOfScreen(lesson, screen))
        if (lesson.ConItems[size_t(i)].Ints[side == 1 ? kConLeft : kConRight] == place) return i;
    return 0;
}

}  // namespace

void StartConItemClock(Lesson& lesson) { StartLearnClock(lesson.Clock, 0); }

ConJudgeResult LinkFields(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, int16_t screen,
                          int32_t leftPlace, int32_t rightPlace) {
    ConJudgeResult r;
    if (!FieldAt(lesson, screen, 1, leftPlace).exists || !FieldAt(lesson, screen, 2, rightPlace).exists) return r;
    const int32_t li = ItemAt(lesson, screen, 1, leftPlace);
    const int32_t ri = ItemAt(lesson, screen, 2, rightPlace);
    // A field that already has its right partner takes no further link.
    if (li != 0 && IsLinked(lesson.ConItems[size_t(li)])) return r;
    if (ri != 0 && IsLinked(lesson.ConItems[size_t(ri)])) return r;
    r.accepted = true;
    r.item = li;
    r.right = li != 0 && li == ri;
    AddLink(lesson, screen, leftPlace, rightPlace, r.right);
    if (li == 0) return r;
    ConItemRec& c = lesson.ConItems[size_t(li)];
    if (c.Longs[kConState] == kConOpen) {
        Judge(lesson, change, sessionOpts, r, c, r.right, r.right ? kConRight1 : kConWrongOpen);
        return r;
    }
    AddItemTime(lesson, c);
    if (c.Longs[kConState] == kConWrongOpen && r.right) c.Longs[kConState] = kConWrongLinked;
    return r;
}

ConJudgeResult PickAlternative(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts,
                               int16_t screen, int32_t place) {
    ConJudgeResult r;
    const std::vector<int32_t> items = ItemsOfScreen(lesson, screen);
    if (items.empty() || !FieldAt(lesson, screen, 2, place).exists) return r;
    ConItemRec& c = lesson.ConItems[size_t(items[0])];
    if (IsLinked(c)) return r;
    r.accepted = true;
    r.item = items[0];
    r.right = c.Ints[kConRight] == place;
    AddLink(lesson, screen, 1, place, r.right);
    if (c.Longs[kConState] == kConOpen) {
        Judge(lesson, change, sessionOpts, r, c, r.right, r.right ? kConRight1 : kConWrongOpen);
        return r;
    }
    AddItemTime(lesson, c);
    if (r.right) c.Longs[kConState] = kConWrongLinked;
    return r;
}

ConJudgeResult MarkViewed(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, int32_t item,
                          bool known) {
    ConJudgeResult r;
    ConItemRec* c = ItemPtr(lesson, item);
    if (!c || c->Longs[kConState] != kConOpen) return r;
    r.accepted = true;
    r.item = item;
    r.right = known;
    c->Ints[kConRight] = 3;  // both sides revealed
    Judge(lesson, change, sessionOpts, r, *c, known, known ? kConRight1 : kConWrongLinked);
    return r;
}

ConJudgeResult TellItem(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, int32_t item) {
    ConJudgeResult r;
    ConItemRec* c = ItemPtr(lesson, item);
    if (!c || IsLinked(*c) || Type(lesson) == 1) return r;
    r.accepted = true;
    r.item = item;
    const int16_t screen = c->Ints[kConScreen];
    AddLink(lesson, screen, c->Ints[kConLeft], c->Ints[kConRight], true);
    if (c->Longs[kConState] == kConOpen) {
        Judge(lesson, change, sessionOpts, r, *c, false, kConTold);
    } else {
        AddItemTime(lesson, *c);
        c->Longs[kConState] = kConWrongLinked;
    }
    return r;
}

void RevealSide(Lesson& lesson, int32_t item, int16_t side) {
    if (ConItemRec* c = ItemPtr(lesson, item); c && (side == 1 || side == 2))
        c->Ints[kConRight] = int16_t(c->Ints[kConRight] | side);
}

bool ScreenDone(const Lesson& lesson, int16_t screen) {
    return screen >= 1 && FirstOpenItem(lesson, screen) == 0 && !ItemsOfScreen(lesson, screen).empty();
}

int32_t FirstOpenItem(const Lesson& lesson, int16_t screen) {
    for (int32_t i : ItemsOfScreen(lesson, screen))
        if (!IsLinked(lesson.ConItems[size_t(i)])) return i;
    return 0;
}

int32_t WrongLinkCount(const Lesson& lesson, int16_t screen) {
    int32_t n = 0;
    for (int32_t i = 1; i <= lesson.ConLinkCount && i < int32_t(lesson.ConLinks.size()); ++i) {
        const ConLinkRec& l = lesson.ConLinks[size_t(i)];
        if (l.Long1 == screen && l.Int1 == kConLink && l.Text2 == QLatin1String("w")) ++n;
    }
    return n;
}

BookingResult BookConItem(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, int32_t item,
                          bool right) {
    ConItemRec* c = ItemPtr(lesson, item);
    if (!c || Exam(lesson)) return {};
    const int32_t row = c->Longs[kConRow];
    if (row < 1 || row >= int32_t(lesson.UnitList.size())) return {};
    // The booking takes the row from slot 1 of the query queue: the row moves
    // there (swapped with the row in front), so the other rows keep their order
    // and the queue moves on by one place as after a query.
    int32_t length = std::max<int32_t>(lesson.Opts().Long(Opt_UnitQueueLen), 0);
    GrowUnitQueue(lesson, length + 11);
    int32_t at = 0;
    for (int32_t k = 1; k <= length; ++k)
        if (lesson.UnitQueue[size_t(k)] == row) at = k;
    if (at == 0) {
        // Not queued (a resumed viewing, for instance): it comes in front.
        for (int32_t k = length + 1; k > 1; --k) lesson.UnitQueue[size_t(k)] = lesson.UnitQueue[size_t(k) - 1];
        lesson.UnitQueue[1] = row;
        ++length;
    } else {
        std::swap(lesson.UnitQueue[1], lesson.UnitQueue[size_t(at)]);
    }
    lesson.Opts().SetLong(Opt_UnitQueueLen, length);

    // One finished choice gap stands for the item's answer.
    GapTable gaps;
    GrowGapTable(gaps, 1);
    gaps.Base = 0;
    gaps.Count = 1;
    GapRec& g = gaps.Recs[1];
    g = GapRec{};
    GapKind(g) = 2;
    GapFinished(g) = true;
    GapResult(g) = right ? 1 : -1;
    GapFirstGrade(g) = right ? 100 : 0;
    GapPart(g) = 0;

    QueryLesson q;
    q.WindowMode = -1;
    q.LineCount = 1;
    q.WordLineCount = 1;
    q.LineKinds = {0, 0};
    q.FilledSlots = length;
    lesson.CurEntry = lesson.UnitList[size_t(row)];
    BookingHooks hooks;
    // Viewing passes once over its items; matching and multiple choice ask a
    // row again after the box's delay.
    if (Type(lesson) != 1) {
        hooks.queueEntry = [&lesson](int32_t delay, int32_t pos) {
            int32_t len = std::max<int32_t>(lesson.Opts().Long(Opt_UnitQueueLen), 0);
            PlaceInQueue(lesson.UnitQueue, len, delay, pos, false);
            lesson.Opts().SetLong(Opt_UnitQueueLen, len);
        };
    }
    BookingResult result = ToDo(lesson, q, gaps, change, sessionOpts, -1, false, false, hooks);
    if (Type(lesson) != 1) c->Processed = BoxProgress(lesson.UnitSys[0], lesson.UnitList[size_t(row)].Box);
    return result;
}

void EvaluateConExam(Lesson& lesson) {
    int64_t sum = 0;
    int32_t right = 0;
    for (int32_t i = 1; i <= lesson.ConItemCount && i < int32_t(lesson.ConItems.size()); ++i) {
        const ConItemRec& c = lesson.ConItems[size_t(i)];
        const bool judged = c.Longs[kConState] != kConOpen;
        const int16_t score = judged ? c.Score : int16_t(0);
        sum += score;
        if (score >= 100) ++right;
        const int32_t row = c.Longs[kConRow];
        if (row < 1 || row >= int32_t(lesson.UnitList.size())) continue;
        UnitEntry& e = lesson.UnitList[size_t(row)];
        e.ExamBox = score >= 100 ? 1 : 0;
        e.ExamErrSum = score;
        e.ExamAskCount = 1;
    }
    lesson.ExamPercent = lesson.ConItemCount > 0 ? int32_t(std::lround(double(sum) / lesson.ConItemCount)) : 0;
    lesson.Opts().SetLong(Opt_UnitPoints, 10 * right);
    lesson.Opts().SetBool(Opt_UnitIsTest, false);
}

bool ConLessonDone(const Lesson& lesson) {
    if (Exam(lesson) || Type(lesson) == 1) {
        for (int32_t i = 1; i <= lesson.ConItemCount && i < int32_t(lesson.ConItems.size()); ++i)
            if (lesson.ConItems[size_t(i)].Longs[kConState] == kConOpen) return false;
        return lesson.ConItemCount > 0;
    }
    int32_t length = std::max<int32_t>(lesson.Opts().Long(Opt_UnitQueueLen), 0);
    bool queued = false;
    for (int32_t k = 1; k <= length && k < int32_t(lesson.UnitQueue.size()); ++k)
        if (lesson.UnitQueue[size_t(k)] != 0) queued = true;
    return !queued && StockShown(lesson) <= 0;
}
