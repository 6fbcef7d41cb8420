// Stands in for a desktop's global-menu registrar: takes its name on the session bus, says
// "registered" on standard output and keeps the name until it is ended.
#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (!QDBusConnection::sessionBus().registerService("com.canonical.AppMenu.Registrar"))
        return 1;
    std::puts("registered");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
