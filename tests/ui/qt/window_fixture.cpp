/*
 * Gives each test a fresh, active window and turns its typing, key presses and clicks into Qt
 * events. Keys go to the widget that has the focus at that moment, so SetUp waits for activation
 * before a test may type.
 */
#include "window_fixture.h"

void WindowTest::SetUp() {
    form = std::make_unique<TForm1>();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&qtWindow(*form)));
}

void WindowTest::TearDown() {
    // Destroys the window while `desktop` and `watchdog` still exist.
    form.reset();
}

void WindowTest::type(const QString& text) {
    for (const QChar c : text) {
        // Looked up for each character, since a key may move the focus.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
        // Qt's key codes for letters are those of the capitals: "б" is sent with the code of "Б"
        // and the text "б".
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, static_cast<char>(c.unicode()));
        } else {
            // QTest names keys from ASCII only; other letters are sent with their own text.
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        }
    }
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
    QTest::keyClick(target, key, modifiers);
}

void WindowTest::click(const TControl* control) {
    QTest::mouseClick(&qtWidget(*control), Qt::LeftButton);
}

QColor WindowTest::label1Colour() const {
    return qtLabel(*form->Label1).palette().color(QPalette::WindowText);
}

void WindowTest::expectFocusOn(TWinControl* control) const {
    EXPECT_EQ(form->ActiveControl(), control);
    EXPECT_EQ(QApplication::focusWidget(), &qtWidget(*control));
}
