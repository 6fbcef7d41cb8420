/*
 * Blocks in the box's own event loop until the user or `whenShown` closes it.
 */
#include "platform/qt/message_box.h"

#include "platform/qt/qt_conversions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

void runMessageBox(const std::string& title, const std::string& text, MessageIcon icon,
                   const std::function<void(QMessageBox&)>& whenShown) {
    QString body = toQString(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    toQString(title), body, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Queued before exec(), the zero timer fires once the box's loop runs; exec() blocks, so both
    // captured references stay valid.
    if (whenShown)
        QTimer::singleShot(0, &box, [&box, &whenShown] { whenShown(box); });
    box.exec();
}
