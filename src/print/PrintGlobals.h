#pragma once
// Values of the printing that other parts of the program set or read.
#include <cstdint>

// The page orientation the card printing starts from: 1 portrait, 2 landscape.
// The start sets it to portrait.
extern int16_t gPrintOrientation;
