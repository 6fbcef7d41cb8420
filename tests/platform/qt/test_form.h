#pragma once

#include "field_form.h"
#include "modal_watchdog.h"
#include "platform/controls/button.h"
#include "platform/controls/form.h"
#include "platform/controls/labeled_edit.h"
#include "platform/controls/main_menu.h"
#include "platform/qt/qt_access.h"
#include "recording_desktop.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The field form, seen through Qt.
class TestForm : public FieldForm {
public:
    // The control that has Qt's focus; nullptr when none of them has.
    const TWinControl* withQtFocus() const;
};

// A key as the keyboard sends it; without `text`, the text QTest gives the key.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
};

// Keys go where a user's keyboard sends them: to the widget that has Qt's focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void press(const KeyStroke& stroke);
void click(QWidget& widget);
void click(const TControl& control);

// The form shown and active on the offscreen platform, with the desktop recorded and a
// watchdog against boxes left open.
class FormTest : public testing::Test {
protected:
    void SetUp() override;

    // Waits until the queued activation and focus events have arrived (waitUntilSettled).
    void settle();
    // Fails unless the layer's active control and Qt's focus both are `control`.
    void expectFocusOn(const TWinControl* control);

    RecordingDesktopScope desktop;
    ModalWatchdog watchdog;
    TestForm form;
    // What showing the form ran, before the test began.
    std::vector<std::string> eventsOfShow;
};
