#include "core/files/FileErrorFlag.h"

bool gFileError = false;
