#pragma once

#include <memory>
#include <string>

enum class MessageIcon { None, Error };

// Everything the program asks of the desktop around it (platform/desktop/desktop_in_use.h). Tests
// install a recorder in its place; the program uses its backend's.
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
