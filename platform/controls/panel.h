#pragma once

#include "platform/controls/control.h"
#include "platform/seam/settings.h"

// A plain container drawn with an outer and an inner one-pixel bevel.
class TPanel : public TControl {
public:
    explicit TPanel(TControl* parent);
    void SetBevels(TBevelCut outer, TBevelCut inner);
};
