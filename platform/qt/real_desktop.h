#pragma once

#include "platform/seam/desktop.h"

class RealDesktop final : public Desktop {
public:
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
    void errorSound() override;
    void open(const std::string& bareName) override;
    void showHelp(const std::string& helpFile, int context) override;
};
