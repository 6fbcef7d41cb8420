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
// toolkit's own options (platform/seam/toolkit_options.h: Qt's on Linux) are left for it. nullopt:
// start the program. `arguments` leaves out the program name.
//   {}                               -> nullopt
//   {"-platform", "offscreen"}       -> nullopt (Qt's, with its value)
//   {"-style=fusion"}, {"--reverse"} -> nullopt
//   {"--help"}                       -> {the usage, "", 0}
//   {"--version"}                    -> {"tamrel 1.0.0\n", "", 0}
//   {"--"}                           -> nullopt (the end of the options)
//   {"--bogus"} -> {"", "tamrel: unknown option '--bogus'; try 'tamrel --help'\n", 2}
//   {"file"}, {"--", "-x"}           -> {"", "tamrel: unexpected argument '…'; try …", 2}
//   {"-platform"}                    -> {"", "tamrel: missing value of option …", 2}
// Arguments are taken in order: the first one that settles the outcome decides it.
std::optional<CommandLineAnswer> answerCommandLine(std::span<char* const> arguments);
