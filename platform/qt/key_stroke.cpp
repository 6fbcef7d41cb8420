#include "platform/qt/key_stroke.h"

#include <QKeyEvent>

namespace {

int virtualKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

} // namespace

KeyStroke keyStroke(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool thirdLevel = modifiers & Qt::GroupSwitchModifier;
    const QList<uint> text = event.text().toUcs4();
    unsigned held = 0;
    if (modifiers & Qt::ShiftModifier)
        held |= KeyStroke::Shift;
    if (modifiers & Qt::ControlModifier)
        held |= KeyStroke::Ctrl;
    if (thirdLevel)
        held |= KeyStroke::AltGr;
    else if (modifiers & Qt::AltModifier)
        held |= KeyStroke::Alt;
    if (modifiers & Qt::MetaModifier)
        held |= KeyStroke::Super;
    return {virtualKey(event.key()), text.isEmpty() ? char32_t{0} : char32_t{text.front()}, held};
}
