/*
 * Reaches the Qt object behind a control by casting its peer. The casts are to references, so a
 * peer of another kind throws std::bad_cast instead of yielding null.
 */
#include "platform/qt/qt_access.h"

#include "platform/qt/qt_menu.h"

QWidget& qtWidget(const TControl& control) {
    return dynamic_cast<QWidget&>(control.peer());
}

QLabel& qtLabel(const TLabel& label) {
    return dynamic_cast<QLabel&>(label.peer());
}

QLineEdit& qtEdit(const TLabeledEdit& edit) {
    return dynamic_cast<QLineEdit&>(edit.peer());
}

QPushButton& qtButton(const TButton& button) {
    return dynamic_cast<QPushButton&>(button.peer());
}

QtForm& qtWindow(const TForm& form) {
    return dynamic_cast<QtForm&>(form.peer());
}

// A menu item's peer only holds its QAction, hence the extra step.
QAction& qtAction(const TMenuItem& item) {
    return dynamic_cast<QtMenuItem&>(item.peer()).action();
}

QMenu* qtDropDown(const TMenuItem& item) {
    return dynamic_cast<QtMenuItem&>(item.peer()).dropDown();
}
