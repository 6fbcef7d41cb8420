#pragma once

#include <windows.h>

#include <string_view>

// Puts `text` on the clipboard as Unicode text, `owner` owning it; false when the clipboard
// could not be had (another program holds it open).
bool copyToClipboard(HWND owner, std::wstring_view text);
