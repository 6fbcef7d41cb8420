#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int lingerMilliseconds = 5000;

std::runtime_error systemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

ChildProcess::ChildProcess(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const int error = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(error));
    // Through syscall(): this glibc's <sys/pidfd.h> is not usable from C++.
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidfd_ < 0) {
        const auto failure = systemError("pidfd_open");
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        throw failure;
    }
}

ChildProcess::~ChildProcess() {
    if (!reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(pidfd_);
}

long ChildProcess::endAndGetPeakKiB() {
    kill(pid_, SIGTERM);
    pollfd exited{pidfd_, POLLIN, 0};
    if (poll(&exited, 1, lingerMilliseconds) == 0)
        kill(pid_, SIGKILL);
    rusage usage{};
    if (wait4(pid_, nullptr, 0, &usage) != pid_)
        throw systemError("wait4");
    reaped_ = true;
    return usage.ru_maxrss;
}
