#pragma once

#include <optional>
#include <span>
#include <string>

// What the program says before it stops: on standard output, on standard error, and its
// exit code.
struct CommandLineAnswer {
    std::string out;
    std::string error;
    int exitCode;
};

// Answers the options the program handles itself, before any window or display exists; the
// toolkit's own options (platform/toolkit_options.h: Qt's on Linux) are left for it. nullopt:
// start the program. `arguments` leaves out the program name.
//   {}                               -> nullopt
//   {"-platform", "offscreen"}       -> nullopt (Qt's, with its value)
//   {"-style=fusion"}, {"--reverse"} -> nullopt
//   {"--help"}                       -> {the usage, "", 0}
//   {"--version"}                    -> {"tamrel 1.0.0\n", "", 0}
//   {"--bogus"}, {"file"}            -> {"", what is wrong and the usage, 2}
//   {"-platform"}                    -> {"", ..., 2} (Qt's option without its value)
// Arguments are taken in order: the first one that settles the outcome decides it.
std::optional<CommandLineAnswer> answerCommandLine(std::span<char* const> arguments);
