/*
 * Brings text selected in a label to the clipboard in two ways, a context menu and Ctrl+C. Both
 * read the selection from the label at the moment of copying.
 */
#include "platform/qt/text_copy_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

void openTextCopyMenu(QLabel& label, const QPoint& globalPosition) {
    auto* menu = new QMenu(&label);
    // popup() returns at once, so the menu has to outlive this call; it deletes itself on closing,
    // or goes with its parent label.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own wording for these actions, so that its translations name them.
    QAction* copy =
        menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), &label,
                        [&label] { QApplication::clipboard()->setText(label.selectedText()); });
    copy->setEnabled(label.hasSelectedText());
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), &label,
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
