#pragma once

#include "recording_desktop.h"
#include "ui/Unit1.h"

#include <array>
#include <string>
#include <vector>

// The window's eight fields in field order, and what window tests of every backend do with
// them and with the recorded messages.
std::array<TLabeledEdit*, 8> fieldsOf(const TForm1& form);
void fillFields(const TForm1& form, const std::array<std::string, 8>& texts);
// The texts of the message boxes shown, in order.
std::vector<std::string> messageTextsOf(const RecordingDesktop& desktop);
