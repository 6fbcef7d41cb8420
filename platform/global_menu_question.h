#pragma once

#include <QDBusConnection>
#include <QDBusPendingReply>

// Whether the desktop shows applications' menus in a global menu bar, that is whether a
// registrar of such menus owns its name on the bus. Qt asks the same when it makes a menu bar
// and waits for the answer; asked early, the answer is there by the time it is needed.
//   GlobalMenuQuestion question;            // sent, not waited for
//   ...                                     // the window is built meanwhile
//   question.globalMenuShown() == false     // on a desktop without a registrar
class GlobalMenuQuestion {
public:
    explicit GlobalMenuQuestion(const QDBusConnection& bus = QDBusConnection::sessionBus());

    // Waits for the answer if it has not come; false when the bus gave none.
    bool globalMenuShown();

private:
    QDBusPendingReply<bool> reply_;
};
