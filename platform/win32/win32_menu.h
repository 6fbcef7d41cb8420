#pragma once

#include "platform/seam/peers.h"

#include <windows.h>

#include <string>

class TMenuItem;

// The window a menu belongs to: it runs the items' commands.
class MenuOwner {
public:
    virtual HWND handle() = 0;
    // A command id for choosing `item` or pressing its shortcut.
    virtual WORD addCommand(TMenuItem& item, TShortCut shortCut) = 0;
    // After a change to the menu: a shown window's bar is drawn again at once.
    virtual void redrawMenuBar() = 0;

protected:
    ~MenuOwner() = default;
};

// An item of the form's menu bar (with its drop-down) or of a drop-down. The window owns
// the menus and destroys them with itself.
class Win32MenuItem final : public MenuItemPeer {
public:
    Win32MenuItem(MenuOwner& form, HMENU dropDown, WORD command)
        : form_(form)
        , dropDown_(dropDown)
        , command_(command) {}

    std::unique_ptr<MenuItemPeer> add(TMenuItem& item, std::string_view caption,
                                      TShortCut shortCut) override;
    // Nothing in the window shows hints.
    void setHint(std::string_view) override {}
    // What the window is sent (WM_COMMAND) when the item is chosen.
    WORD command() const { return command_; }

private:
    MenuOwner& form_;
    HMENU dropDown_;
    WORD command_;
};

// The accelerator of a shortcut, and how the menu writes it at an item's right edge.
//   16450 -> {FCONTROL | FVIRTKEY, 'B'}, "Ctrl+B";  32883 -> {FALT | FVIRTKEY, VK_F4}, "Alt+F4"
ACCEL acceleratorOf(TShortCut shortCut, WORD command);
