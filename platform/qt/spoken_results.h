#pragma once

#include <string_view>

class QLabel;
class QWidget;

// The result texts as a screen reader hears them. Orca reads no label that lacks the focus,
// and a label cannot take it; so the control the focus lands on describes what the result
// texts said since last told (`ResultNews`): Orca reads a control's description with its
// name, and a changed description of the control it is on.

// `label` is a result text showing `text`.
void addResultText(QLabel& label, std::string_view text);
void forgetResultText(QLabel& label);
// A result text now shows `text`. Told with the next focus arrival, or, where the focus stays
// where it is, by the control that has it once the event at hand is handled.
void resultTextChanged(QLabel& label, std::string_view text);
// The focus arrived at `control` and the handlers it ran have returned.
void tellResultNews(QWidget& control);
