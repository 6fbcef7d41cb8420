#include "platform/form.h"

#include "platform/application.h"
#include "platform/dispatch.h"
#include "platform/qt_conversions.h"
#include "platform/window_place.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {
TForm*& activeForm() {
    static TForm* form = nullptr;
    return form;
}

// A plain widget would be announced as a client area; a form is a window.
QAccessibleInterface* accessibleForm(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}
} // namespace

TForm::TForm()
    : client_(new QWidget(this)) {
    [[maybe_unused]] static const bool announced =
        (QAccessible::installFactory(accessibleForm), true);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(client_);
    client_->setAutoFillBackground(true);
}

QMenuBar* TForm::menuBar() {
    if (!menuBar_) {
        if (Application)
            Application->PrepareMenuBar();
        menuBar_ = new QMenuBar(this);
        layout()->setMenuBar(menuBar_);
    }
    return menuBar_;
}

TForm::~TForm() {
    if (activeForm() == this)
        activeForm() = nullptr;
}

void TForm::SetCaption(std::string_view caption) {
    setWindowTitle(toQString(caption));
}

void TForm::SetPosition(int left, int top) {
    designedPosition_ = QPoint(left, top);
    move(designedPosition_);
}

void TForm::SetClientSize(int width, int height) {
    client_->setFixedSize(width, height);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    layout()->setSizeConstraint(style == bsSingle ? QLayout::SetFixedSize
                                                  : QLayout::SetDefaultConstraint);
}

void TForm::SetBorderIcons(int icons) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons & biMaximize)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void TForm::SetColor(TColor color) {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, toQColor(color, palette));
    client_->setPalette(palette);
}

// The controls take the form's font; the menu bar keeps the desktop's menu font.
void TForm::SetFont(const TFont& font) {
    if (testAttribute(Qt::WA_WState_Polished))
        applyFont(*client_, font, QPalette::WindowText);
    else
        unappliedFont_ = font;
}

// Polished as it is first shown, before its controls are.
bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::Polish && unappliedFont_) {
        applyFont(*client_, *unappliedFont_, QPalette::WindowText);
        unappliedFont_.reset();
    }
    return QWidget::event(event);
}

void TForm::SetTabOrder(std::initializer_list<TWinControl*> order) {
    tabOrder_.assign(order);
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(&tabOrder_[i - 1]->widget(), &tabOrder_[i]->widget());
}

void TForm::Show() {
    // Placed before showing, as a window manager honours a program's position only then, and
    // again after, when some platforms first know the frame.
    create();
    placeOnScreen();
    show();
    placeOnScreen();
    activateWindow();
    raise();
    Dispatch([this] {
        for (TWinControl* control : tabOrder_) {
            if (control->CanFocus()) {
                control->SetFocus();
                return;
            }
        }
    });
}

// A window partly off its screen stays there: the position is the program's own.
void TForm::placeOnScreen() {
    layout()->activate();
    QScreen* screen = QGuiApplication::screenAt(designedPosition_);
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    const QSize frame = frameGeometry().size();
    const QRect area = screen->availableGeometry();
    const ScreenPoint place =
        placeInside({designedPosition_.x(), designedPosition_.y(), frame.width(), frame.height()},
                    {area.x(), area.y(), area.width(), area.height()});
    move(place.x, place.y);
}

void TForm::Close() {
    close();
}

TForm* TForm::ActiveForm() {
    return activeForm();
}

void TForm::Reactivate() {
    activateWindow();
    if (active_ && active_->CanFocus())
        active_->widget().setFocus(Qt::OtherFocusReason);
}

void TForm::focusControl(TWinControl& control) {
    const bool changed = active_ != &control;
    // Recorded before Qt's own focus event arrives, so that event sees no change.
    active_ = &control;
    control.widget().setFocus(Qt::OtherFocusReason);
    if (changed)
        enter(control, true);
}

void TForm::controlFocused(TWinControl& control, Qt::FocusReason reason) {
    if (&control == active_)
        return;
    const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (returning) {
        // Qt picks a control when the window comes back; the active one takes the focus back,
        // and where there is none (it was hidden) nobody gets it.
        if (active_ && active_->CanFocus())
            active_->widget().setFocus(Qt::OtherFocusReason);
        else
            control.widget().clearFocus();
        return;
    }
    active_ = &control;
    enter(control, reason != Qt::MouseFocusReason);
}

void TForm::controlHiding(TWinControl& control) {
    if (active_ == &control)
        active_ = nullptr;
    // Otherwise Qt passes the focus on to the next control, and its OnEnter would run.
    control.widget().clearFocus();
}

void TForm::enter(TWinControl& control, bool byKeyboard) {
    activeForm() = this;
    if (byKeyboard)
        control.enteredByKeyboard();
    if (control.OnEnter)
        control.OnEnter(&control);
}
