#include "start_comparison.h"

#include "median.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::vector<double> ratios(const std::vector<double>& numerators,
                           const std::vector<double>& denominators) {
    std::vector<double> result;
    for (std::size_t i = 0; i < numerators.size(); ++i)
        result.push_back(numerators[i] / denominators[i]);
    return result;
}

} // namespace

void StartSeries::add(const StartSample& sample) {
    milliseconds.push_back(sample.millisecondsToWindow);
    mebibytes.push_back(sample.peakMebibytes);
}

StartComparison compareStarts(int runs, const std::function<StartSample()>& startFloor,
                              const std::function<StartSample()>& startProgram) {
    startFloor();
    startProgram();
    StartComparison comparison;
    for (int run = 0; run < runs; ++run) {
        // Alternating who goes first keeps any after-effect of one start off the other.
        if (run % 2 == 0) {
            comparison.floor.add(startFloor());
            comparison.program.add(startProgram());
        } else {
            comparison.program.add(startProgram());
            comparison.floor.add(startFloor());
        }
    }
    return comparison;
}

int parseRuns(int argc, char* argv[], int defaultRuns, const char* usage) {
    if (argc < 2)
        return defaultRuns;
    const int runs = std::atoi(argv[1]);
    if (argc > 2 || runs < 1) {
        std::fprintf(stderr, "usage: %s\n", usage);
        std::exit(2);
    }
    return runs;
}

void printComparison(const StartComparison& comparison, const char* floorName, double goalRatio,
                     const char* programName, const char* ratioName) {
    const StartSeries& floor = comparison.floor;
    const StartSeries& program = comparison.program;
    const double timeRatio = median(ratios(program.milliseconds, floor.milliseconds));
    const double memoryRatio = median(ratios(program.mebibytes, floor.mebibytes));
    std::printf("Start-up until the window is up, medians of %zu alternating runs each\n",
                floor.milliseconds.size());
    std::printf("  %-26s %10s %12s\n", "", "time", "peak memory");
    std::printf("  %-26s %7.1f ms %8.1f MiB\n", floorName, median(floor.milliseconds),
                median(floor.mebibytes));
    std::printf("  %-26s %7.1f ms %8.1f MiB\n", programName, median(program.milliseconds),
                median(program.mebibytes));
    std::printf("  %-26s %9.3fx %11.3fx\n", ratioName, timeRatio, memoryRatio);
    if (goalRatio <= 0)
        return;
    std::printf("Goal: at most %.2fx in both: %s\n", goalRatio,
                timeRatio <= goalRatio && memoryRatio <= goalRatio ? "met" : "NOT met");
}
