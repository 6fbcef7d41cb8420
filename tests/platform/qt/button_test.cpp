/*
 * Checks when the button on the test form reports a click: once on a key press, not on the
 * release, and once for a mouse click. The fixture gives the button the focus and counts OnClick
 * calls in `clicks`; the tests then send events to the widget that has the focus and compare the
 * count. The keyboard tests run once for each key in the table.
 */
#include "test_form.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class Button : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form.button->OnClick = [this](TObject*) { ++clicks; };
        form.button->SetFocus();
        settle();
        // A fatal failure in SetUp keeps the test body from running, so no test sends its keys to
        // another widget or to a null one.
        ASSERT_EQ(QApplication::focusWidget(), &qtWidget(*form.button));
    }

    int clicks = 0;
};

struct PressingKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class ButtonKey : public Button, public testing::WithParamInterface<PressingKey> {
protected:
    // Builds the event by hand because QTest::keyPress cannot mark a press as auto-repeat.
    // sendEvent delivers it before returning, so `clicks` is current afterwards.
    void send(QEvent::Type type, bool autoRepeat = false) {
        QKeyEvent event(type, GetParam().key, GetParam().modifiers,
                        GetParam().key == Qt::Key_Space ? QStringLiteral(" ")
                                                        : QStringLiteral("\r"),
                        autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
};

TEST_P(ButtonKey, ClicksOnThePressNotOnTheRelease) {
    QTest::keyPress(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(clicks, 1) << "after the press";
    QTest::keyRelease(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(clicks, 1) << "after the release";
}

TEST_P(ButtonKey, AReleaseAloneDoesNothing) {
    QTest::keyRelease(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(clicks, 0);
}

TEST_P(ButtonKey, HoldingTheKeyDownClicksOnce) {
    send(QEvent::KeyPress);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease);
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKey,
                         testing::Values(PressingKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                         PressingKey{"KeypadEnter", Qt::Key_Enter,
                                                     Qt::KeypadModifier},
                                         PressingKey{"Space", Qt::Key_Space, Qt::NoModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Button, AMouseClickClicksOnce) {
    // Takes the focus off the button, where SetUp put it, so the last check shows that the click
    // moved it.
    form.first->SetFocus();
    click(*form.button);
    settle();
    EXPECT_EQ(clicks, 1);
    expectFocusOn(form.button);
}

TEST_F(Button, TheEnterThatMovedTheFocusHereDoesNotClickOnItsRelease) {
    form.third->OnKeyPress = [this](TObject*, TKeyChar& key) {
        if (key == U'\r') {
            key = 0;
            form.button->SetFocus();
        }
    };
    form.third->SetFocus();
    settle();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), &qtWidget(*form.button));
    // The press went to the third control, but this release goes to the button, which now has the
    // focus.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(clicks, 0);
    expectFocusOn(form.button);
}

} // namespace
