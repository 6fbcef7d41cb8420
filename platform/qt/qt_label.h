#pragma once

#include "platform/qt/widget_peer.h"

#include <QLabel>

class QtLabel final : public WidgetPeer<QLabel, LabelPeer> {
public:
    explicit QtLabel(ControlPeer& parent);
    ~QtLabel() override;
    std::string utf8Text() const override { return toUtf8(text()); }
    void setUtf8Text(std::string_view text) override;
    void wrapWords(bool wrap) override { setWordWrap(wrap); }
    // A result text, which screen readers are told of (spoken_results.h).
    void selectableByMouse(bool selectable, const CopyMenuWords& words) override;

protected:
    // Qt's text machinery for selecting is made when the mouse first comes over the label,
    // not at start.
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A number is selected whole, with its decimals (wordAt()), not up to its comma.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool selectable_ = false;
    CopyMenuWords copyMenuWords_;
};
