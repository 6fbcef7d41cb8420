#include "platform/web/web_desktop.h"

#include "platform/web/dom.h"

namespace {

class WebDesktop final : public Desktop {
public:
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override {
        tamrel_dom_message(title.data(), title.size(), text.data(), text.size(),
                           icon == MessageIcon::Error);
    }
    void errorSound() override { tamrel_dom_error_tone(); }
    // Nothing by a bare name is found in a page (its file lookup sees no files).
    void open(const std::string&) override {}
    void showHelp(const std::string&, int) override { tamrel_dom_open_guide(); }
};

} // namespace

std::unique_ptr<Desktop> makeWebDesktop() {
    return std::make_unique<WebDesktop>();
}
