// The Qt window on the offscreen platform, driven with QTest's key and mouse events.
#include "window_driver.h"

#include "modal_watchdog.h"
#include "platform/controls/form.h"
#include "platform/qt/qt_access.h"
#include "platform/qt/qt_conversions.h"
#include "settled_form.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// Both press and hold look keys up with at(), which throws for a key that has no entry here.
const std::map<Key, Qt::Key> qtKeys{{Key::Return, Qt::Key_Return},
                                    {Key::Tab, Qt::Key_Tab},
                                    {Key::Backspace, Qt::Key_Backspace},
                                    {Key::Space, Qt::Key_Space},
                                    {Key::Insert, Qt::Key_Insert},
                                    {Key::Minus, Qt::Key_Minus},
                                    {Key::F1, Qt::Key_F1},
                                    {Key::F4, Qt::Key_F4},
                                    {Key::B, Qt::Key_B},
                                    {Key::C, Qt::Key_C},
                                    {Key::M, Qt::Key_M},
                                    {Key::V, Qt::Key_V},
                                    {Key::X, Qt::Key_X}};

// Sends events to whichever widget Qt says has the focus, so the focus must have arrived before a
// key is sent. Handlers may leave activation and focus events queued; settle() waits for those.
class QtWindowDriver final : public WindowDriver {
public:
    explicit QtWindowDriver(TForm& form)
        : form_(form) {
        // The window becomes active through events, so this runs the event loop until it is. A
        // timeout is recorded as a failure, but the driver is still made.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&qtWindow(form_)));
    }

    void press(Key key, unsigned modifiers) override {
        QWidget* target = QApplication::focusWidget();
        // ASSERT returns from this method without sending the key; the test goes on with a failure
        // recorded.
        ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
        Qt::KeyboardModifiers qtModifiers;
        if (modifiers & Shift)
            qtModifiers |= Qt::ShiftModifier;
        if (modifiers & Ctrl)
            qtModifiers |= Qt::ControlModifier;
        if (modifiers & Alt)
            qtModifiers |= Qt::AltModifier;
        // Shift+Tab is the key Qt calls Backtab.
        const Qt::Key qtKey =
            key == Key::Tab && (modifiers & Shift) ? Qt::Key_Backtab : qtKeys.at(key);
        // A press and a release in one call. For Backtab the Shift modifier stays set as well, as
        // it does when a user presses the keys.
        QTest::keyClick(target, qtKey, qtModifiers);
    }

    // One press, the repeats and one release, with the focus widget asked for again after the
    // press. If the first press moves the focus, the repeats and the release go to the new widget,
    // as they would from a real keyboard.
    void hold(Key key, int repeats) override {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
        // Of the keys held, Space alone carries text; the others are recognised by their key code.
        const QString text = key == Key::Space ? QStringLiteral(" ") : QString();
        QTest::sendKeyEvent(QTest::Press, target, qtKeys.at(key), text, Qt::NoModifier);
        for (int i = 0; i < repeats; ++i) {
            // Built by hand for its last argument, which marks the event as an auto-repeat.
            // Widgets can tell it from a fresh press by that flag, so a plain key click would not
            // do here.
            QKeyEvent repeat(QEvent::KeyPress, qtKeys.at(key), Qt::NoModifier, text, true);
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        }
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), qtKeys.at(key), text,
                            Qt::NoModifier);
    }

    void type(std::string_view utf8) override {
        for (const QChar c : toQString(utf8)) {
            // Asked for each character, so text typed across a change of focus is split between
            // the widgets.
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
            if (c.unicode() < 0x80) {
                QTest::keyClick(target, static_cast<char>(c.unicode()));
            } else {
                // QTest names keys from ASCII only; other letters are sent with their own text.
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
            }
        }
    }

    void click(const TControl& control) override {
        // With no position given, QTest clicks the middle of the widget.
        QTest::mouseClick(&qtWidget(control), Qt::LeftButton);
    }

    // Triggers the action directly, without opening the menu it stands in.
    void choose(const TMenuItem& item) override { qtAction(item).trigger(); }

    // Another window of this program takes the activation and gives it back, so the form sees a
    // real deactivation and activation. Both waits are needed: without the first, the form could
    // be asked to activate before it had lost anything. The other window lives until the end of
    // this method.
    void reactivate() override {
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        qtWindow(form_).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&qtWindow(form_)));
    }

    void settle() override { waitUntilSettled(form_); }

    Rgb textColour(const TLabel& label) const override {
        // Read from the palette and not from painted pixels, so the label need not have been
        // repainted.
        const QColor colour = qtLabel(label).palette().color(QPalette::WindowText);
        return {colour.red(), colour.green(), colour.blue()};
    }

    bool hasFocus(const TWinControl& control) const override {
        // Qt reports no focus widget while none of the program's windows has the focus, so the
        // active window needs no check of its own.
        return QApplication::focusWidget() == &qtWidget(control);
    }

    bool windowShown() const override { return qtWindow(form_).isVisible(); }

    std::string selectedText(const TLabeledEdit& field) const override {
        return toUtf8(qtEdit(field).selectedText());
    }

    void setClipboard(std::string_view utf8) override {
        QGuiApplication::clipboard()->setText(toQString(utf8));
    }

    std::string clipboard() const override { return toUtf8(QGuiApplication::clipboard()->text()); }

private:
    // The form must outlive the driver.
    TForm& form_;
    // Runs as long as the driver does, so a box that a test leaves open is closed after the
    // default patience instead of blocking it.
    ModalWatchdog watchdog_;
};

} // namespace

std::unique_ptr<WindowDriver> makeWindowDriver(TForm& form) {
    return std::make_unique<QtWindowDriver>(form);
}
