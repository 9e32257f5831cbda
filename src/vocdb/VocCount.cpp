#include "vocdb/VocCount.h"

int32_t gVocCount = 0;
int32_t gVocBlankNew = 0;
