#include "field_form.h"

#include <initializer_list>

namespace {

TLabeledEdit* fieldAt(TControl* parent, int top) {
    auto* field = new TLabeledEdit(parent);
    field->SetBounds(16, top, 120, 21);
    return field;
}

} // namespace

FieldForm::FieldForm()
    : button(new TButton(ClientArea()))
    , third(fieldAt(ClientArea(), 104))
    , second(fieldAt(ClientArea(), 64))
    , first(fieldAt(ClientArea(), 24)) {
    SetClientSize(240, 180);
    button->SetBounds(16, 140, 90, 25);
    button->SetCaption("Go");
    SetTabOrder({first, second, third, button});
    for (TWinControl* control : std::initializer_list<TWinControl*>{first, second, third, button})
        control->OnEnter = [this](TObject* sender) {
            events.push_back(std::string("enter ") + nameOf(dynamic_cast<TWinControl*>(sender)));
        };
}

const char* FieldForm::nameOf(const TWinControl* control) const {
    if (control == first)
        return "first";
    if (control == second)
        return "second";
    if (control == third)
        return "third";
    if (control == button)
        return "button";
    return control ? "another control" : "no control";
}

// The members depend on declaration order: file needs bar, and the two items need file.
TestMenu::TestMenu(TForm& form)
    : bar(*new TMainMenu(form))
    , file(bar.Add("&File", 16461))
    , calculate(file->Add("Calculate", 16450))
    , help(file->Add("Help", 112)) {}
