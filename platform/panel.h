#pragma once

#include "platform/control.h"

#include <QFrame>

enum class TBevelCut { bvNone, bvLowered, bvRaised };
using enum TBevelCut;

// A plain container drawn with an outer and an inner one-pixel bevel.
class TPanel : public QFrame, public TControl {
public:
    explicit TPanel(QWidget* parent);
    void SetBevels(TBevelCut outer, TBevelCut inner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
};
