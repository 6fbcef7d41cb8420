#pragma once

#include <string>
#include <string_view>

// The layer's texts are UTF-8; Windows' wide APIs take UTF-16.
//   widen("расчет") == L"расчет";  narrow(L"\r") == "\r"
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);
