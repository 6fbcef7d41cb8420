#pragma once

#include <string>
#include <string_view>

// UTF-8 as the characters it spells, and back.
//   decodedUtf8("бЮ") == U"бЮ";  encodedUtf8(U"€") == "€"
std::u32string decodedUtf8(std::string_view utf8);
std::string encodedUtf8(std::u32string_view text);
