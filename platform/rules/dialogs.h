#pragma once

#include "platform/seam/desktop.h"

#include <string>

// A modal box with one OK button, captioned with the application title. When it closes
// the form that was active gets its window and its focused control back, without
// running any OnEnter.
void ShowMessage(const std::string& text);
void showModalMessage(const std::string& text, MessageIcon icon);

void MessageBeep();
