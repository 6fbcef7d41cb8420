#include "platform/qt/qt_button.h"

#include "platform/controls/button.h"
#include "platform/qt/spoken_results.h"
#include "platform/qt/text_copy_menu.h"

#include <QKeyEvent>

namespace {
ButtonKey buttonKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ButtonKey::Enter;
    case Qt::Key_Space:
        return ButtonKey::Space;
    default:
        return ButtonKey::Other;
    }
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
    if (copyLabelSelection(*this, *event) ||
        owner_.KeyDown(buttonKey(*event), event->isAutoRepeat()))
        event->accept();
    else
        QPushButton::keyPressEvent(event);
}

void QtButton::keyReleaseEvent(QKeyEvent* event) {
    if (owner_.KeyUp(buttonKey(*event)))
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
    tellResultNews(*this);
}
