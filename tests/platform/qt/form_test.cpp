#include "test_form.h"

#include "platform/controls/label.h"
#include "platform/controls/panel.h"

#include <QApplication>
#include <QFontInfo>

#include <functional>

namespace {

struct BorderCase {
    // GoogleTest appends this to the test's name, so it must be unique within the suite and made
    // of letters, digits and underscores.
    const char* name;
    // Runs before the form is shown. The order of its calls is part of the case: a border style
    // set before or after the client size has to give the same 300 by 200 area.
    std::function<void(TForm&)> design;
    bool resizable;
};

class FormBorder : public testing::TestWithParam<BorderCase> {};

TEST_P(FormBorder, DecidesWhetherTheWindowResizesAroundAnExactClientArea) {
    ModalWatchdog watchdog;
    TForm form;
    TestMenu menu(form);
    GetParam().design(form);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qtWindow(form)));
    EXPECT_EQ(qtWidget(*form.ClientArea()).size(), QSize(300, 200));
    // Qt fixes a window's size by making its minimum and maximum equal, so differing limits mean
    // that it can be resized.
    EXPECT_EQ(qtWindow(form).minimumSize() != qtWindow(form).maximumSize(), GetParam().resizable);

    // Read from the window instead of assumed, since the window may be larger than the 300 by 200
    // client area inside it.
    const QSize designed = qtWindow(form).size();
    const QSize asked = designed + QSize(150, 100);
    qtWindow(form).resize(asked);
    // Qt holds a fixed window to its size at once; the platform window follows the widget.
    const QSize expected = GetParam().resizable ? asked : designed;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return qtWindow(form).size() == expected &&
               qtWindow(form).windowHandle()->size() == expected;
    })) << "the window is "
        << qtWindow(form).width() << "x" << qtWindow(form).height();
    // The client area keeps its designed size even in the sizeable case, where the window around
    // it has just grown by 150 by 100.
    EXPECT_EQ(qtWidget(*form.ClientArea()).size(), QSize(300, 200));
}

INSTANTIATE_TEST_SUITE_P(Styles, FormBorder,
                         testing::Values(BorderCase{"SingleThenClientSize",
                                                    [](TForm& form) {
                                                        form.SetBorderStyle(bsSingle);
                                                        form.SetClientSize(300, 200);
                                                    },
                                                    false},
                                         BorderCase{"ClientSizeThenSingle",
                                                    [](TForm& form) {
                                                        form.SetClientSize(300, 200);
                                                        form.SetBorderStyle(bsSingle);
                                                    },
                                                    false},
                                         BorderCase{"Sizeable",
                                                    [](TForm& form) {
                                                        form.SetBorderStyle(bsSizeable);
                                                        form.SetClientSize(300, 200);
                                                    },
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IconsCase {
    const char* name;
    int icons;
    Qt::WindowFlags present;
    Qt::WindowFlags absent;
};

class FormBorderIcons : public testing::TestWithParam<IconsCase> {};

TEST_P(FormBorderIcons, OfferOnlyTheButtonsAsked) {
    TForm form;
    form.SetBorderIcons(GetParam().icons);
    const Qt::WindowFlags flags = qtWindow(form).windowFlags();
    // Comparing with the whole mask demands every flag in it. A test for non-zero would let the
    // close button alone satisfy a case that also asks for the minimize button.
    EXPECT_EQ(flags & GetParam().present, GetParam().present);
    EXPECT_EQ(flags & GetParam().absent, Qt::WindowFlags());
}

INSTANTIATE_TEST_SUITE_P(
    Icons, FormBorderIcons,
    testing::Values(IconsCase{"SystemMenuAndMinimize", biSystemMenu | biMinimize,
                              Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint},
                    IconsCase{"SystemMenuOnly", biSystemMenu, Qt::WindowCloseButtonHint,
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
                    IconsCase{"All",
                              biSystemMenu | biMinimize | biMaximize,
                              Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowMaximizeButtonHint,
                              {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FontCase {
    const char* name;
    // Chooses the side of Show() on which the form gets its font; the expectations are the same
    // for both.
    bool setWhileShown;
};

class FormFont : public testing::TestWithParam<FontCase> {};

TEST_P(FormFont, ReachesTheControlsWithoutAFontOfTheirOwnAndNoOthers) {
    ModalWatchdog watchdog;
    TForm form;
    form.SetClientSize(300, 200);
    auto* panel = new TPanel(form.ClientArea());
    auto* label = new TLabel(panel);
    // The label sits inside the panel, two levels below the form, and differs from the form's font
    // in size, weight, underline and colour, so a leak of any of these shows up below.
    label->SetFont({"MS Sans Serif", 13, true, false, clBlue});
    const TFont formFont{"MS Sans Serif", 17, false, true, clNavy};
    if (!GetParam().setWhileShown)
        form.SetFont(formFont);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qtWindow(form)));
    if (GetParam().setWhileShown)
        form.SetFont(formFont);

    const QWidget& inheriting = qtWidget(*panel);
    EXPECT_EQ(inheriting.font().pixelSize(), 17);
    EXPECT_TRUE(inheriting.font().underline());
    // QFontInfo reports the family that Qt really uses, whereas font() would give back the one
    // requested. The expectation therefore depends on the fonts available where the test runs.
    EXPECT_EQ(QFontInfo(inheriting.font()).family(), "Liberation Sans");
    EXPECT_EQ(inheriting.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    const QWidget& own = qtWidget(*label);
    EXPECT_EQ(own.font().pixelSize(), 13);
    EXPECT_TRUE(own.font().bold());
    // Qt widgets inherit font attributes one by one, so a label font that left underline unset
    // would take it from the form. The label's false has to count as a choice of its own.
    EXPECT_FALSE(own.font().underline());
    EXPECT_EQ(own.palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Moments, FormFont,
                         testing::Values(FontCase{"SetBeforeShowing", false},
                                         FontCase{"SetWhileShown", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
