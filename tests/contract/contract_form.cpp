/*
 * A form that logs its clicks, and the fixture that shows it and drives it for each test.
 */
#include "contract_form.h"

namespace {
TNotifyEvent record(std::vector<std::string>& events, std::string entry) {
    // The log is held by reference and must outlive the handler; the entry is copied.
    return [&events, entry](TObject*) { events.push_back(entry); };
}
} // namespace

ContractForm::ContractForm()
    : menu(*this)
    , file(menu.file)
    , calculate(menu.calculate)
    , help(menu.help) {
    file->OnClick = record(events, "File");
    calculate->OnClick = record(events, "Calculate");
    help->OnClick = record(events, "Help");
    button->OnClick = record(events, "click");
}

void Contract::SetUp() {
    form = std::make_unique<ContractForm>();
    form->Show();
    driver = makeWindowDriver(*form);
    driver->settle();
    // Set aside, so that a test sees only the events it causes.
    eventsOfShow = form->events;
    form->events.clear();
}

void Contract::TearDown() {
    // The driver was made for the form, so it goes first.
    driver.reset();
    form.reset();
}

void Contract::expectFocusOn(const TWinControl* control) const {
    EXPECT_STREQ(form->nameOf(form->ActiveControl()), form->nameOf(control));
    EXPECT_TRUE(control && driver->hasFocus(*control)) << "the toolkit's focus is elsewhere";
}
