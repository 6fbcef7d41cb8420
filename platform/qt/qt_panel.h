#pragma once

#include "platform/qt/widget_peer.h"

#include <QFrame>

// A plain container drawn with an outer and an inner one-pixel bevel.
class QtPanel final : public WidgetPeer<QFrame, PanelPeer> {
public:
    explicit QtPanel(ControlPeer& parent);
    void setBevels(TBevelCut outer, TBevelCut inner) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
};
