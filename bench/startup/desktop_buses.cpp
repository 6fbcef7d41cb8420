#include "desktop_buses.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string firstLine(int descriptor) {
    std::string line;
    char character = 0;
    while (read(descriptor, &character, 1) == 1 && character != '\n')
        line += character;
    return line;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n\"");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\n\"") - first + 1);
}

std::string busCall(const std::vector<std::string>& words) {
    std::vector<std::string> command{"/usr/bin/dbus-send", "--session", "--print-reply=literal"};
    command.insert(command.end(), words.begin(), words.end());
    return trimmed(outputOf(command));
}

// Waits for the launcher itself to own its name: asking the name before that would have the
// session bus start a second launcher.
void waitForOwner(const std::string& name) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(10);
    while (busCall({"--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                    "org.freedesktop.DBus.NameHasOwner", "string:" + name}) != "boolean true") {
        if (steady_clock::now() > deadline)
            throw std::runtime_error("nobody took the bus name " + name);
        std::this_thread::sleep_for(milliseconds(10));
    }
}

} // namespace

DesktopBuses::DesktopBuses() {
    session_ =
        std::make_unique<ChildProcess>(std::vector<std::string>{"/usr/bin/dbus-daemon", "--session",
                                                                "--nofork", "--print-address"},
                                       ChildProcess::Output::piped);
    sessionAddress_ = firstLine(session_->outputDescriptor());
    if (sessionAddress_.empty())
        throw std::runtime_error("the session bus gave no address");
    setenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress_.c_str(), 1);
    unsetenv("AT_SPI_BUS_ADDRESS");

    accessibility_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"});
    waitForOwner("org.a11y.Bus");
    accessibilityAddress_ =
        busCall({"--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
    // The registry is started on demand by the accessibility bus; a desktop has it running.
    outputOf({"/usr/bin/dbus-send", "--bus=" + accessibilityAddress_, "--print-reply",
              "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
              "org.freedesktop.DBus.Peer.Ping"});
}

DesktopBuses::~DesktopBuses() {
    // The launcher ends its bus, and the registry leaves with its bus.
    accessibility_->end();
    session_->end();
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
