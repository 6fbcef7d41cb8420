#include "contract_form.h"

namespace {
TNotifyEvent record(std::vector<std::string>& events, std::string entry) {
    return [&events, entry](TObject*) { events.push_back(entry); };
}
} // namespace

ContractForm::ContractForm()
    : first(new TLabeledEdit(ClientArea()))
    , second(new TLabeledEdit(ClientArea()))
    , third(new TLabeledEdit(ClientArea()))
    , button(new TButton(ClientArea())) {
    SetCaption("Contract");
    SetPosition(100, 100);
    SetClientSize(300, 200);
    auto* menu = new TMainMenu(*this);
    file = menu->Add("&File", shortCutCtrl | 'M');
    calculate = file->Add("Calculate", shortCutCtrl | 'B');
    help = file->Add("Help", 112);
    file->OnClick = record(events, "File");
    calculate->OnClick = record(events, "Calculate");
    help->OnClick = record(events, "Help");
    int top = 20;
    for (TLabeledEdit* field : {first, second, third}) {
        field->SetBounds(10, top, 120, 21);
        field->OnEnter = record(events, std::string("enter ") + nameOf(field));
        top += 40;
    }
    button->SetBounds(150, 20, 75, 25);
    button->SetCaption("Go");
    button->OnEnter = record(events, "enter button");
    button->OnClick = record(events, "click");
    SetTabOrder({first, second, third, button});
}

const char* ContractForm::nameOf(const TWinControl* control) const {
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

void Contract::SetUp() {
    form = std::make_unique<ContractForm>();
    form->Show();
    driver = makeWindowDriver(*form);
    driver->settle();
    eventsOfShow = form->events;
    form->events.clear();
}

void Contract::TearDown() {
    driver.reset();
    form.reset();
}

void Contract::expectFocusOn(const TWinControl* control) const {
    EXPECT_STREQ(form->nameOf(form->ActiveControl()), form->nameOf(control));
    EXPECT_TRUE(control && driver->hasFocus(*control)) << "the toolkit's focus is elsewhere";
}
