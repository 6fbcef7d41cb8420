#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

// Stands in for a screen reader while it lives: switches Qt's accessibility on, as the
// reader's arrival does, receives every accessibility event Qt sends and, as a reader
// would, asks the sender for its name at that moment.
class AccessibleEventLog {
public:
    struct Entry {
        QObject* object;
        QAccessible::Event type;
        QString nameThen;
    };

    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    // The names `object` announced with events of `type`, in order.
    std::vector<QString> namesAnnounced(QObject* object, QAccessible::Event type) const;

private:
    static void record(QAccessibleEvent* event);

    QAccessible::UpdateHandler previous_;
};
