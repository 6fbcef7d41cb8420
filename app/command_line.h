#pragma once

#include <optional>
#include <ostream>
#include <span>

// Answers the options the program handles itself, before any window or display exists;
// Qt's own options are left for Qt. Returns the exit code when the program is to stop at
// once, nullopt when it is to start. `arguments` leaves out the program name.
//   {}                               -> nullopt
//   {"-platform", "offscreen"}       -> nullopt (Qt's, with its value)
//   {"-style=fusion"}, {"--reverse"} -> nullopt
//   {"--help"}                       -> 0, the usage on `out`
//   {"--version"}                    -> 0, "tamrel 1.0.0" on `out`
//   {"--bogus"}, {"file"}            -> 2, what is wrong and the usage on `error`
//   {"-platform"}                    -> 2 (Qt's option without its value)
// Arguments are taken in order: the first one that settles the outcome decides it.
std::optional<int> answerCommandLine(std::span<char* const> arguments, std::ostream& out,
                                     std::ostream& error);
