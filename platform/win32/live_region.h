#pragma once

#include <windows.h>

// Tells screen readers that the text of the static control `hwnd` has changed, for them to
// read it out without the focus moving there: a live region ("polite"), as the system's
// accessibility proxy knows it from the control's annotation.
void announceTextChange(HWND hwnd);
