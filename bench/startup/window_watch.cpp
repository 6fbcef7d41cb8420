/*
 * Follows top-level windows from creation to destruction over one X connection, noting when each
 * was first mapped and when its whole area had been drawn. Both public waits run through waitFor,
 * which feeds the queued events to handle and then asks a small look function whether windows_
 * holds the answer yet. The table outlives a single wait, so an event read during waitForMap still
 * counts in waitForCompletePaint. waitForMap must succeed first, as it sets watched_, the window
 * whose paint is awaited.
 */
#include "window_watch.h"

#include <cstdlib>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <xcb/damage.h>

namespace {

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// Takes over a reply that the caller of XCB has to free; null is allowed and stands for a failed
// request.
template <typename T> XcbReply<T> owned(T* reply) {
    return {reply, &std::free};
}

xcb_window_t rootOfScreen(xcb_connection_t* connection, int number) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < number && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    // rem counts the screens from the current one to the end, so 0 means that number was not below
    // the count of screens.
    if (screens.rem == 0)
        throw std::runtime_error("the X server has no screen of DISPLAY's number");
    return screens.data->root;
}

// The 0 passed to xcb_intern_atom has the server create a name it does not know yet, so the atom
// is valid even before a program has used the property.
xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    if (!reply)
        throw std::runtime_error("cannot intern the atom " + std::string(name));
    return reply->atom;
}

// Returns the number of the extension's notify event.
std::uint8_t startDamage(xcb_connection_t* connection) {
    // This reply belongs to the connection's own cache and must not be freed, hence no owned()
    // around it.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    // The extension serves nobody who has not asked for its version first.
    const auto version = owned(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    if (!version)
        throw std::runtime_error("cannot start the DAMAGE extension");
    // The server assigns each extension its event numbers at run time, so the number is kept in a
    // member and cannot be a case label in handle.
    return static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
}

} // namespace

WindowWatch::WindowWatch() {
    int screen = 0;
    connection_ = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot reach the X server in DISPLAY (run under xvfb-run -a)");
    }
    try {
        root_ = rootOfScreen(connection_, screen);
        damageNotify_ = startDamage(connection_);
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const auto error = owned(xcb_request_check(
            connection_,
            xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &events)));
        if (error)
            throw std::runtime_error("cannot watch the root window's children");
        netWmPid_ = internAtom(connection_, "_NET_WM_PID");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection has to be closed
        // here.
        xcb_disconnect(connection_);
        throw;
    }
}

WindowWatch::~WindowWatch() {
    xcb_disconnect(connection_);
}

WindowWatch::Clock::time_point WindowWatch::waitForMap(const ChildProcess& child,
                                                       std::chrono::milliseconds timeout) {
    // Cleared first, so that after a failed wait no window of an earlier child is left selected.
    watched_ = 0;
    return waitFor(child, timeout, "mapped a window", [&]() -> Found {
        for (const auto& [id, window] : windows_) {
            // Testing mapped first spares a round trip to the server for windows not yet shown.
            // The owner is asked anew on each look, so a pid property set after the map can still
            // be found later.
            if (window.mapped && ownedBy(id, child.pid())) {
                watched_ = id;
                return window.mapped;
            }
        }
        return std::nullopt;
    });
}

WindowWatch::Clock::time_point
WindowWatch::waitForCompletePaint(const ChildProcess& child, std::chrono::milliseconds timeout) {
    return waitFor(child, timeout, "painted its whole window", [&]() -> Found {
        // The paint may already have been recorded while waitForMap was reading events; the first
        // look then returns that earlier time without sleeping.
        const auto window = windows_.find(watched_);
        if (window == windows_.end())
            throw std::runtime_error("the window went before it was painted");
        return window->second.painted;
    });
}

