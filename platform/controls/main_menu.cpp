#include "platform/controls/main_menu.h"

#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/rules/dispatch.h"
#include "platform/rules/modal_box.h"

TMenuItem* TMenuItem::Add(std::string_view caption, TShortCut shortCut) {
    TMenuItem* item = menu_.newItem();
    item->peer_ = peer_->add(*item, caption, shortCut);
    return item;
}

void TMenuItem::SetHint(std::string_view hint) {
    peer_->setHint(hint);
}

void TMenuItem::Click() {
    if (OnClick && !modalBoxOpen())
        Dispatch([this] { OnClick(this); });
}

TMainMenu::TMainMenu(TForm& form)
    : form_(form) {
    form.own(std::unique_ptr<TObject>(this));
}

TMenuItem* TMainMenu::Add(std::string_view caption, TShortCut shortCut) {
    TMenuItem* item = newItem();
    item->peer_ = form_.peer().addMenuBarItem(*item, caption, shortCut);
    return item;
}

TMenuItem* TMainMenu::newItem() {
    items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(*this)));
    return items_.back().get();
}

void ContextHelpInMenu() {
    if (!modalBoxOpen())
        Dispatch([] { Application->HelpContext(0); });
}
