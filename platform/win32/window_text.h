#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A window's text, in UTF-8.
std::string windowText(HWND hwnd);
std::wstring wideWindowText(HWND hwnd);
void setWindowText(HWND hwnd, std::string_view text);
