#pragma once

#include <string_view>

// The control ID outside drivers find a control by (GetDlgCtrlID), from its designer's
// name: the number in the name added to its kind's hundred; 0 for other names.
//   "LabeledEdit1" -> 101   "LabeledEdit8" -> 108   "Label1" -> 201   "Label2" -> 202
//   "Button1" -> 301        "Button2" -> 302        "Panel1" -> 0     "Label" -> 0
int controlId(std::string_view name);
