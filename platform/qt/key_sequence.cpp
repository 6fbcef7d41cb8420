/*
 * Translates a numeric shortcut into Qt's key sequence by adding modifier flags to the key that
 * shortCutKey splits off.
 */
#include "platform/qt/key_sequence.h"

QKeySequence toKeySequence(TShortCut shortCut) {
    const ShortCutKey parts = shortCutKey(shortCut);
    int key = 0;
    switch (parts.range) {
    case ShortCutKey::Range::None:
        // Returns before the modifiers are looked at, so modifiers without a known key give no
        // sequence.
        return {};
    case ShortCutKey::Range::Letter:
        // The number counts from the start of its range and Qt's key codes are consecutive: 2
        // gives Key_A + 2, which is Key_C.
        key = Qt::Key_A + parts.number;
        break;
    case ShortCutKey::Range::Digit:
        key = Qt::Key_0 + parts.number;
        break;
    case ShortCutKey::Range::Function:
        key = Qt::Key_F1 + parts.number;
        break;
    }
    int modifiers = 0;
    if (parts.shift)
        modifiers |= Qt::SHIFT;
    if (parts.ctrl)
        modifiers |= Qt::CTRL;
    if (parts.alt)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}
