// Compares the Windows program's start-up with a bare Win32 window holding one edit control,
// both under wine: the time from starting the process until its window is shown, and the
// peak working set; then the sizes of the executable and the installer.
//   xvfb-run -a scripts/wine-run build-windows/bench/win32/windows_startup_bench.exe [RUNS]
#include "start_comparison.h"
#include "start_measurement.h"

#include <windows.h>

#include <cstdio>
#include <exception>

namespace {

double fileKibibytes(const wchar_t* path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data))
        return -1;
    return static_cast<double>((static_cast<unsigned long long>(data.nFileSizeHigh) << 32) |
                               data.nFileSizeLow) /
           1024.0;
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs =
        parseRuns(argc, argv, 30, "xvfb-run -a scripts/wine-run windows_startup_bench.exe [RUNS]");
    try {
        const StartComparison comparison = compareStarts(
            runs, [] { return measureStart(FLOOR_PROGRAM); },
            [] { return measureStart(TAMREL_PROGRAM); });
        printComparison(comparison, "bare Win32 edit window", 1.10);
        // Where the rest goes: the program's window made by hand in plain Win32 against the
        // bare window (the design's own cost), and the program against it (the layer's).
        const auto startYardstick = [] { return measureStart(YARDSTICK_PROGRAM); };
        std::printf("\nThe same window by hand in plain Win32 (the design's own cost):\n");
        printComparison(compareStarts(
                            runs, [] { return measureStart(FLOOR_PROGRAM); }, startYardstick),
                        "bare Win32 edit window", 0, "plain Win32 window", "plain / bare, per run");
        std::printf("\nThe program against it (the layer's cost):\n");
        printComparison(
            compareStarts(runs, startYardstick, [] { return measureStart(TAMREL_PROGRAM); }),
            "plain Win32 window", 0, "tamrel", "tamrel / plain, per run");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "windows_startup_bench: %s\n", error.what());
        return 1;
    }
    const double program = fileKibibytes(TAMREL_PROGRAM);
    std::printf("Sizes: tamrel.exe %.0f KiB (goal under 1024 KiB: %s), installer %.0f KiB\n",
                program, program >= 0 && program < 1024 ? "met" : "NOT met",
                fileKibibytes(TAMREL_SETUP));
    return 0;
}
