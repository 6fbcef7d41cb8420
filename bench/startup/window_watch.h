#pragma once

#include "child_process.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

// Watches the X server in DISPLAY for new top-level windows: when a program's window is
// mapped, and when its first complete paint has landed, that is when the damage drawn into
// it covers the whole window. Without a window manager (as under xvfb-run) a client's own
// window is created and mapped straight on the root.
class WindowWatch {
public:
    using Clock = std::chrono::steady_clock;

    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // When a top-level window of the child was seen mapped. Throws if the child exits first
    // or nothing is mapped within the timeout.
    Clock::time_point waitForMap(const ChildProcess& child, std::chrono::milliseconds timeout);
    // When every pixel of the child's mapped window had been drawn at least once; after
    // waitForMap. Throws as waitForMap does.
    Clock::time_point waitForCompletePaint(const ChildProcess& child,
                                           std::chrono::milliseconds timeout);

private:
    struct TopLevel {
        std::optional<Clock::time_point> mapped;
        std::optional<Clock::time_point> painted;
        int width = 0;
        int height = 0;
        std::vector<bool> drawn;
        std::size_t drawnCount = 0;
    };
    using Found = std::optional<Clock::time_point>;

    template <typename Look>
    Clock::time_point waitFor(const ChildProcess& child, std::chrono::milliseconds timeout,
                              const char* what, Look look);
    void handle(const xcb_generic_event_t& event, Clock::time_point seen);
    void created(xcb_window_t window, int width, int height);
    void resized(TopLevel& window, int width, int height);
    void damaged(TopLevel& window, const xcb_rectangle_t& area, Clock::time_point seen);
    bool ownedBy(xcb_window_t window, pid_t pid);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0;
    std::uint8_t damageNotify_ = 0;
    std::map<xcb_window_t, TopLevel> windows_;
    xcb_window_t watched_ = 0;
};
