#pragma once

#include "child_process.h"

#include <chrono>
#include <xcb/xcb.h>

// Watches the X server in DISPLAY for top-level windows being mapped. Without a window
// manager (as under xvfb-run) a client's own window is mapped straight on the root.
class MapWatch {
public:
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // When a top-level window of the child was seen mapped; throws if the child exits first
    // or nothing is mapped within the timeout.
    std::chrono::steady_clock::time_point waitForWindowOf(const ChildProcess& child,
                                                          std::chrono::milliseconds timeout);

private:
    bool ownedBy(xcb_window_t window, pid_t pid);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0;
};
