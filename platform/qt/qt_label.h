#pragma once

#include "platform/qt/widget_peer.h"

#include <QLabel>

class QtLabel final : public WidgetPeer<QLabel, LabelPeer> {
public:
    explicit QtLabel(ControlPeer& parent);
    std::string utf8Text() const override { return toUtf8(text()); }
    void setUtf8Text(std::string_view text) override { setText(toQString(text)); }
    void wrapWords(bool wrap) override { setWordWrap(wrap); }
    void selectableByMouse(bool selectable) override { selectable_ = selectable; }

protected:
    // Qt's text machinery for selecting is made when the mouse first comes over the label,
    // not at start.
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool selectable_ = false;
};
