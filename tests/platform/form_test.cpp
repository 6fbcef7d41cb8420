/*
 * Checks a form's border style and border icons through the Qt window behind it. The first suite
 * shows a form with a 300 by 200 client area, then resizes its window from outside to see whether
 * the style lets it grow. The second sets icons on a form that is never shown and reads the
 * window's flags.
 */
#include "test_form.h"

#include <QApplication>

#include <functional>

namespace {

struct BorderCase {
    const char* name;
    // Applied to a fresh form before it is shown, so a case can also fix the order of the calls.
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
    // Sizes are read only once the window is on screen, when its layout has been applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qtWindow(form)));
    EXPECT_EQ(qtWidget(*form.ClientArea()).size(), QSize(300, 200));
    // A window that can't be resized has equal minimum and maximum sizes.
    EXPECT_EQ(qtWindow(form).minimumSize() != qtWindow(form).maximumSize(), GetParam().resizable);

    const QSize designed = qtWindow(form).size();
    qtWindow(form).resize(designed + QSize(150, 100));
    // A resize may take effect only after events are handled, so the loop runs for 50 ms before
    // the size is read.
    QTest::qWait(50);
    EXPECT_EQ(qtWindow(form).size() != designed, GetParam().resizable);
    // The client area keeps its designed size even where the window grew by 150 by 100.
    EXPECT_EQ(qtWidget(*form.ClientArea()).size(), QSize(300, 200));
}

// The fixed border is set both before and after the client size, as neither order may change the
// outcome.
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
    // Every flag in present must be set and every flag in absent clear; a flag in neither is not
    // checked.
    Qt::WindowFlags present;
    Qt::WindowFlags absent;
};

class FormBorderIcons : public testing::TestWithParam<IconsCase> {};

TEST_P(FormBorderIcons, OfferOnlyTheButtonsAsked) {
    TForm form;
    form.SetBorderIcons(GetParam().icons);
    const Qt::WindowFlags flags = qtWindow(form).windowFlags();
    // Masking and comparing with the whole mask demands all the flags, where a plain test for
    // non-zero would accept one of them.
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

} // namespace
