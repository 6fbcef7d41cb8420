#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace leukogram {

// The parts joined with nothing between them, in one allocation.
//   joined({"сумма ", "98", " !"}) == "сумма 98 !"
//   joined({})                     == ""
std::string joined(std::initializer_list<std::string_view> parts);

} // namespace leukogram
