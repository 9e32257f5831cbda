#include "KillChild.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

int RunChildKilledAfter(const std::function<void()>& work, useconds_t delayUs, const std::function<bool()>& started,
                        bool kill) {
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return -1;
    }
    if (child == 0) {
        work();
        ::_exit(0);
    }
    if (started)
        for (int waited = 0; waited < 2000 && !started(); ++waited) ::usleep(1000);
    ::usleep(delayUs);
    if (kill) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}
