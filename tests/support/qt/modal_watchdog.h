#pragma once

#include <QTimer>

// Fails the running test and closes the box when a modal box stays open: a test must
// never hang on one.
class ModalWatchdog {
public:
    explicit ModalWatchdog(int patienceMs = 3000);

private:
    QTimer timer_;
    int patienceMs_;
    int openForMs_ = 0;
};
