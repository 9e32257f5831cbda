#include "render/EditorState.h"

int16_t gEditPart = 0;
int16_t gEditLine = 0;
