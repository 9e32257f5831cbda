#include "training/services/LessonRecords.h"

#include <algorithm>

#include "core/files/PathHelpers.h"

// The start procedure creates each table with one place (row 0).
std::vector<UnitEntry> gUnitList(1);
const UnitEntry gEmptyEntry{};
UnitEntry gCurEntry;
std::vector<int32_t> gUnitQueue(1, 0);
std::array<TextBoxRec, kTextBoxSlots> gTextBoxes;
const TextBoxRec gEmptyTextBox{};
std::vector<ResultRec> gResults(1);
int32_t gResultCount = 0;
const ResultRec gEmptyResult{};
int32_t gGapUsed = 0;
int16_t gFocusGap = 0;
std::vector<ConItemRec> gConItems(1);
int32_t gConItemCount = 0;
int32_t gConItemPos = 0;
std::vector<ConLinkRec> gConLinks(1);
int32_t gConLinkCount = 0;
QString gUnitFile;
std::array<std::array<int32_t, kBoxCountBoxes>, 2> gBoxCount{};
std::array<std::array<int32_t, kBoxCountBoxes>, 2> gBoxCount2{};
DbRecordset gVocRs;
bool gUnitNew = false;
bool gUnitResumed = false;
int32_t gAutoSaveDay = 0;
float gAutoSaveSeconds = 0;
bool gSkipRequest = false;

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

void GrowUnitList(int32_t n) { GrowTable(gUnitList, n); }
void GrowUnitQueue(int32_t n) { GrowTable(gUnitQueue, n); }
void GrowUnitVocs(int32_t n) { GrowTable(gResults, n); }
void GrowTaskTable(int32_t n) { GrowTable(gConItems, n); }
void GrowLinkTable(int32_t n) { GrowTable(gConLinks, n); }

int32_t UnitListCapacity() { return int32_t(gUnitList.size()) - 1; }
int32_t UnitQueueCapacity() { return int32_t(gUnitQueue.size()) - 1; }
int32_t ResultsCapacity() { return int32_t(gResults.size()) - 1; }

void KillUnitFile() {
    if (!gUnitFile.isEmpty() && !gUnitFile.contains('*')) KillFile(gUnitFile);
}
