#include "core/text/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 gen(0x9E3779B97F4A7C15ull);
    return gen;
}

// The splitmix64 finaliser: every bit of the key affects every bit of the result.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The top 24 bits as a float in [0, 1); every value is exact in single precision.
float ToUnit(uint64_t bits) { return float(bits >> 40) * (1.0f / 16777216.0f); }

}  // namespace

void Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const uint64_t ticks = uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    Generator().seed(Mix(ticks ^ Generator()()));
}

void Randomize(uint64_t seed) { Generator().seed(seed); }

float Rnd() { return ToUnit(Generator()()); }

float RndOf(uint64_t key) { return ToUnit(Mix(key)); }
