#include "core/files/MedFolderFlag.h"

bool gMedFoldersChanged = false;
