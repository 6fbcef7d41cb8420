#pragma once

#include "platform/seam/peers.h"

#include <memory>
#include <string>
#include <vector>

class QApplication;

class QtApplication final : public ApplicationPeer {
public:
    QtApplication();
    ~QtApplication() override;

    ProgramPath initialize(std::vector<std::string> arguments) override;
    void run() override;
    void quit() override;

private:
    // QApplication keeps argc and argv; argv_ points into arguments_.
    std::vector<std::string> arguments_;
    std::vector<char*> argv_;
    int argc_ = 0;
    // Declared last, so it is destroyed first, while argc_ and the argv_ strings still exist.
    std::unique_ptr<QApplication> qt_;
};
