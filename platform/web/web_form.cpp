#include "platform/web/web_form.h"

#include "platform/controls/form.h"
#include "platform/controls/main_menu.h"
#include "platform/web/dom.h"
#include "platform/web/dom_control.h"
#include "platform/web/web_controls.h"

#include <string>

namespace {

// An item of the drop-down, its shortcut written at its right edge.
class WebMenuItem final : public MenuItemPeer {
public:
    explicit WebMenuItem(int handle)
        : handle_(handle) {}

    std::unique_ptr<MenuItemPeer> add(TMenuItem& item, std::string_view caption,
                                      TShortCut shortCut) override {
        const std::string keys = shortCutText(shortCut);
        return std::make_unique<WebMenuItem>(tamrel_dom_menu_item(
            handle_, &item, caption.data(), caption.size(), shortCut, keys.data(), keys.size()));
    }
    void setHint(std::string_view hint) override {
        tamrel_dom_menu_hint(handle_, hint.data(), hint.size());
    }

private:
    int handle_;
};

} // namespace

WebForm::WebForm(TForm& form)
    : form_(form)
    , handle_(tamrel_dom_form(&form)) {}

WebForm::~WebForm() {
    tamrel_dom_drop_form(handle_);
}

std::unique_ptr<ControlPeer> WebForm::makeClientArea() {
    return std::make_unique<WebClientArea>(tamrel_dom_client(handle_));
}

void WebForm::setUtf8Caption(std::string_view caption) {
    tamrel_dom_title(caption.data(), caption.size());
}

// The window lies where the page puts it, and the page's own frame is the browser's.
void WebForm::moveTo(int, int) {}
std::optional<ScreenRectangle> WebForm::designedFrame() {
    return std::nullopt;
}
std::vector<ScreenArea> WebForm::screens() {
    return {};
}
void WebForm::moveFrameTo(ScreenPoint) {}
void WebForm::setBorderStyle(TFormBorderStyle) {}
void WebForm::setBorderIcons(int) {}
void WebForm::useProgramIconOnceShown() {}

void WebForm::setClientSize(int width, int height) {
    tamrel_dom_client_size(handle_, width, height);
}

void WebForm::setFaceColor(TColor color) {
    tamrel_dom_face(handle_, color);
}

// The menu bar writes in it; each control is given a font of its own.
void WebForm::useFont(const TFont& font) {
    tamrel_dom_font(handle_, font.Name.data(), font.Name.size(), font.Height, font.Bold,
                    font.Underline, font.Color);
}

std::unique_ptr<MenuItemPeer> WebForm::addMenuBarItem(TMenuItem& item, std::string_view caption,
                                                      TShortCut shortCut) {
    return std::make_unique<WebMenuItem>(
        tamrel_dom_menu_bar_item(&item, caption.data(), caption.size(), shortCut));
}

void WebForm::showWindow() {
    tamrel_dom_show_window(handle_);
}

void WebForm::closeWindow() {
    tamrel_dom_close_window();
    form_.WindowClosed();
}

// The page has the browser's focus whenever the user can type into it.
void WebForm::activate() {}

void WebForm::focusNoControl() {
    tamrel_dom_focus_nothing();
}
