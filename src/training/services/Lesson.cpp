#include "training/services/Lesson.h"

#include "core/files/PathHelpers.h"

#include <algorithm>

Lesson& CurrentLesson() {
    static Lesson lesson;
    return lesson;
}

namespace {

template <typename T>
void GrowTable(std::vector<T>& table, int32_t n) {
    if (n < 0) return;
    if (!table.empty() && size_t(n) <= table.size() - 1) return;
    // The tables grow by a few rows at a time while a lesson is built; room for
    // half as much again keeps the rows from being moved at every step.
    if (size_t(n) + 1 > table.capacity())
        table.reserve(std::max(size_t(n) + 1, table.capacity() + table.capacity() / 2));
    table.resize(size_t(n) + 1);
}

}  // namespace

void GrowUnitList(Lesson& lesson, int32_t n) { GrowTable(lesson.UnitList, n); }
void GrowUnitQueue(Lesson& lesson, int32_t n) { GrowTable(lesson.UnitQueue, n); }
void GrowUnitVocs(Lesson& lesson, int32_t n) { GrowTable(lesson.Results, n); }
void GrowTaskTable(Lesson& lesson, int32_t n) { GrowTable(lesson.ConItems, n); }
void GrowLinkTable(Lesson& lesson, int32_t n) { GrowTable(lesson.ConLinks, n); }

int32_t UnitListCapacity(const Lesson& lesson) { return int32_t(lesson.UnitList.size()) - 1; }
int32_t UnitQueueCapacity(const Lesson& lesson) { return int32_t(lesson.UnitQueue.size()) - 1; }
int32_t ResultsCapacity(const Lesson& lesson) { return int32_t(lesson.Results.size()) - 1; }

void KillUnitFile(const Lesson& lesson) {
    if (!lesson.UnitFile.isEmpty() && !lesson.UnitFile.contains('*')) KillFile(lesson.UnitFile);
}
