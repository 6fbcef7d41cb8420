#pragma once

#include "platform/peers.h"

#include <memory>
#include <string>

class QApplication;

class QtApplication final : public ApplicationPeer {
public:
    QtApplication();
    ~QtApplication() override;

    ProgramPath initialize(const std::string& programPath) override;
    void run() override;

private:
    std::string programPath_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt_;
};
