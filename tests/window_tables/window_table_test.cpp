/*
 * Shows the real form before a driver is made for it, and afterwards destroys the driver first,
 * because it was made from a reference to that form.
 */
#include "window_table_test.h"

#include <ostream>

void WindowTable::SetUp() {
    form = std::make_unique<TForm1>();
    form->Show();
    driver = makeWindowDriver(*form);
}

void WindowTable::TearDown() {
    driver.reset();
    form.reset();
}

void WindowTable::expectFocusOn(const TWinControl* control) const {
    EXPECT_EQ(form->ActiveControl(), control);
    EXPECT_TRUE(driver->hasFocus(*control)) << "the toolkit's focus is elsewhere";
}

void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}
