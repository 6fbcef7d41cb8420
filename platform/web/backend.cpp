#include "platform/web/web_backend.h"

#include "platform/web/no_files.h"
#include "platform/web/page_string.h"
#include "platform/web/web_application.h"
#include "platform/web/web_controls.h"
#include "platform/web/web_desktop.h"
#include "platform/web/web_form.h"

namespace {

class WebBackend final : public Backend {
public:
    std::unique_ptr<ApplicationPeer> makeApplication() override {
        return std::make_unique<WebApplication>();
    }
    std::unique_ptr<FormPeer> makeForm(FormEvents& form) override {
        return std::make_unique<WebForm>(form);
    }
    std::unique_ptr<PanelPeer> makePanel(TPanel&, ControlPeer& parent) override {
        return std::make_unique<WebPanel>(parent);
    }
    std::unique_ptr<LabelPeer> makeLabel(TLabel&, ControlPeer& parent) override {
        return std::make_unique<WebLabel>(parent);
    }
    std::unique_ptr<EditPeer> makeEdit(EditEvents& edit, ControlPeer& parent) override {
        return std::make_unique<WebEdit>(edit, parent);
    }
    std::unique_ptr<ButtonPeer> makeButton(ButtonEvents& button, ControlPeer& parent) override {
        return std::make_unique<WebButton>(button, parent);
    }
    std::unique_ptr<Desktop> makeDesktop() override { return makeWebDesktop(); }

    // The browser's language, through its number format.
    std::string regionalDecimalSeparator() const override {
        // pageString frees the page's allocation after copying it.
        return pageString(tamrel_dom_decimal_separator());
    }

    ProcessFolders processFolders() const override { return {"", "", "", ':', "/"}; }
    // The reference points into the backend, so it is valid while the backend lives.
    const FileLookup& files() const override { return files_; }

private:
    NoFiles files_;
};

} // namespace

Backend& webBackend() {
    // Built on the first call; later calls return the same object.
    static WebBackend backend;
    return backend;
}
