#pragma once

#include "platform/seam/peers.h"

#include <windows.h>

class Win32Application final : public ApplicationPeer {
public:
    ProgramPath initialize(std::vector<std::string> arguments) override;
    void run() override;
    void quit() override { PostQuitMessage(0); }
};

// Runs one message as the event loop does: a form's keys first (Tab, shortcuts), then the
// control's. Tests that drive the window pump their messages through it.
void dispatchMessage(MSG& message);
