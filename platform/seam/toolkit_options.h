#pragma once

#include <span>
#include <string_view>

// The options a backend's toolkit takes out of the command line, for the program to let them
// through, and how the usage names them (empty where the toolkit takes none). Each backend
// defines its own, without its toolkit: the program answers --help before any display exists.
struct ToolkitOptions {
    std::span<const std::string_view> withValue;       // "-name value"
    std::span<const std::string_view> withJoinedValue; // also "-name=value"
    std::span<const std::string_view> flags;
    // After the program's name on the usage line: " [параметр Qt]...", " [Qt option]...".
    std::string_view argumentRu;
    std::string_view argumentEn;
    // The usage's closing line on them, ending in a line break.
    std::string_view noteRu;
    std::string_view noteEn;
};

const ToolkitOptions& toolkitOptions();
