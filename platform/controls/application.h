#pragma once

#include "platform/seam/peers.h"

#include <memory>
#include <string>
#include <vector>

class TForm;

// The program's one application object: it owns the toolkit's application and the forms,
// and runs the event loop until the main form closes.
class TApplication {
public:
    // The toolkit is given the program's name only.
    explicit TApplication(const char* programPath);
    // The toolkit takes its own options (Qt's -platform, -style, ...) out of the command line;
    // the program has answered any other argument before.
    TApplication(int argc, char* argv[]);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Connects to the display. Where none can be reached it says so in one line on
    // standard error and ends the process with exit code 1.
    void Initialize();

    // The first form created is the main form.
    template <class FormClass> void CreateForm(FormClass*& reference) {
        auto form = std::make_unique<FormClass>();
        reference = form.get();
        adopt(std::move(form));
    }

    // Shows the main form and dispatches events until it is closed.
    void Run();

    const std::string& Title() const;
    TForm* MainForm() const;
    // Asks the help viewer for `context` of HelpFile (Linux's viewers show its beginning).
    void HelpContext(int context);

    std::string HelpFile;

private:
    // The program path first.
    explicit TApplication(std::vector<std::string> arguments);
    void adopt(std::unique_ptr<TForm> form);

    std::vector<std::string> arguments_;
    std::unique_ptr<ApplicationPeer> peer_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
