#include "platform/qt/key_sequence.h"

QKeySequence toKeySequence(TShortCut shortCut) {
    const int virtualKey = shortCut & 0xFF;
    int key = 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        key = Qt::Key_A + (virtualKey - 'A');
    else if (virtualKey >= '0' && virtualKey <= '9')
        key = Qt::Key_0 + (virtualKey - '0');
    else if (virtualKey >= 112 && virtualKey <= 123)
        key = Qt::Key_F1 + (virtualKey - 112);
    else
        return {};
    int modifiers = 0;
    if (shortCut & 0x2000)
        modifiers |= Qt::SHIFT;
    if (shortCut & 0x4000)
        modifiers |= Qt::CTRL;
    if (shortCut & 0x8000)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}
