#include "platform/controls/panel.h"

#include "platform/seam/backend.h"

TPanel::TPanel(TControl* parent)
    : TControl(parent) {
    attach(currentBackend().makePanel(*this, parent->peer()));
}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner) {
    static_cast<PanelPeer&>(peer()).setBevels(outer, inner);
}
