#pragma once

#include "map_watch.h"

#include <string>

struct StartSample {
    double millisecondsToMap;
    double peakMebibytes;
};

// Starts the program, waits for its window to be mapped, then ends it.
StartSample measureStart(MapWatch& watch, const std::string& program);
