#pragma once

#include "platform/seam/desktop.h"

#include <functional>
#include <string>

class QMessageBox;

// Runs a real modal message box with one OK button. `whenShown` runs once the box is up,
// inside its loop (tests close it from there).
void runMessageBox(const std::string& title, const std::string& text, MessageIcon icon,
                   const std::function<void(QMessageBox&)>& whenShown = {});
