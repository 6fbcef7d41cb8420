#pragma once

#include <string>
#include <sys/types.h>

// A program started with no arguments, its output thrown away, ended by its owner.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& path);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Becomes readable when the process exits.
    int exitDescriptor() const { return pidfd_; }

    // Ends it with SIGTERM (SIGKILL if it lingers) and returns its peak resident set in KiB.
    long endAndGetPeakKiB();

private:
    pid_t pid_ = -1;
    int pidfd_ = -1;
    bool reaped_ = false;
};
