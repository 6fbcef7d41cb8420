/*
 * Polls for a modal box on a timer, which the box's own event loop keeps running.
 */
#include "modal_watchdog.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
constexpr int tickMs = 50;
}

ModalWatchdog::ModalWatchdog(int patienceMs)
    : patienceMs_(patienceMs) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // Any moment without a box restarts the count; at 3000 ms patience the 60th tick in a row
        // closes it.
        openForMs_ = modal ? openForMs_ + tickMs : 0;
        if (modal && openForMs_ >= patienceMs_) {
            ADD_FAILURE() << "a modal box stayed open: " << modal->windowTitle().toStdString();
            modal->close();
            openForMs_ = 0;
        }
    });
    timer_.start(tickMs);
}
