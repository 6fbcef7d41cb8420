#pragma once

#include "platform/seam/peers.h"
#include "platform/web/dom_control.h"

#include <string>
#include <string_view>

// The window's controls as page elements: a panel a <div>, a label a <div> that screen readers
// announce when it changes (a <label> once it names a field), a field an <input>, a button a
// <button>.
class WebPanel final : public DomControl<PanelPeer> {
public:
    explicit WebPanel(ControlPeer& parent);
    void setBevels(TBevelCut outer, TBevelCut inner) override;
};

class WebLabel final : public DomControl<LabelPeer> {
public:
    explicit WebLabel(ControlPeer& parent);
    std::string utf8Text() const override;
    void setUtf8Text(std::string_view text) override;
    void wrapWords(bool wrap) override;
    // The browser's own menu copies selected text, in the browser's language; `words` are not
    // drawn.
    void selectableByMouse(bool selectable, const CopyMenuWords& words) override;
};

class WebEdit final : public DomFocusable<EditPeer> {
public:
    WebEdit(EditEvents& owner, ControlPeer& parent);
    std::string utf8Text() const override;
    void setUtf8Text(std::string_view text) override;
    void selectWhole() override;
    void nameBy(LabelPeer& label) override;
};

class WebButton final : public DomFocusable<ButtonPeer> {
public:
    WebButton(ButtonEvents& owner, ControlPeer& parent);
    void setUtf8Caption(std::string_view caption) override;
    void useCursor(TCursor cursor) override;
};

// The form's client area, the parent of its top controls.
class WebClientArea final : public DomControl<ControlPeer> {
public:
    using DomControl::DomControl;
};
