#include "training/services/LessonRecords.h"

const UnitEntry gEmptyEntry{};
const TextBoxRec gEmptyTextBox{};
const ResultRec gEmptyResult{};
