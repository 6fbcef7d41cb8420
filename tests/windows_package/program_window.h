#pragma once
// The running program's window as a user sees it, read from outside its process.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

// The visible top-level window of class className that belongs to processId, once the
// program has shown it; nullptr when it has not within the time given.
//   findShownWindow(pid, L"TForm1", 30s) -> the form's handle
HWND findShownWindow(DWORD processId, const wchar_t* className, std::chrono::seconds within);

// The child control with the given ID anywhere under window (controls sit on panels);
// nullptr when there is none.
//   findControl(form, 201) -> Label1
HWND findControl(HWND window, int controlId);

// The child control whose text is text anywhere under window; nullptr when there is none.
//   findControlWithText(setup, L"&Запустить программу") -> the finish page's check box
HWND findControlWithText(HWND window, const std::wstring& text);

// How high window's text is, wrapped at its width in font, in pixels: all of it is shown when
// that is no more than the height of its client area.
//   textHeight(finishPageTitle, boldFont) -> 48 for three lines
int textHeight(HWND window, HFONT font);

// A window's text, asked of the thread that owns it (WM_GETTEXT); L"?" with the reason
// when that thread does not answer.
//   windowText(form) -> L"Расчет индекса интоксикации Каль-Калифа"
std::wstring windowText(HWND window);

// How many pixels of what the screen shows of window, above the top of cover (when one is
// given: a control drawn over the lower part of window), are exactly colour. Reads the screen,
// so window must not be hidden behind another.
//   pixelsOfColour(label1, RGB(255, 0, 0), label2) -> 489 while the severe line is shown
int pixelsOfColour(HWND window, COLORREF colour, HWND cover = nullptr);

// Asks condition again and again until it holds or the time is up; true when it held.
//   waitFor([&] { return IsWindowVisible(button2); }, 20s)
bool waitFor(const std::function<bool()>& condition, std::chrono::seconds within);
