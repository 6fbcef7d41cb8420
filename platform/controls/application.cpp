#include "platform/controls/application.h"

#include "platform/controls/form.h"
#include "platform/desktop/desktop_in_use.h"
#include "platform/rules/application_title.h"
#include "platform/seam/backend.h"

#include <utility>

TApplication* Application = nullptr;

TApplication::TApplication(const char* programPath)
    : TApplication(std::vector<std::string>{programPath ? programPath : ""}) {}

TApplication::TApplication(int argc, char* argv[])
    : TApplication(std::vector<std::string>(argv, argv + argc)) {}

TApplication::TApplication(std::vector<std::string> arguments)
    : arguments_(std::move(arguments))
    , peer_(currentBackend().makeApplication()) {
    if (arguments_.empty())
        arguments_.emplace_back();
    Application = this;
}

// The forms go before the toolkit's application they live in.
TApplication::~TApplication() {
    forms_.clear();
    peer_.reset();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {
    const ProgramPath executable = peer_->initialize(arguments_);
    setCurrentTitle(applicationTitle(executable.path, executable.separators));
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    if (forms_.empty())
        form->WhenClosed([this] { peer_->quit(); });
    forms_.push_back(std::move(form));
}

const std::string& TApplication::Title() const {
    return currentTitle();
}

TForm* TApplication::MainForm() const {
    return forms_.empty() ? nullptr : forms_.front().get();
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        main->peer().useProgramIconOnceShown();
        main->Show();
    }
    peer_->run();
}

void TApplication::HelpContext(int context) {
    desktop().showHelp(HelpFile, context);
}
