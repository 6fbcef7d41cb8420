#pragma once

#include "window_watch.h"

#include <string>
#include <vector>

struct PaintedStart {
    double millisecondsToMap;
    double millisecondsToPaint;    // to the first complete paint of the window
    double cpuMillisecondsToPaint; // of all its threads, until that paint
    double mebibytesAtMap;         // peak resident memory so far, at each moment
    double mebibytesAtPaint;
};

// Starts the program with the environment additions ("NAME=value"), waits for its window to
// be mapped and completely painted, then ends it.
PaintedStart measureStart(WindowWatch& watch, const std::vector<std::string>& command,
                          const std::vector<std::string>& additions = {});
