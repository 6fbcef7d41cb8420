#pragma once

#include <string_view>

namespace leukogram {

// readShare worked out by the reading rule step by step: the text taken apart by
// parseNumberSyntax, then valued by shareValue. It takes every text and gives every failure;
// readShare leaves to it whatever its quick reading does not take.
//   readShareByRule("67,6", ',')                  == 67.6
//   readShareByRule("18446744073709551616", ',')  == 2^64
//   readShareByRule("1,2,3", ',')                 throws UnreadableNumber
//                                                 "not a number: \"1,2,3\""
//   readShareByRule("1E309", ',')                 throws ArithmeticFailure
double readShareByRule(std::string_view text, char separator);

} // namespace leukogram
