#pragma once

#include "platform/control.h"
#include "platform/shortcut.h"

#include <QObject>

#include <memory>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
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
    QAction& action() const { return *action_; }
    QMenu* dropDown() const { return dropDown_; }

private:
    friend class TMainMenu;
    TMenuItem(TMainMenu& menu, QAction* action, QMenu* dropDown);
    void click();

    TMainMenu& menu_;
    QAction* action_;
    QMenu* dropDown_;
};

// The form's menu bar, owned by the form. F1 pressed while a drop-down is open asks the help
// viewer for help context 0 of the application's help file.
class TMainMenu : public QObject, public TObject {
public:
    explicit TMainMenu(TForm& form);
    ~TMainMenu() override;

    // Adds a bar item with its (empty) drop-down.
    TMenuItem* Add(std::string_view caption, TShortCut shortCut = 0);

private:
    friend class TMenuItem;
    TMenuItem* adopt(std::unique_ptr<TMenuItem> item);

    TForm& form_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};
