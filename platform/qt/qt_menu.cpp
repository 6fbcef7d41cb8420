#include "platform/qt/qt_menu.h"

#include "platform/controls/main_menu.h"
#include "platform/qt/key_sequence.h"
#include "platform/qt/qt_conversions.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// Qt first sends a key as ShortcutOverride, and if that is accepted, delivers it as KeyPress
// instead of firing a shortcut. The filter therefore needs both: it claims plain F1 in the first
// and asks for help in the second. Shift+F1 passes through.
class ContextHelpInDropDown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool isF1 =
            (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
        if (!isF1)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken by the drop-down, so that F1 here is not the help command's shortcut.
            event->accept();
            return true;
        }
        ContextHelpInMenu();
        return true;
    }
};

} // namespace

QtMenuItem QtMenuItem::barItem(QWidget& form, QMenuBar& bar, TMenuItem& item,
                               std::string_view caption, TShortCut shortCut) {
    QMenu* dropDown = bar.addMenu(toQString(caption));
    // The drop-down is the filter's parent and deletes it.
    dropDown->installEventFilter(new ContextHelpInDropDown(dropDown));
    // The bar item's own action opens the drop-down; its shortcut gets an action of its own.
    auto* shortCutAction = new QAction(&form);
    shortCutAction->setShortcut(toKeySequence(shortCut));
    // A shortcut works only while its action belongs to a widget; on the form it covers the whole
    // window.
    form.addAction(shortCutAction);
    QObject::connect(shortCutAction, &QAction::triggered, shortCutAction,
                     [&item] { item.Click(); });
    return QtMenuItem(dropDown->menuAction(), dropDown);
}

std::unique_ptr<MenuItemPeer> QtMenuItem::add(TMenuItem& item, std::string_view caption,
                                              TShortCut shortCut) {
    QAction* action = dropDown_->addAction(toQString(caption));
    action->setShortcut(toKeySequence(shortCut));
    QObject::connect(action, &QAction::triggered, action, [&item] { item.Click(); });
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<MenuItemPeer>(new QtMenuItem(action, nullptr));
}

void QtMenuItem::setHint(std::string_view hint) {
    action_->setStatusTip(toQString(hint));
}
