#include "accessible_event_log.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
// Qt's update handler is a plain function, so the entries live at file scope.
std::vector<AccessibleEventLog::Entry>& entries() {
    static std::vector<AccessibleEventLog::Entry> log;
    return log;
}

// Without an active assistive technology Qt sends no events at all, and a public switch
// does not exist: Qt's own accessibility tests turn the platform's on this way too.
void setAccessibilityActive(bool active) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}
} // namespace

AccessibleEventLog::AccessibleEventLog()
    : previous_(QAccessible::installUpdateHandler(&record)) {
    entries().clear();
    setAccessibilityActive(true);
}

AccessibleEventLog::~AccessibleEventLog() {
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(previous_);
    entries().clear();
}

void AccessibleEventLog::record(QAccessibleEvent* event) {
    QAccessibleInterface* sender = event->accessibleInterface();
    entries().push_back(
        {event->object(), event->type(), sender ? sender->text(QAccessible::Name) : QString()});
}

std::vector<QString> AccessibleEventLog::namesAnnounced(QObject* object,
                                                        QAccessible::Event type) const {
    std::vector<QString> names;
    for (const Entry& entry : entries())
        if (entry.object == object && entry.type == type)
            names.push_back(entry.nameThen);
    return names;
}
