#pragma once
// The makers of the windows that exist once (core/window/DefaultWindows.h): each
// makes its window with the program's objects that the window takes. The start
// sets them once, before any window can be made, from the objects it holds; a
// test program or a benchmark sets them the same way at its start.
struct ProgramState;

void RegisterWindowMakers(const ProgramState& program);
