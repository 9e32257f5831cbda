#include "selection/ChapterDirectory.h"

ChapterDirectory& CurrentChapters() {
    static ChapterDirectory directory;
    return directory;
}

void ChapDirCreate(int32_t valFrom, int32_t valTo, int32_t ageFrom, int32_t ageTo, bool onlySelected, bool showID) {
    ChapDirCreate(CurrentChapters(), valFrom, valTo, ageFrom, ageTo, onlySelected, showID);
}

void CalcChapDirPos(bool blnOnTutUnit) { CalcChapDirPos(CurrentChapters(), blnOnTutUnit); }
