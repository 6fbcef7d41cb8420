#include "platform/button.h"

#include "platform/dispatch.h"
#include "platform/qt_conversions.h"

#include <QKeyEvent>

namespace {
bool pressesButton(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}
} // namespace

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
    , TWinControl(static_cast<QWidget&>(*this)) {
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { click(); });
}

void TButton::SetCaption(std::string_view caption) {
    setText(toQString(caption));
}

void TButton::SetFont(const TFont& font) {
    applyFont(*this, font, QPalette::ButtonText);
}

void TButton::SetCursor(TCursor cursor) {
    setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TButton::click() {
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (!pressesButton(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // Holding the key down must not run through calculate and clear in one go.
    if (!event->isAutoRepeat())
        click();
}

void TButton::keyReleaseEvent(QKeyEvent* event) {
    if (pressesButton(*event))
        event->accept();
    else
        QPushButton::keyReleaseEvent(event);
}

void TButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    focusArrived(event->reason());
}