// Returns the time the look function finds, which is when the event was read and not when the look
// succeeded. The look comes before the deadline test, so an answer among the last events still
// counts.
template <typename Look>
WindowWatch::Clock::time_point WindowWatch::waitFor(const ChildProcess& child,
                                                    std::chrono::milliseconds timeout,
                                                    const char* what, Look look) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        while (const auto event = owned(xcb_poll_for_event(connection_)))
            handle(*event, Clock::now());
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("lost the connection to the X server");
        if (const Found found = look())
            return *found;
        // Rounded up: 0.4 ms left becomes a poll of 1 ms, not a busy loop of polls with timeout 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw std::runtime_error(std::string("it had not ") + what + " in time");
        pollfd ready[] = {{xcb_get_file_descriptor(connection_), POLLIN, 0},
                          {child.exitDescriptor(), POLLIN, 0}};
        poll(ready, 2, static_cast<int>(left.count()));
        // If the X socket has something as well, the loop goes round once more, so that a last map
        // or paint is taken in before the exit is reported.
        if (ready[0].revents == 0 && (ready[1].revents & POLLIN))
            throw std::runtime_error(std::string("it exited before it had ") + what);
    }
}

void WindowWatch::handle(const xcb_generic_event_t& event, Clock::time_point seen) {
    // The top bit only marks events sent by another client. Errors of unchecked requests arrive
    // here too, with type 0, and fall through to default.
    const int type = event.response_type & 0x7F;
    if (type == damageNotify_) {
        const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
        if (const auto window = windows_.find(damage.drawable); window != windows_.end())
            damaged(window->second, damage.area, seen);
        return;
    }
    switch (type) {
    case XCB_CREATE_NOTIFY: {
        const auto& create = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        // Override-redirect windows, such as menus and tooltips, never enter windows_, so the
        // later events find no entry for them and are dropped.
        if (create.parent == root_ && !create.override_redirect)
            created(create.window, create.width, create.height);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        if (const auto window = windows_.find(configure.window); window != windows_.end())
            resized(window->second, configure.width, configure.height);
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        // Only the first map is kept; hiding and showing the window again does not move the time.
        if (const auto window = windows_.find(map.window);
            window != windows_.end() && !window->second.mapped)
            window->second.mapped = seen;
        break;
    }
    case XCB_DESTROY_NOTIFY:
        // X may reuse the id for a later window, which must not inherit the times recorded here.
        windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        break;
    default:
        break;
    }
}

void WindowWatch::created(xcb_window_t window, int width, int height) {
    // Watched from its creation, before the program can draw into it; the damage object goes
    // with the window.
    xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // XCB buffers requests; without the flush this one could sit in the buffer while poll sleeps,
    // and drawing in the meantime would go unreported.
    xcb_flush(connection_);
    resized(windows_[window], width, height);
}

// A configure event also comes for a mere move, which keeps the pixels counted so far. A new size
// starts the count again, as the whole new area has to be drawn; a paint time already recorded
// stays.
void WindowWatch::resized(TopLevel& window, int width, int height) {
    if (window.width == width && window.height == height)
        return;
    window.width = width;
    window.height = height;
    window.drawn.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    window.drawnCount = 0;
}

void WindowWatch::damaged(TopLevel& window, const xcb_rectangle_t& area, Clock::time_point seen) {
    if (window.painted)
        return;
    // The rectangle is clipped to the known size, since it may reach past it after a resize: x 90
    // and width 20 in a window 100 wide give right = 100, not 110.
    const int right = std::min<int>(area.x + area.width, window.width);
    const int bottom = std::min<int>(area.y + area.height, window.height);
    for (int y = std::max<int>(area.y, 0); y < bottom; ++y) {
        for (int x = std::max<int>(area.x, 0); x < right; ++x) {
            auto pixel = window.drawn[static_cast<std::size_t>(y * window.width + x)];
            // Overlapping rectangles count a pixel once, so drawnCount equals the number of set
            // flags and the test for completeness needs no scan.
            if (!pixel) {
                pixel = true;
                ++window.drawnCount;
            }
        }
    }
    // A window without area has 0 of 0 pixels drawn and would otherwise pass as painted.
    if (!window.drawn.empty() && window.drawnCount == window.drawn.size())
        window.painted = seen;
}

bool WindowWatch::ownedBy(xcb_window_t window, pid_t pid) {
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // At most one 32-bit unit is requested, so a pid gives exactly 4 bytes. An absent property or
    // one of another type gives 0, and a destroyed window no reply.
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(std::uint32_t))
        return false;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) ==
           static_cast<std::uint32_t>(pid);
}
