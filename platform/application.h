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
    // Qt is given the program name only; the program takes no arguments.
    explicit TApplication(const char* programPath);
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
    // Called before a menu bar is made. Where the desktop shows no global menu (the session
    // bus was asked at Initialize), menu bars are made in their windows without Qt asking the
    // bus again and waiting; elsewhere Qt asks as usual.
    void PrepareMenuBar();

    std::string HelpFile;

private:
    void adopt(std::unique_ptr<TForm> form);

    std::string programPath_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::string title_;
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<GlobalMenuQuestion> globalMenu_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
