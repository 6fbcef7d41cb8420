#include "start_measurement.h"

#include "child_process.h"

#include <chrono>
#include <stdexcept>

StartSample measureStart(MapWatch& watch, const std::string& program) {
    constexpr std::chrono::seconds mapTimeout{30};
    try {
        const auto started = std::chrono::steady_clock::now();
        ChildProcess child(program);
        const auto mapped = watch.waitForWindowOf(child, mapTimeout);
        const long peakKiB = child.endAndGetPeakKiB();
        return {std::chrono::duration<double, std::milli>(mapped - started).count(),
                static_cast<double>(peakKiB) / 1024.0};
    } catch (const std::exception& error) {
        throw std::runtime_error(program + ": " + error.what());
    }
}
