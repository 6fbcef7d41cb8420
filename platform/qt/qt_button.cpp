#include "platform/qt/qt_button.h"

#include "platform/button.h"
#include "platform/qt/text_copy_menu.h"

#include <QKeyEvent>

namespace {
bool pressesButton(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}
} // namespace

QtButton::QtButton(TButton& owner, ControlPeer& parent)
    : WidgetPeer(parent, QPalette::ButtonText)
    , owner_(owner) {
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { owner_.Click(); });
}

void QtButton::useCursor(TCursor cursor) {
    setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void QtButton::keyPressEvent(QKeyEvent* event) {
    if (copyLabelSelection(*this, *event)) {
        event->accept();
        return;
    }
    if (!pressesButton(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // Holding the key down must not run through calculate and clear in one go.
    if (!event->isAutoRepeat())
        owner_.Click();
}

void QtButton::keyReleaseEvent(QKeyEvent* event) {
    if (pressesButton(*event))
        event->accept();
    else
        QPushButton::keyReleaseEvent(event);
}

// Qt shows the focus mark only once Tab has been used; the keyboard workflow reaches the
// buttons by Enter, through a handler's SetFocus, and must see the mark there too.
void QtButton::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::OtherFocusReason)
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
    QPushButton::focusInEvent(event);
    owner_.FocusArrived(focusCause(*event));
}
