#pragma once

#include "platform/controls/button.h"
#include "platform/controls/form.h"
#include "platform/controls/labeled_edit.h"
#include "platform/controls/main_menu.h"

#include <string>
#include <vector>

// Three fields and a button, in that tab order, made in the reverse order: a toolkit's own
// Tab, which follows the order its controls were made in, goes elsewhere than the layer's.
// Every OnEnter is written to `events` as "enter <name>"; tests add their own entries from the
// handlers they install.
class FieldForm : public TForm {
public:
    FieldForm();

    TButton* const button;
    TLabeledEdit* const third;
    TLabeledEdit* const second;
    TLabeledEdit* const first;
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
