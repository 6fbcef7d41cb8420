// The page's window, driven by the controller's real key and mouse events (WebDriver actions)
// and read back from the page's elements.
#include "window_driver.h"

#include "platform/controls/form.h"
#include "platform/web/dom_control.h"
#include "platform/web/page_string.h"
#include "platform/web/web_form.h"
#include "web_driver.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The keys as WebDriver names them.
const std::map<Key, std::string_view> keyNames{
    {Key::Return, "Enter"}, {Key::Tab, "Tab"},       {Key::Backspace, "Backspace"},
    {Key::Space, " "},      {Key::Insert, "Insert"}, {Key::Minus, "-"},
    {Key::F1, "F1"},        {Key::F4, "F4"},         {Key::B, "b"},
    {Key::C, "c"},          {Key::M, "m"},           {Key::V, "v"},
    {Key::X, "x"}};

// The number by which the page's side knows the control's element.
int elementOf(const TControl& control) {
    return DomElement::of(control.peer());
}

class WebWindowDriver final : public WindowDriver {
public:
    // The cast to a reference throws std::bad_cast if the form was made by another backend, so
    // useBackend must have come first.
    explicit WebWindowDriver(TForm& form)
        : window_(dynamic_cast<WebForm&>(form.peer()).handle()) {
        // The window must have settled on the page before the first key or click.
        settle();
    }

    void press(Key key, unsigned modifiers) override {
        const std::string_view name = keyNames.at(key);
        // The last argument is the number of repeats, 0 for a simple press. The length goes along
        // because a string_view promises no closing zero.
        tamrel_driver_keys(name.data(), name.size(), modifiers, 0);
    }

    void hold(Key key, int repeats) override {
        const std::string_view name = keyNames.at(key);
        // The same call as press, so the controller does the holding; here the modifiers are fixed
        // to none.
        tamrel_driver_keys(name.data(), name.size(), NoModifier, repeats);
    }

    void type(std::string_view utf8) override { tamrel_driver_type(utf8.data(), utf8.size()); }
    void click(const TControl& control) override { tamrel_driver_click(elementOf(control)); }
    // The item's address serves as its identity on the page, so the item must be the very object
    // in the menu and not a copy.
    void choose(const TMenuItem& item) override { tamrel_driver_choose(&item); }
    // Headless Chromium keeps every page focused: no other window comes in front of it.
    void reactivate() override { ADD_FAILURE() << "no other window can take the page's focus"; }
    void settle() override { tamrel_driver_settle(); }

    Rgb textColour(const TLabel& label) const override {
        const int colour = tamrel_driver_colour(elementOf(label));
        // Shifts bind tighter than &, so each part is moved down first and then cut to eight bits:
        // 0x123456 gives 0x12, 0x34 and 0x56.
        return {colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF};
    }

    bool hasFocus(const TWinControl& control) const override {
        return tamrel_driver_has_focus(elementOf(control)) != 0;
    }

    bool windowShown() const override { return tamrel_driver_window_shown(window_) != 0; }

    std::string selectedText(const TLabeledEdit& field) const override {
        std::size_t length = 0;
        char* text = tamrel_driver_selected(elementOf(field), &length);
        return pageString(text, length);
    }

    void setClipboard(std::string_view utf8) override {
        // Zero means the page could not write; the test is marked as failed but continues.
        if (!tamrel_driver_write_clipboard(utf8.data(), utf8.size()))
            ADD_FAILURE() << "the clipboard cannot be written";
    }
    std::string clipboard() const override {
        char* text = tamrel_driver_read_clipboard();
        // Null is a failed reading, which an empty result alone would not show, so the failure is
        // recorded before returning an empty text.
        if (!text) {
            ADD_FAILURE() << "the clipboard cannot be read";
            return {};
        }
        return pageString(text);
    }

private:
    // The window's number on the page.
    int window_;
};

} // namespace

std::unique_ptr<WindowDriver> makeWindowDriver(TForm& form) {
    return std::make_unique<WebWindowDriver>(form);
}
