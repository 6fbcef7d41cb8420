#pragma once

#include "platform/qt/widget_peer.h"

#include <QLabel>

class QtLabel final : public WidgetPeer<QLabel, LabelPeer> {
public:
    explicit QtLabel(ControlPeer& parent);
    std::string utf8Text() const override { return toUtf8(text()); }
    void setUtf8Text(std::string_view text) override { setText(toQString(text)); }
    void wrapWords(bool wrap) override { setWordWrap(wrap); }
};
