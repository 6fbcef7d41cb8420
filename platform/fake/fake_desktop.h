#pragma once

#include "platform/seam/desktop.h"

#include <string>
#include <vector>

// The fake machine's desktop: each box is a real one of the fake toolkit's (the window behind
// it goes inactive, then comes back), answered at once; what was shown, opened and asked
// for help is kept.
class FakeDesktop final : public Desktop {
public:
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
    void errorSound() override { ++sounds; }
    void open(const std::string& path) override { opened.push_back(path); }
    void showHelp(const std::string& helpFile, int) override { help.push_back(helpFile); }

    std::vector<std::string> messages; // title, a line break, text
    int sounds = 0;
    std::vector<std::string> opened;
    std::vector<std::string> help;
};
