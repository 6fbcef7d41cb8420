/*
 * Times the moment a child process gets a window mapped, seen through an X connection of its own.
 * The constructor connects, subscribes to the root window's children and interns the pid
 * property's atom. waitForWindowOf then reads map events, asks the server whose window was mapped,
 * and sleeps in poll once the queue is empty. Failures are thrown as runtime_error.
 */
#include "map_watch.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// XCB allocates replies with malloc and leaves freeing to the caller; a null reply can be held too
// and frees nothing.
template <typename T> XcbReply<T> owned(T* reply) {
    return {reply, &std::free};
}

xcb_window_t rootOfScreen(xcb_connection_t* connection, int number) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Each step lowers rem by one: for number 1 of two screens it goes from 2 to 1 and data points
    // at the second. A number past the last screen runs rem down to 0.
    for (int i = 0; i < number && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        throw std::runtime_error("the X server has no screen of DISPLAY's number");
    return screens.data->root;
}

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    if (!reply)
        throw std::runtime_error("cannot intern the atom " + std::string(name));
    return reply->atom;
}

} // namespace

MapWatch::MapWatch() {
    int screen = 0;
    connection_ = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot reach the X server in DISPLAY (run under xvfb-run -a)");
    }
    try {
        root_ = rootOfScreen(connection_, screen);
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const auto error = owned(xcb_request_check(
            connection_,
            xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &events)));
        if (error)
            throw std::runtime_error("cannot watch the root window's children");
        netWmPid_ = internAtom(connection_, "_NET_WM_PID");
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the connection is
        // closed here.
        xcb_disconnect(connection_);
        throw;
    }
}

MapWatch::~MapWatch() {
    xcb_disconnect(connection_);
}

std::chrono::steady_clock::time_point MapWatch::waitForWindowOf(const ChildProcess& child,
                                                                std::chrono::milliseconds timeout) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + timeout;
    for (;;) {
        while (const auto event = owned(xcb_poll_for_event(connection_))) {
            // Taken before ownedBy, whose round trip to the server would otherwise be counted in.
            const auto seen = steady_clock::now();
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (!map->override_redirect && ownedBy(map->window, child.pid()))
                return seen;
        }
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("lost the connection to the X server");
        // Rounded up, so that 0.4 ms left polls for 1 ms instead of spinning with a timeout of 0.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error("no window was mapped in time");
        pollfd ready[] = {{xcb_get_file_descriptor(connection_), POLLIN, 0},
                          {child.exitDescriptor(), POLLIN, 0}};
        poll(ready, 2, static_cast<int>(left.count()));
        // An exit counts only while the X socket is silent; otherwise the next pass first reads
        // what the program caused before it ended.
        if (ready[0].revents == 0 && (ready[1].revents & POLLIN))
            throw std::runtime_error("the program exited before mapping a window");
    }
}

bool MapWatch::ownedBy(xcb_window_t window, pid_t pid) {
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // A missing property, or one of another type, has length 0; a window already destroyed gives a
    // null reply.
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(std::uint32_t))
        return false;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) ==
           static_cast<std::uint32_t>(pid);
}
