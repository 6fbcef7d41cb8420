/*
 * Times one start of a program by launching it, polling the desktop's top-level windows until a
 * visible one belongs to the new process, and then reading the process's peak memory. The clock
 * starts before the launch, so creating the process is part of the result. A Process object owns
 * the running program and ends it on success and failure alike, so no measured program is left for
 * the next run to compete with.
 */
#include "start_measurement.h"

#include <windows.h>

#include <psapi.h>

#include <chrono>
#include <stdexcept>

namespace {

struct WindowSearch {
    DWORD processId;
    HWND found = nullptr;
};

// GetParent also returns the owner of an owned popup, so such windows are passed over. Returning
// FALSE stops the enumeration at the first match.
BOOL CALLBACK considerTopLevel(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowSearch*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == wanted.processId && IsWindowVisible(window) && !GetParent(window)) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

std::string utf8(const std::wstring& text) {
    // Three bytes per UTF-16 unit is the most UTF-8 needs: a surrogate pair takes four bytes for
    // its two units. The resize then cuts the string to the length written.
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                     nullptr));
    return bytes;
}

class Process {
public:
    // If the launch fails, the destructor does not run, and there are no handles to close.
    explicit Process(const std::wstring& program) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &info_))
            throw std::runtime_error("cannot start it");
        CloseHandle(info_.hThread);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        end();
        CloseHandle(info_.hProcess);
    }

    // Polls each millisecond: wine has no cross-process event for a window being shown.
    void waitForShownWindow(std::chrono::steady_clock::time_point deadline) const {
        WindowSearch search{info_.dwProcessId};
        // The result of EnumWindows is ignored, as it is also FALSE when the callback stops early;
        // only found decides.
        while (EnumWindows(considerTopLevel, reinterpret_cast<LPARAM>(&search)), !search.found) {
            // The one-millisecond wait is both the pause between polls and the check that the
            // process still runs.
            if (std::chrono::steady_clock::now() > deadline ||
                WaitForSingleObject(info_.hProcess, 1) != WAIT_TIMEOUT)
                throw std::runtime_error("no window shown");
        }
    }

    double peakMebibytes() const {
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof counters;
        if (!GetProcessMemoryInfo(info_.hProcess, &counters, sizeof counters))
            throw std::runtime_error("no memory counters");
        return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
    }

    // Ends it at once, as the Linux benchmark does with SIGTERM: a clean exit under wine
    // takes two seconds more, and what happens after the start is not measured.
    void end() const {
        TerminateProcess(info_.hProcess, 0);
        // Termination is only requested by the call above, so this waits up to 30 s for the
        // process to be gone.
        WaitForSingleObject(info_.hProcess, 30000);
    }

private:
    PROCESS_INFORMATION info_{};
};

} // namespace

StartSample measureStart(const std::wstring& program) {
    try {
        const auto started = std::chrono::steady_clock::now();
        Process process(program);
        process.waitForShownWindow(started + std::chrono::seconds(60));
        // Taken before the memory query, which therefore adds nothing to the time.
        const auto shown = std::chrono::steady_clock::now();
        const double peak = process.peakMebibytes();
        return {std::chrono::duration<double, std::milli>(shown - started).count(), peak};
    } catch (const std::exception& error) {
        // Puts the program's path before the reason, since the messages thrown above do not say
        // which program failed.
        throw std::runtime_error(utf8(program) + ": " + error.what());
    }
}
