#include "platform/qt/qt_edit.h"

#include "platform/controls/labeled_edit.h"
#include "platform/qt/spoken_results.h"
#include "platform/qt/text_copy_menu.h"
#include "platform/qt/typed_character.h"

#include <QKeyEvent>
#include <QLabel>

QtEdit::QtEdit(TLabeledEdit& owner, ControlPeer& parent)
    : WidgetPeer(parent, QPalette::Text)
    , owner_(owner) {}

void QtEdit::nameBy(LabelPeer& label) {
    dynamic_cast<QLabel&>(label).setBuddy(this);
}

void QtEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    owner_.FocusArrived(focusCause(*event));
    tellResultNews(*this);
}

// A key that types nothing for OnKeyPress still moves the caret or edits (Home, Delete,
// Shift+Insert), but its text never reaches the field: Alt+A would insert "a" otherwise.
void QtEdit::editWithoutTyping(QKeyEvent& event) {
    QKeyEvent withoutText(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                          event.nativeVirtualKey(), event.nativeModifiers(), QString(),
                          event.isAutoRepeat(), static_cast<quint16>(event.count()));
    QLineEdit::keyPressEvent(&withoutText);
    // QLineEdit judged the copy, so its verdict goes back to the real event; an ignored key can
    // still travel on to the parent.
    event.setAccepted(withoutText.isAccepted());
}

void QtEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<char32_t> typed = typedCharacter(*event);
    if (!typed) {
        editWithoutTyping(*event);
        return;
    }
    // The answer decides: 'a' back for 'a' lets Qt handle the event as usual, 'A' back inserts "A"
    // instead, and 0 inserts nothing.
    const TKeyChar key = owner_.KeyTyped(*typed);
    if (key == *typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        if (key != 0)
            insert(QString::fromUcs4(&key, 1));
        else
            copyLabelSelection(*this, *event);
        event->accept();
    }
}
