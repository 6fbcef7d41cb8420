// Run under a locale whose decimal separator is the full stop.
#include "window_table_test.h"

#include "platform/rules/decimal_separator.h"

using PointLocale = WindowTable;

TEST_F(PointLocale, BothSeparatorKeysTypeTheRegionalFullStop) {
    ASSERT_EQ(DecimalSeparator(), '.');
    // The field takes both separators and turns the comma into a full stop. Two of them in one
    // text are not refused.
    type("6,5.5");
    EXPECT_EQ(form->LabeledEdit1->Text(), "6.5.5");
}

TEST_F(PointLocale, NumbersAreReadAndWrittenWithTheFullStopAndFixedTextsKeepTheirCommas) {
    type("65.5");
    press(Key::Return);
    // The remainder is 100 - 65.5 = 34.5.
    EXPECT_EQ(form->Label2->Caption(), "в норме палочкоядерных 3-5%, на оставшиеся: 34.5%");

    // The eight values add up to 100.
    fill({"65", "4", "1", "0", "0", "6", "22", "2"});
    click(form->Button1);
    EXPECT_EQ(form->Label1->Caption(), "Индекс Каль-Калифа равен  0.9 при норме 0,3-1,5 усл.ед.");
}
