#pragma once

#include <cstdlib>
#include <memory>
#include <string>

// A string the page allocated for the program, taken over and freed.
inline std::string pageString(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text) : std::string();
}

// One of `length` bytes, which may hold a NUL.
inline std::string pageString(char* text, std::size_t length) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text, length) : std::string();
}
