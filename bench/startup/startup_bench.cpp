// Compares the program's start-up with the floor Qt sets for one window with one field: the
// time from starting the process until its window is mapped, and the peak resident memory.
// Runs against the X server in DISPLAY, which must have no window manager:
//   xvfb-run -a startup_bench [RUNS]
#include "map_watch.h"
#include "start_comparison.h"
#include "start_measurement.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    const int runs = parseRuns(argc, argv, 30, "xvfb-run -a startup_bench [RUNS]");
    try {
        MapWatch watch;
        const StartComparison comparison = compareStarts(
            runs, [&] { return measureStart(watch, FLOOR_PROGRAM); },
            [&] { return measureStart(watch, TAMREL_PROGRAM); });
        printComparison(comparison, "bare QLineEdit window", 1.10);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
