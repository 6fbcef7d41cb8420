#pragma once

#include "platform/controls/button.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/labeled_edit.h"
#include "platform/controls/main_menu.h"
#include "platform/qt/qt_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

// The Qt objects behind the layer's controls, for tests and tools that look into the
// window the way Qt sees it.
QWidget& qtWidget(const TControl& control);
QLabel& qtLabel(const TLabel& label);
QLineEdit& qtEdit(const TLabeledEdit& edit);
QPushButton& qtButton(const TButton& button);
QtForm& qtWindow(const TForm& form);
QAction& qtAction(const TMenuItem& item);
// The drop-down of a bar item; nullptr for an item inside a drop-down.
QMenu* qtDropDown(const TMenuItem& item);
