#pragma once

#include "platform/seam/peers.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// An item of the form's menu bar or of a drop-down: a QAction, and for a bar item its
// QMenu. Qt owns both; they live as long as the form's window.
class QtMenuItem final : public MenuItemPeer {
public:
    // F1 in its drop-down asks for context help instead of running the help command.
    static QtMenuItem barItem(QWidget& form, QMenuBar& bar, TMenuItem& item,
                              std::string_view caption, TShortCut shortCut);

    std::unique_ptr<MenuItemPeer> add(TMenuItem& item, std::string_view caption,
                                      TShortCut shortCut) override;
    void setHint(std::string_view hint) override;

    QAction& action() const { return *action_; }
    QMenu* dropDown() const { return dropDown_; }

private:
    QtMenuItem(QAction* action, QMenu* dropDown)
        : action_(action)
        , dropDown_(dropDown) {}

    QAction* action_;
    QMenu* dropDown_;
};
