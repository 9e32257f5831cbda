#pragma once
// Kill tests: a child process does work that must survive a kill at any moment, the
// test kills it with SIGKILL and then checks what the child left on disk.
#include <functional>
#include <sys/types.h>

// Runs `work` in a forked child, which leaves with _exit(0) when `work` returns and
// never comes back into the test. `started`, when given, is asked every millisecond
// (for 2 s at most) before the delay begins, so that the kill falls inside the work.
// After `delayUs` microseconds the child is killed, unless `kill` is false (then the
// child is waited for). Returns the child's wait status; -1 (and a test failure) when
// no child could be made.
int RunChildKilledAfter(const std::function<void()>& work, useconds_t delayUs,
                        const std::function<bool()>& started = {}, bool kill = true);
