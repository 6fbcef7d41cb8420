#pragma once
// The program's start-up against a floor program's, measured alternately in one run, and
// its report. Standard C++ only.
#include <functional>
#include <vector>

struct StartSample {
    double millisecondsToWindow; // from starting the process until its window is up
    double peakMebibytes;
};

struct StartSeries {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;

    void add(const StartSample& sample);
};

struct StartComparison {
    StartSeries floor;
    StartSeries program;
};

// One untimed start of each first, so that neither pays alone for cold caches; then runs
// starts of each, alternating which goes first.
//   compareStarts(30, startFloor, startProgram) -> 30 samples of each
StartComparison compareStarts(int runs, const std::function<StartSample()>& startFloor,
                              const std::function<StartSample()>& startProgram);

// RUNS from the command line, defaultRuns without one; exits with the usage on anything else.
//   {"startup_bench", "100"} -> 100
int parseRuns(int argc, char* argv[], int defaultRuns, const char* usage);

// Prints the medians of both, the median of the per-run ratios program / floor, and whether
// they meet goalRatio (not for a goalRatio of 0: a yardstick has none).
void printComparison(const StartComparison& comparison, const char* floorName, double goalRatio,
                     const char* programName = "tamrel",
                     const char* ratioName = "tamrel / bare, per run");
