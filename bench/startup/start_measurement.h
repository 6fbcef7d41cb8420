#pragma once

#include "map_watch.h"
#include "start_comparison.h"

#include <string>

// Starts the program, waits for its window to be mapped, then ends it.
StartSample measureStart(MapWatch& watch, const std::string& program);
