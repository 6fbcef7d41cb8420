#include "platform/main_menu.h"

#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/qt_conversions.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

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
        Dispatch([] { Application->HelpContext(0); });
        return true;
    }
};

} // namespace

TMenuItem::TMenuItem(TMainMenu& menu, QAction* action, QMenu* dropDown)
    : menu_(menu)
    , action_(action)
    , dropDown_(dropDown) {
    if (!dropDown_)
        QObject::connect(action_, &QAction::triggered, action_, [this] { click(); });
}

void TMenuItem::click() {
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}

TMenuItem* TMenuItem::Add(std::string_view caption, TShortCut shortCut) {
    QAction* action = dropDown_->addAction(toQString(caption));
    action->setShortcut(toKeySequence(shortCut));
    return menu_.adopt(std::unique_ptr<TMenuItem>(new TMenuItem(menu_, action, nullptr)));
}

void TMenuItem::SetHint(std::string_view hint) {
    action_->setStatusTip(toQString(hint));
}

TMainMenu::TMainMenu(TForm& form)
    : QObject(&form)
    , form_(form) {}

TMainMenu::~TMainMenu() = default;

TMenuItem* TMainMenu::Add(std::string_view caption, TShortCut shortCut) {
    QMenu* dropDown = form_.menuBar()->addMenu(toQString(caption));
    dropDown->installEventFilter(new ContextHelpInDropDown(dropDown));
    // The bar item's own action opens the drop-down; its shortcut gets an action of its own.
    TMenuItem* item =
        adopt(std::unique_ptr<TMenuItem>(new TMenuItem(*this, dropDown->menuAction(), dropDown)));
    auto* shortCutAction = new QAction(&form_);
    shortCutAction->setShortcut(toKeySequence(shortCut));
    form_.addAction(shortCutAction);
    QObject::connect(shortCutAction, &QAction::triggered, shortCutAction,
                     [item] { item->click(); });
    return item;
}

TMenuItem* TMainMenu::adopt(std::unique_ptr<TMenuItem> item) {
    items_.push_back(std::move(item));
    return items_.back().get();
}
