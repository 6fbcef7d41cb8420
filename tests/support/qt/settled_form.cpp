/*
 * Turns activation and focus, which Qt delivers through events, into something a test can wait
 * for. It compares Qt's active window and focus widget with what the form itself says, and on a
 * timeout names all of them in the failure.
 */
#include "settled_form.h"

#include "platform/qt/qt_access.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QWidget* widgetOf(const TWinControl* control) {
    return control ? &qtWidget(*control) : nullptr;
}

std::string described(const QWidget* widget) {
    if (!widget)
        return "none";
    return widget->metaObject()->className() + std::string(" '") +
           widget->objectName().toStdString() + "'";
}

} // namespace

void waitUntilSettled(const TForm& form) {
    QCoreApplication::processEvents();
    // Evaluated again on each poll, so a change of the active control during the wait is followed.
    const auto settled = [&form] {
        return QApplication::activeWindow() == &qtWindow(form) &&
               QApplication::focusWidget() == widgetOf(form.ActiveControl());
    };
    if (!QTest::qWaitFor(settled))
        ADD_FAILURE() << "the form did not settle within 5 s: the active window is "
                      << described(QApplication::activeWindow()) << ", Qt's focus is on "
                      << described(QApplication::focusWidget())
                      << ", the active control's widget is "
                      << described(widgetOf(form.ActiveControl()));
}
