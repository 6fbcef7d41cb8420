#pragma once

#include "platform/win32/child_window.h"

#include <functional>

// A window that holds controls: a form's client area or a panel. It paints its face and
// hands its children's notifications and colour requests back to them.
class Container : public ChildPeer<PanelPeer> {
public:
    // A form's client area, made on first use of its handle inside the window `owner` gives.
    explicit Container(std::function<HWND()> owner);
    // A panel inside `parent`.
    explicit Container(ControlPeer& parent);
    ~Container() override;

    void setBevels(TBevelCut outer, TBevelCut inner) override;
    void setFace(COLORREF face);

    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND ownerHandle() override;
    void paint();

    std::function<HWND()> owner_;
    TBevelCut outer_ = bvNone;
    TBevelCut inner_ = bvNone;
    COLORREF face_;
    HBRUSH faceBrush_ = nullptr;
};
