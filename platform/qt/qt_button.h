#pragma once

#include "platform/qt/widget_peer.h"

#include <QPushButton>

class TButton;

// Pressed by Enter or Space on the key press (a QPushButton outside a dialog ignores
// Return), never on the release of a key pressed elsewhere.
class QtButton final : public WidgetPeer<QPushButton, ButtonPeer> {
public:
    QtButton(ButtonEvents& owner, ControlPeer& parent);
    void setUtf8Caption(std::string_view caption) override { setText(toQString(caption)); }
    void useCursor(TCursor cursor) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ButtonEvents& owner_;
};
