#pragma once

#include "platform/qt/qt_conversions.h"
#include "platform/seam/peers.h"

#include <QFocusEvent>
#include <QWidget>

// A peer that is itself the Qt widget it stands for. `role` is the palette role its font
// colour paints.
template <class Widget, class Peer> class WidgetPeer : public Widget, public Peer {
public:
    WidgetPeer(QWidget* parent, QPalette::ColorRole role)
        : Widget(parent)
        , role_(role) {}
    WidgetPeer(ControlPeer& parent, QPalette::ColorRole role)
        : WidgetPeer(&dynamic_cast<QWidget&>(parent), role) {}

    void placeAt(int left, int top, int width, int height) override {
        this->setGeometry(left, top, width, height);
    }
    void setShown(bool shown) override { this->setVisible(shown); }
    bool shownInWindow() const override { return this->isVisibleTo(this->window()); }
    bool focusable() const override { return this->isVisible() && this->isEnabled(); }
    void useFont(const TFont& font) override { applyFont(*this, font, role_); }
    void bringToFront() override { this->raise(); }
    void setName(std::string_view name) override { this->setObjectName(toQString(name)); }
    void takeFocus() override { this->setFocus(Qt::OtherFocusReason); }
    void dropFocus() override { this->clearFocus(); }

private:
    QPalette::ColorRole role_;
};

// Qt's reason for a focus change, as the focus rules see it: coming back with the window
// (or from a popup) is no entry.
inline FocusCause focusCause(const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return FocusCause::Returning;
    case Qt::MouseFocusReason:
        return FocusCause::Mouse;
    default:
        return FocusCause::Keyboard;
    }
}
