#pragma once

#include "modal_watchdog.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/labeled_edit.h"
#include "platform/main_menu.h"
#include "platform/qt/qt_access.h"
#include "recording_desktop.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Three fields and a button, in that tab order. Every OnEnter is written to `events` as
// "enter <name>"; tests add their own entries from the handlers they install.
class TestForm : public TForm {
public:
    TestForm();

    TLabeledEdit* const first;
    TLabeledEdit* const second;
    TLabeledEdit* const third;
    TButton* const button;
    std::vector<std::string> events;

    const char* nameOf(const TWinControl* control) const;
    // The control that has Qt's focus; nullptr when none of them has.
    const TWinControl* withQtFocus() const;
};

// A menu bar on `form`: "&File" (Ctrl+M) holding "Calculate" (Ctrl+B) and "Help" (F1).
struct TestMenu {
    explicit TestMenu(TForm& form);

    TMainMenu& bar; // owned by the form
    TMenuItem* const file;
    TMenuItem* const calculate;
    TMenuItem* const help;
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

    // Lets queued activation and focus events arrive, as they would while a user pauses.
    void settle();
    // Fails unless the layer's active control and Qt's focus both are `control`.
    void expectFocusOn(const TWinControl* control);

    RecordingDesktopScope desktop;
    ModalWatchdog watchdog;
    TestForm form;
    // What showing the form ran, before the test began.
    std::vector<std::string> eventsOfShow;
};
