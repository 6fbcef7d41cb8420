#pragma once

#include "platform/controls/control.h"
#include "platform/seam/peers.h"
#include "platform/seam/shortcut.h"

#include <memory>
#include <string_view>
#include <vector>

class TForm;
class TMainMenu;

// One item of the menu. Its shortcut runs OnClick, like choosing it; an item with a
// drop-down has no command, but its shortcut is still taken from the keyboard.
class TMenuItem : public TObject {
public:
    TNotifyEvent OnClick;

    // Adds an item to this item's drop-down, its shortcut shown at the right edge.
    TMenuItem* Add(std::string_view caption, TShortCut shortCut = 0);
    void SetHint(std::string_view hint);
    // Runs OnClick, as choosing the item does; for backends.
    void Click();

    MenuItemPeer& peer() const { return *peer_; }

private:
    friend class TMainMenu;
    explicit TMenuItem(TMainMenu& menu)
        : menu_(menu) {}

    TMainMenu& menu_;
    std::unique_ptr<MenuItemPeer> peer_;
};

// The form's menu bar, owned by the form.
class TMainMenu : public TObject {
public:
    explicit TMainMenu(TForm& form);

    // Adds a bar item with its (empty) drop-down.
    TMenuItem* Add(std::string_view caption, TShortCut shortCut = 0);

private:
    friend class TMenuItem;
    TMenuItem* newItem();

    TForm& form_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

// For backends: F1 was pressed while a drop-down of the menu was open. Asks the help viewer
// for help context 0 of the application's help file.
void ContextHelpInMenu();
