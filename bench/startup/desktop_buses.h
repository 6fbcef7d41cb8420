#pragma once

#include "child_process.h"

#include <memory>
#include <string>

// What a user's desktop session runs before any program starts: a session bus and, on it,
// the accessibility bus with its registry. Started privately for the bench, announced to the
// programs it starts through DBUS_SESSION_BUS_ADDRESS, and torn down with this object.
class DesktopBuses {
public:
    DesktopBuses();
    ~DesktopBuses();
    DesktopBuses(const DesktopBuses&) = delete;
    DesktopBuses& operator=(const DesktopBuses&) = delete;

    const std::string& sessionAddress() const { return sessionAddress_; }
    const std::string& accessibilityAddress() const { return accessibilityAddress_; }

private:
    std::unique_ptr<ChildProcess> session_;
    std::unique_ptr<ChildProcess> accessibility_;
    std::string sessionAddress_;
    std::string accessibilityAddress_;
};
