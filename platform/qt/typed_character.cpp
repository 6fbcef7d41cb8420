#include "platform/qt/typed_character.h"

#include <QKeyEvent>

std::optional<char32_t> typedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // AltGr (a layout's third level) types characters; X11 may report it as a group switch,
    // with or without Alt. Plain Alt and Super are menu and system keys, never typing.
    const bool thirdLevel = modifiers & Qt::GroupSwitchModifier;
    if (!thirdLevel && (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    // Qt's shortcuts disregard the group switch, so Ctrl+V with AltGr held would paste unseen.
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char32_t>(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U'\r';
    case Qt::Key_Backspace:
        return U'\b';
    case Qt::Key_Escape:
        return U'\x1b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const QList<uint> text = event.text().toUcs4();
    if (text.isEmpty() || text.front() < 0x20 || text.front() == 0x7f)
        return std::nullopt;
    return static_cast<char32_t>(text.front());
}
