#pragma once
// The program's one pseudo-random generator. The program seeds it from the clock;
// tests seed it with a fixed number so that their draws repeat. The generator is
// fully defined (the same seed gives the same draws on every machine).
#include <cstdint>

// Seeds the generator from the clock. Two calls in quick succession still give
// different sequences: the clock is mixed with the generator's current state.
void Randomize();
// Seeds the generator with a fixed number.
void Randomize(uint64_t seed);
// The next draw, in [0, 1).
float Rnd();
// A draw in [0, 1) that depends on the key alone: the same key gives the same
// value in every run and on every machine, and it leaves the generator untouched.
float RndOf(uint64_t key);
