#include "print/PrintGlobals.h"

int16_t gPrintOrientation = 1;
