/*
 * Checks that GlobalMenuQuestion reports a global menu when the registrar's name is owned on the
 * bus it asks, and none when the name is free or the bus can't be reached. Each case starts its
 * own dbus-daemon, claims the name over one connection if the case wants it, and asks over a
 * second.
 */
#include "platform/global_menu_question.h"

#include <QDBusConnection>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// A bus of the test's own, so that no desktop's registrar is seen.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        // The daemon prints its address on one line; if none comes within ten seconds the address
        // stays empty, which the test asserts on.
        if (daemon_.waitForReadyRead(10000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    const QString& address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

struct QuestionCase {
    const char* name;
    bool registrarRunning;
    bool busReachable;
    bool globalMenuShown;
};

class GlobalMenu : public testing::TestWithParam<QuestionCase> {};

TEST_P(GlobalMenu, IsShownExactlyWhereTheRegistrarsNameIsTaken) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    const QString name = QString::fromUtf8(GetParam().name);
    QDBusConnection registrar = QDBusConnection::connectToBus(bus.address(), name + "-registrar");
    if (GetParam().registrarRunning) {
        ASSERT_TRUE(registrar.registerService("com.canonical.AppMenu.Registrar"));
    }
    // No bus listens at the second address, so the asker's connection fails.
    const QString askerAddress =
        GetParam().busReachable ? bus.address() : QStringLiteral("unix:path=/nonexistent/bus");
    QDBusConnection asker = QDBusConnection::connectToBus(askerAddress, name + "-asker");

    GlobalMenuQuestion question(asker);
    EXPECT_EQ(question.globalMenuShown(), GetParam().globalMenuShown);

    // Qt keeps connections by name for the whole process, so they are named after the case and
    // removed at its end.
    QDBusConnection::disconnectFromBus(name + "-asker");
    QDBusConnection::disconnectFromBus(name + "-registrar");
}

INSTANTIATE_TEST_SUITE_P(Desktops, GlobalMenu,
                         testing::Values(QuestionCase{"WithRegistrar", true, true, true},
                                         QuestionCase{"WithoutRegistrar", false, true, false},
                                         QuestionCase{"WithoutBus", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
