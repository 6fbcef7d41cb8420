// Compares the Windows program's start-up with a bare Win32 window holding one edit control,
// both under wine: the time from starting the process until its window is shown, and the
// peak working set; then the sizes of the executable and the installer.
//   xvfb-run -a scripts/wine-run build-windows/bench/windows/windows_startup_bench.exe [RUNS]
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
