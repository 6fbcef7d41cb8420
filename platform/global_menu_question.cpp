/*
 * Sends the bus query from the constructor and collects its result only in globalMenuShown, so
 * work done in between overlaps the wait.
 */
#include "platform/global_menu_question.h"

#include <QDBusConnectionInterface>

GlobalMenuQuestion::GlobalMenuQuestion(const QDBusConnection& bus) {
    // A bus that is not connected has no interface; no query is sent then.
    if (QDBusConnectionInterface* names = bus.interface())
        reply_ = names->asyncCall(QStringLiteral("NameHasOwner"),
                                  QStringLiteral("com.canonical.AppMenu.Registrar"));
}

bool GlobalMenuQuestion::globalMenuShown() {
    reply_.waitForFinished();
    return reply_.isValid() && reply_.value();
}
