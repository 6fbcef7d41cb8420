#pragma once

#include <memory>
#include <string>

enum class MessageIcon { None, Error };

// Everything the program asks of the desktop around it. Tests install a recorder in its
// place; the program uses the real desktop.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Modal: returns when the box is closed. A "\r" in `text` is a line break.
    virtual void showMessage(const std::string& title, const std::string& text,
                             MessageIcon icon) = 0;
    virtual void errorSound() = 0;
    // Opens a file given by bare name, without waiting and without reporting the outcome.
    virtual void open(const std::string& bareName) = 0;
    virtual void showHelp(const std::string& helpFile, int context) = 0;
};

Desktop& desktop();
// The backend's desktop, used until a replacement is installed.
std::unique_ptr<Desktop> makeRealDesktop();
// Replaces the desktop (nullptr restores the real one); returns the one it replaced.
std::unique_ptr<Desktop> useDesktop(std::unique_ptr<Desktop> replacement);
