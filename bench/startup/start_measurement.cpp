/*
 * Starts one program, follows it through the watch to its map and its complete paint, and turns
 * the readings into a PaintedStart. The waits must come in this order, since waitForMap picks the
 * window that waitForCompletePaint looks at. Memory and processor time are read between the steps
 * because they keep growing while the child runs.
 */
#include "start_measurement.h"

#include "child_process.h"

#include <chrono>
#include <stdexcept>

namespace {
double millisecondsBetween(WindowWatch::Clock::time_point from, WindowWatch::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}
} // namespace

PaintedStart measureStart(WindowWatch& watch, const std::vector<std::string>& command,
                          const std::vector<std::string>& additions) {
    constexpr std::chrono::seconds timeout{30};
    try {
        // Taken before the child is created, so that creating the process counts towards the
        // start.
        const auto started = WindowWatch::Clock::now();
        ChildProcess child(command, ChildProcess::Output::discarded, additions);
        const auto mapped = watch.waitForMap(child, timeout);
        const long kibAtMap = child.peakKiBSoFar();
        const auto painted = watch.waitForCompletePaint(child, timeout);
        const long kibAtPaint = child.peakKiBSoFar();
        const double cpuToPaint = child.cpuMillisecondsSoFar();
        child.end();
        return {millisecondsBetween(started, mapped), millisecondsBetween(started, painted),
                cpuToPaint, static_cast<double>(kibAtMap) / 1024.0,
                static_cast<double>(kibAtPaint) / 1024.0};
    } catch (const std::exception& error) {
        // Puts the program in front of messages such as "it had not mapped a window in time".
        throw std::runtime_error(command[0] + ": " + error.what());
    }
}
