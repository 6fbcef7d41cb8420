#include "test_form.h"

#include "platform/controls/application.h"

#include <QApplication>

#include <functional>
#include <stdexcept>

namespace {

[[noreturn]] void fail() {
    throw std::runtime_error("boom");
}

struct ThrowingHandler {
    const char* name;
    std::function<void(TestForm&, TestMenu&)> install;
    // Runs after `install` and sends the input that makes the handler throw.
    std::function<void(TestForm&)> trigger;
    const char* message;
};

class HandlerException : public FormTest, public testing::WithParamInterface<ThrowingHandler> {
protected:
    TestMenu menu{form};
};

TEST_P(HandlerException, IsShownAsAnErrorAndTheProgramCarriesOn) {
    // Without this, two empty titles would compare equal below and prove nothing.
    ASSERT_FALSE(Application->Title().empty());
    GetParam().install(form, menu);
    GetParam().trigger(form);
    settle();
    // Fatal on a mismatch, since the next lines index the first message. It also catches an
    // exception reported twice.
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].title, Application->Title());
    EXPECT_EQ(desktop->messages[0].text, GetParam().message);
    EXPECT_EQ(desktop->messages[0].icon, MessageIcon::Error);

    TWinControl* before = form.ActiveControl();
    ASSERT_NE(before, nullptr);
    press(Qt::Key_Tab);
    settle();
    EXPECT_NE(form.ActiveControl(), before) << "Tab no longer moves the focus";
    expectFocusOn(form.ActiveControl());
}

// The key cases rely on the first control having the focus once the form is shown. The last case
// throws an int, which has no what(), so a fixed text is expected instead of "boom".
INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerException,
    testing::Values(
        ThrowingHandler{
            "OnClick",
            [](TestForm& form, TestMenu&) { form.button->OnClick = [](TObject*) { fail(); }; },
            [](TestForm& form) { click(*form.button); }, "boom"},
        ThrowingHandler{
            "OnEnterByTab",
            [](TestForm& form, TestMenu&) { form.second->OnEnter = [](TObject*) { fail(); }; },
            [](TestForm&) { press(Qt::Key_Tab); }, "boom"},
        ThrowingHandler{"OnEnterBySetFocusInAHandler",
                        [](TestForm& form, TestMenu&) {
                            form.first->OnKeyPress = [&form](TObject*, TKeyChar&) {
                                // OnEnter runs inside SetFocus, so this exception starts two
                                // handlers deep, and still one message is expected.
                                form.third->SetFocus();
                            };
                            form.third->OnEnter = [](TObject*) { fail(); };
                        },
                        [](TestForm&) { press(Qt::Key_Return); }, "boom"},
        ThrowingHandler{"OnKeyPress",
                        [](TestForm& form, TestMenu&) {
                            form.first->OnKeyPress = [](TObject*, TKeyChar&) { fail(); };
                        },
                        [](TestForm&) { press(Qt::Key_5); }, "boom"},
        ThrowingHandler{
            "MenuItem",
            [](TestForm&, TestMenu& menu) { menu.calculate->OnClick = [](TObject*) { fail(); }; },
            [](TestForm&) { press(Qt::Key_B, Qt::ControlModifier); }, "boom"},
        ThrowingHandler{
            "NotAStandardException",
            [](TestForm& form, TestMenu&) { form.button->OnClick = [](TObject*) { throw 42; }; },
            [](TestForm& form) { click(*form.button); }, "Unknown exception."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
