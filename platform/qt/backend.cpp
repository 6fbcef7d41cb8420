#include "platform/qt/qt_backend.h"

#include "platform/qt/library_files.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_button.h"
#include "platform/qt/qt_edit.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_label.h"
#include "platform/qt/qt_panel.h"
#include "platform/qt/real_desktop.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

class QtBackend final : public Backend {
public:
    std::unique_ptr<ApplicationPeer> makeApplication() override {
        return std::make_unique<QtApplication>();
    }
    std::unique_ptr<FormPeer> makeForm(FormEvents& form) override {
        return std::make_unique<QtForm>(form);
    }
    std::unique_ptr<PanelPeer> makePanel(TPanel&, ControlPeer& parent) override {
        return std::make_unique<QtPanel>(parent);
    }
    std::unique_ptr<LabelPeer> makeLabel(TLabel&, ControlPeer& parent) override {
        return std::make_unique<QtLabel>(parent);
    }
    std::unique_ptr<EditPeer> makeEdit(EditEvents& edit, ControlPeer& parent) override {
        return std::make_unique<QtEdit>(edit, parent);
    }
    std::unique_ptr<ButtonPeer> makeButton(ButtonEvents& button, ControlPeer& parent) override {
        return std::make_unique<QtButton>(button, parent);
    }
    std::unique_ptr<Desktop> makeDesktop() override { return std::make_unique<RealDesktop>(); }

    std::string regionalDecimalSeparator() const override {
        // The text is UTF-8, so a separator outside ASCII takes more than one byte.
        return QLocale::system().decimalPoint().toStdString();
    }

    ProcessFolders processFolders() const override {
        // The overload with an error code does not throw; on failure it returns an empty path, and
        // so an empty string here.
        std::error_code error;
        // A current folder that was removed is none.
        const std::u8string current = std::filesystem::current_path(error).u8string();
        const char* path = std::getenv("PATH");
        // Qt knows the executable's folder only once a QCoreApplication exists, so this must not
        // be called earlier. An unset PATH makes getenv return null, which is passed on as empty
        // text.
        return {std::string(current.begin(), current.end()),
                QCoreApplication::applicationDirPath().toStdString(), path ? path : "", ':', "/"};
    }
    const FileLookup& files() const override { return files_; }

private:
    // Callers of files() hold a reference to this member, which lives as long as the backend.
    LibraryFiles files_;
};

} // namespace

// The backend is made on the first call and shared by later ones; callers must not delete it.
Backend& qtBackend() {
    static QtBackend backend;
    return backend;
}
