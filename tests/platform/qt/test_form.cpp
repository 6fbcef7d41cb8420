/*
 * Drives the shared test form with real Qt key and mouse events and compares the layer's idea of
 * the focus with Qt's. SetUp() shows the form, waits for activation and sets aside the events this
 * caused, so tests begin with an empty list.
 */
#include "test_form.h"

#include "settled_form.h"

#include <QApplication>

#include <utility>

const TWinControl* TestForm::withQtFocus() const {
    for (const TWinControl* control :
         std::initializer_list<const TWinControl*>{first, second, third, button}) {
        if (QApplication::focusWidget() == &qtWidget(*control))
            return control;
    }
    return nullptr;
}

void FormTest::SetUp() {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&qtWindow(form)));
    // Must come before the exchange, or late focus events would land in the test's own list.
    settle();
    eventsOfShow = std::exchange(form.events, {});
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    press({key, modifiers});
}

void press(const KeyStroke& stroke) {
    // Looked up for each stroke, because the previous key may have moved the focus.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
    if (stroke.text.isEmpty())
        QTest::keyClick(target, stroke.key, stroke.modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
}

void click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void click(const TControl& control) {
    click(qtWidget(control));
}

void FormTest::settle() {
    waitUntilSettled(form);
}

void FormTest::expectFocusOn(const TWinControl* control) {
    EXPECT_STREQ(form.nameOf(form.ActiveControl()), form.nameOf(control)) << "active control";
    // A null control means that no widget at all may have Qt's focus.
    EXPECT_EQ(QApplication::focusWidget(), control ? &qtWidget(*control) : nullptr)
        << "Qt's focus widget";
}
