#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A program started with the given arguments (the first names it), in this process's
// environment plus `additions` ("NAME=value"), its output thrown away or its standard output
// readable from outputDescriptor(); ended by its owner.
class ChildProcess {
public:
    enum class Output { discarded, piped };

    explicit ChildProcess(const std::vector<std::string>& command,
                          Output output = Output::discarded,
                          const std::vector<std::string>& additions = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Becomes readable when the process exits.
    int exitDescriptor() const { return pidfd_; }
    // Its standard output, when piped; -1 otherwise.
    int outputDescriptor() const { return output_; }

    // The most memory it has held resident so far, in KiB (VmHWM).
    long peakKiBSoFar() const;
    // The processor time all its threads have run so far, in milliseconds.
    double cpuMillisecondsSoFar() const;
    // Ends it with SIGTERM (SIGKILL if it lingers) and reaps it.
    void end();
    // Waits for it to exit by itself and returns its exit status (as from waitpid).
    int wait();

private:
    pid_t pid_ = -1;
    int pidfd_ = -1;
    int output_ = -1;
    bool reaped_ = false;
};

// Runs the command to its end and returns what it wrote; throws unless it exits with 0.
std::string outputOf(const std::vector<std::string>& command);
