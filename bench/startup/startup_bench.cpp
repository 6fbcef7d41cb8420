// Compares the program's start-up with the floor Qt sets for one window with one field: the
// time from starting the process until its window is mapped, and the peak resident memory.
// Runs against the X server in DISPLAY, which must have no window manager:
//   xvfb-run -a startup_bench [RUNS]
#include "map_watch.h"
#include "median.h"
#include "start_measurement.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int defaultRuns = 30;
constexpr double goalRatio = 1.10;

struct Series {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;

    void add(const StartSample& sample) {
        milliseconds.push_back(sample.millisecondsToMap);
        mebibytes.push_back(sample.peakMebibytes);
    }
};

std::vector<double> ratios(const std::vector<double>& numerators,
                           const std::vector<double>& denominators) {
    std::vector<double> result;
    for (std::size_t i = 0; i < numerators.size(); ++i)
        result.push_back(numerators[i] / denominators[i]);
    return result;
}

int parseRuns(int argc, char* argv[]) {
    if (argc < 2)
        return defaultRuns;
    const int runs = std::atoi(argv[1]);
    if (argc > 2 || runs < 1) {
        std::fprintf(stderr, "usage: xvfb-run -a %s [RUNS]\n", argv[0]);
        std::exit(2);
    }
    return runs;
}

void report(int runs, const Series& floor, const Series& program) {
    const double timeRatio = median(ratios(program.milliseconds, floor.milliseconds));
    const double memoryRatio = median(ratios(program.mebibytes, floor.mebibytes));
    std::printf("Start-up until the window is mapped, medians of %d alternating runs each\n", runs);
    std::printf("  %-26s %10s %12s\n", "", "time", "peak memory");
    std::printf("  %-26s %7.1f ms %8.1f MiB\n", "bare QLineEdit window", median(floor.milliseconds),
                median(floor.mebibytes));
    std::printf("  %-26s %7.1f ms %8.1f MiB\n", "tamrel", median(program.milliseconds),
                median(program.mebibytes));
    std::printf("  %-26s %9.3fx %11.3fx\n", "tamrel / bare, per run", timeRatio, memoryRatio);
    std::printf("Goal: at most %.2fx in both: %s\n", goalRatio,
                timeRatio <= goalRatio && memoryRatio <= goalRatio ? "met" : "NOT met");
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = parseRuns(argc, argv);
    try {
        MapWatch watch;
        // Untimed first starts, so neither pays alone for a cold page cache or font cache.
        measureStart(watch, FLOOR_PROGRAM);
        measureStart(watch, TAMREL_PROGRAM);
        Series floor;
        Series program;
        for (int run = 0; run < runs; ++run) {
            // Alternating who goes first keeps any after-effect of one start off the other.
            if (run % 2 == 0) {
                floor.add(measureStart(watch, FLOOR_PROGRAM));
                program.add(measureStart(watch, TAMREL_PROGRAM));
            } else {
                program.add(measureStart(watch, TAMREL_PROGRAM));
                floor.add(measureStart(watch, FLOOR_PROGRAM));
            }
        }
        report(runs, floor, program);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
