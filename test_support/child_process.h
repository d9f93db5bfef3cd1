#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

// How a child process ended: its waitpid status, unless it was killed for taking too long.
struct ChildEnd {
    bool timedOut;
    int status;

    bool ExitedWith(int code) const {
        return !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == code;
    }
};

// Runs body in a forked child that exits with body's result, so that a hang, an exit or an abort
// ends only the child.
inline ChildEnd RunInChild(const std::function<int()>& body, std::chrono::milliseconds timeout) {
    const pid_t pid = fork();
    if (pid < 0)
        return {false, -1};
    if (pid == 0)
        _exit(body());
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return {true, status};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return {false, status};
}
