#pragma once

#include "platform/seam/peers.h"

// The program in a page: the page's events reach it after its start, which returns.
class WebApplication final : public ApplicationPeer {
public:
    ProgramPath initialize(std::vector<std::string> arguments) override;
    void run() override;
    void quit() override;
};
