#include "platform/qt/qt_edit.h"

#include "platform/labeled_edit.h"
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
}

void QtEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<char32_t> typed = typedCharacter(*event);
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const TKeyChar key = owner_.KeyTyped(*typed);
    if (key == *typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        if (key != 0)
            insert(QString::fromUcs4(&key, 1));
        event->accept();
    }
}
