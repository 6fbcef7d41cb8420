/*
 * Starts a program with posix_spawn and follows it through its pid, used for signals and /proc,
 * and a pidfd, which can be polled for its exit. The constructor either leaves both set or cleans
 * up and throws. The child is reaped by wait, by end through wait, or by the destructor; reaped_
 * records it, so that end and the destructor do not signal a pid that may since belong to another
 * process. outputOf shows the order for piped output: read to the end, then wait.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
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

ChildProcess::ChildProcess(const std::vector<std::string>& command, Output output,
                           const std::vector<std::string>& additions) {
    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy that dup2 makes as
    // its standard output does not inherit the flag and stays open.
    if (output == Output::piped && pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw systemError("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::piped)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> environment;
    // Additions go before the inherited settings, so a lookup that stops at the first match finds
    // the added value when a name occurs twice.
    for (const std::string& setting : additions)
        environment.push_back(const_cast<char*>(setting.c_str()));
    for (char** setting = environ; *setting; ++setting)
        environment.push_back(*setting);
    environment.push_back(nullptr);
    const int error =
        posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (output == Output::piped) {
        // The parent has to give up its write end, or reading the output would never reach end of
        // file.
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
    // posix_spawn returns the error number instead of setting errno, so systemError would not fit
    // here.
    if (error != 0) {
        if (output_ >= 0)
            close(output_);
        throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));
    }
    // Through syscall(): this glibc's <sys/pidfd.h> is not usable from C++.
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidfd_ < 0) {
        // Built before the cleanup calls, which may overwrite errno.
        const auto failure = systemError("pidfd_open");
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        if (output_ >= 0)
            close(output_);
        throw failure;
    }
}

ChildProcess::~ChildProcess() {
    if (!reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(pidfd_);
    if (output_ >= 0)
        close(output_);
}

long ChildProcess::peakKiBSoFar() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string word;
    while (status >> word) {
        // The number follows its label as the next word: "VmHWM: 5120 kB" gives 5120.
        if (word == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    throw std::runtime_error("cannot read the peak memory of process " + std::to_string(pid_));
}

double ChildProcess::cpuMillisecondsSoFar() const {
    long nanoseconds = 0;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task")) {
        std::ifstream schedule(thread.path() / "schedstat");
        long running = 0;
        // The first number in schedstat is the time spent running, in nanoseconds; a file that
        // cannot be read adds nothing.
        if (schedule >> running)
            nanoseconds += running;
    }
    return static_cast<double>(nanoseconds) / 1e6;
}

void ChildProcess::end() {
    if (reaped_)
        return;
    kill(pid_, SIGTERM);
    pollfd exited{pidfd_, POLLIN, 0};
    // Zero means the time ran out with the process still running. Either way wait() then reaps it.
    if (poll(&exited, 1, lingerMilliseconds) == 0)
        kill(pid_, SIGKILL);
    wait();
}

int ChildProcess::wait() {
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_)
        throw systemError("waitpid");
    reaped_ = true;
    return status;
}

std::string outputOf(const std::vector<std::string>& command) {
    ChildProcess child(command, ChildProcess::Output::piped);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    // Reading comes before waiting: a child that fills the pipe blocks until someone reads, so
    // waiting first could hang both.
    while ((got = read(child.outputDescriptor(), buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    const int status = child.wait();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command[0] + " failed");
    return output;
}
