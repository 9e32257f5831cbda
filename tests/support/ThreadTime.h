#pragma once
// The processor time the calling thread has taken: what a piece of work costs, whatever
// else the machine runs meanwhile, for bounds such as "ends within ten seconds".
#include <chrono>
#include <ctime>

inline std::chrono::nanoseconds ThreadTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}
