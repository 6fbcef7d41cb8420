#include "platform/qt/spoken_results.h"

#include "platform/qt/qt_conversions.h"
#include "platform/rules/result_news.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {
ResultNews& news() {
    static ResultNews shared;
    return shared;
}

// A control of the label's own window (not a message box's); never a label, which has no
// focus to tell and whose description would be read over its text.
bool tells(const QWidget* control, const QLabel& label) {
    return control && control->window() == label.window() && !qobject_cast<const QLabel*>(control);
}
} // namespace

void addResultText(QLabel& label, std::string_view text) {
    news().add(&label, text);
}

void forgetResultText(QLabel& label) {
    news().forget(&label);
}

void resultTextChanged(QLabel& label, std::string_view text) {
    if (!news().has(&label))
        return;
    news().changed(&label, text);
    QTimer::singleShot(0, &label, [&label] {
        QWidget* focused = QApplication::focusWidget();
        if (!tells(focused, label))
            return;
        if (const std::string told = news().take(); !told.empty())
            focused->setAccessibleDescription(toQString(told));
    });
}

// What an earlier arrival was told is old news now.
void tellResultNews(QWidget& control) {
    const QString told = toQString(news().take());
    if (told != control.accessibleDescription())
        control.setAccessibleDescription(told);
}
