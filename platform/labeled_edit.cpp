#include "platform/labeled_edit.h"

#include "platform/dispatch.h"
#include "platform/qt_conversions.h"
#include "platform/typed_character.h"

#include <QKeyEvent>

TLabeledEdit::TLabeledEdit(QWidget* parent)
    : QLineEdit(parent)
    , TWinControl(static_cast<QWidget&>(*this))
    , EditLabel(new TLabel(parent)) {
    EditLabel->setBuddy(this);
}

std::string TLabeledEdit::Text() const {
    return toUtf8(text());
}

void TLabeledEdit::SetText(std::string_view text) {
    setText(toQString(text));
}

void TLabeledEdit::SetFont(const TFont& font) {
    applyFont(*this, font, QPalette::Text);
}

void TLabeledEdit::SetLabelPlacement(TLabelPosition position, int spacing) {
    labelPosition_ = position;
    labelSpacing_ = spacing;
    placeLabel();
}

void TLabeledEdit::placeLabel() {
    switch (labelPosition_) {
    case lpAbove:
        EditLabel->move(x(), y() - EditLabel->height() - labelSpacing_);
        break;
    }
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    placeLabel();
}

void TLabeledEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    focusArrived(event->reason());
}

void TLabeledEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<char32_t> typed = typedCharacter(*event);
    if (!typed) {
        editWithoutTyping(*event);
        return;
    }
    if (!OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A handler that fails discards the key.
    TKeyChar key = 0;
    Dispatch([&] {
        TKeyChar handled = *typed;
        OnKeyPress(this, handled);
        key = handled;
    });
    if (key == *typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        if (key != 0)
            insert(QString::fromUcs4(&key, 1));
        event->accept();
    }
}

// A key that types nothing for OnKeyPress still moves the caret or edits (Home, Delete,
// Shift+Insert), but its text never reaches the field: Alt+A would insert "a" otherwise.
void TLabeledEdit::editWithoutTyping(QKeyEvent& event) {
    QKeyEvent withoutText(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                          event.nativeVirtualKey(), event.nativeModifiers(), QString(),
                          event.isAutoRepeat(), static_cast<quint16>(event.count()));
    QLineEdit::keyPressEvent(&withoutText);
    event.setAccepted(withoutText.isAccepted());
}
