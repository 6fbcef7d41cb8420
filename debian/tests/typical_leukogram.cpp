// Loaded into the installed program (LD_PRELOAD): once its window is up, types the typical
// leukogram as a user does, presses Enter on the calculate button, prints the result line and
// the family of the menu bar's font, and closes the window.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void print(const QString& text) {
    std::puts(text.toUtf8().constData());
    std::fflush(stdout);
}

QString resultLine(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Индекс")))
            return label->text();
    return QStringLiteral("no result line");
}

void typeLeukogram(QWidget& window) {
    for (const char* share : {"65", "4", "1", "0", "0", "6", "22", "2"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(share));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    print(resultLine(window));
    const QMenuBar* bar = window.findChild<QMenuBar*>();
    const QFontInfo font(bar ? bar->font() : QApplication::font());
    print(QStringLiteral("menu font: %1%2")
              .arg(font.family(), font.fixedPitch() ? " (fixed pitch)" : ""));
    window.close();
}

void driveOnceShown() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && QApplication::focusWidget()) {
                poll->stop();
                typeLeukogram(*window);
                return;
            }
        }
    });
    poll->start(50);
}

void startWithTheApplication() {
    QMetaObject::invokeMethod(qApp, driveOnceShown, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startWithTheApplication)
