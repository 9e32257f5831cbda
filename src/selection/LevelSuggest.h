#pragma once
// The suggestion of the next user level after a number of trainings: at level 1
// after 10 and again after 20 trainings, at level 2 after 25; each threshold leads
// to at most one suggestion, because the training count of the last suggestion is
// kept (option 83008).
#include <QString>
#include <cstdint>

// The level to suggest (2 or 3) for the user level, the training count n and the
// count m of the last suggestion; 0 when nothing is to be suggested.
int SuggestedLevel(int level, int32_t n, int32_t m);
// The text and the title of the suggestion of that level.
QString LevelSuggestText(int suggested, int32_t n);
QString LevelSuggestTitle(int suggested);
