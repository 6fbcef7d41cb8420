#include "platform/qt/text_copy_menu.h"

#include "platform/qt/qt_conversions.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

void openTextCopyMenu(QLabel& label, const QPoint& globalPosition, const CopyMenuWords& words) {
    auto* menu = new QMenu(&label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(toQString(words.copy), &label, [&label] {
        QApplication::clipboard()->setText(label.selectedText());
    });
    copy->setEnabled(label.hasSelectedText());
    menu->addSeparator();
    menu->addAction(toQString(words.selectAll), &label,
                    [&label] { label.setSelection(0, static_cast<int>(label.text().size())); });
    menu->popup(globalPosition);
}

bool copyLabelSelection(const QWidget& focused, const QKeyEvent& event) {
    // The modifiers must be Ctrl alone: Ctrl+Shift+C returns false.
    if (event.key() != Qt::Key_C || event.modifiers() != Qt::ControlModifier)
        return false;
    // The first label found with a selection wins.
    for (const QLabel* label : focused.window()->findChildren<QLabel*>()) {
        if (label->hasSelectedText()) {
            QApplication::clipboard()->setText(label->selectedText());
            return true;
        }
    }
    return false;
}
