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

void WindowTable::fill(const std::array<std::string, 8>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        fields()[i]->SetText(texts[i]);
}

std::array<TLabeledEdit*, 8> WindowTable::fields() const {
    return {form->LabeledEdit1, form->LabeledEdit2, form->LabeledEdit3, form->LabeledEdit4,
            form->LabeledEdit5, form->LabeledEdit6, form->LabeledEdit7, form->LabeledEdit8};
}

std::vector<std::string> WindowTable::messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : desktop->messages)
        texts.push_back(message.text);
    return texts;
}

void WindowTable::expectFocusOn(const TWinControl* control) const {
    EXPECT_EQ(form->ActiveControl(), control);
    EXPECT_TRUE(driver->hasFocus(*control)) << "the toolkit's focus is elsewhere";
}

void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}
