#pragma once

#include <memory>
#include <string>
#include <vector>

class GlobalMenuQuestion;
class QApplication;
class TForm;

// The program's one application object: it owns the Qt application and the forms, and
// runs the event loop until the main form closes.
class TApplication {
public:
    // Qt is given the program name only.
    explicit TApplication(const char* programPath);
    // Qt takes its own options (-platform, -style, ...) out of the command line; the
    // program has answered any other argument before.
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

    const std::string& Title() const { return title_; }
    TForm* MainForm() const;
    void ShowException(const std::string& message);
    // Asks the help viewer for `context` of HelpFile (Linux's viewers show its beginning).
    void HelpContext(int context);
    // Called before a menu bar is made. Where the desktop shows no global menu (the session
    // bus was asked at Initialize), menu bars are made in their windows without Qt asking the
    // bus again and waiting; elsewhere Qt asks as usual.
    void PrepareMenuBar();

    std::string HelpFile;
    // The main form's icon, a PNG (":/..." for a resource); set once the form is on screen.
    std::string IconFile;

private:
    // The program path first; argv_ points into these strings.
    explicit TApplication(std::vector<std::string> arguments);
    void adopt(std::unique_ptr<TForm> form);

    std::vector<std::string> arguments_;
    std::vector<char*> argv_;
    int argc_ = 0;
    std::string title_;
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<GlobalMenuQuestion> globalMenu_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
