#pragma once

#include "platform/button.h"
#include "platform/form.h"
#include "platform/labeled_edit.h"
#include "platform/main_menu.h"

#include <string>
#include <vector>

// Three fields and a button, in that tab order. Every OnEnter is written to `events` as
// "enter <name>"; tests add their own entries from the handlers they install.
class FieldForm : public TForm {
public:
    FieldForm();

    TLabeledEdit* const first;
    TLabeledEdit* const second;
    TLabeledEdit* const third;
    TButton* const button;
    std::vector<std::string> events;

    const char* nameOf(const TWinControl* control) const;
};

// A menu bar on `form`: "&File" (Ctrl+M) holding "Calculate" (Ctrl+B) and "Help" (F1).
struct TestMenu {
    explicit TestMenu(TForm& form);

    TMainMenu& bar; // owned by the form
    TMenuItem* const file;
    TMenuItem* const calculate;
    TMenuItem* const help;
};
