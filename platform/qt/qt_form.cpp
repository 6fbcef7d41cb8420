#include "platform/qt/qt_form.h"

#include "platform/controls/form.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/widget_peer.h"
#include "platform/qt/window_icon.h"
#include "platform/rules/window_place.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {
class QtClientArea final : public WidgetPeer<QWidget, ControlPeer> {
public:
    explicit QtClientArea(QWidget& window)
        : WidgetPeer(&window, QPalette::WindowText) {}
};

// A plain widget would be announced as a client area; a form is a window.
QAccessibleInterface* accessibleForm(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<QtForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}
} // namespace

QtForm::QtForm(TForm& owner)
    : owner_(owner) {
    // A static initializer runs once per process, so further forms do not install the factory
    // again.
    [[maybe_unused]] static const bool announced =
        (QAccessible::installFactory(accessibleForm), true);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
}

QMenuBar* QtForm::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layout()->setMenuBar(menuBar_);
    }
    return menuBar_;
}

std::unique_ptr<ControlPeer> QtForm::makeClientArea() {
    auto client = std::make_unique<QtClientArea>(*this);
    // The returned pointer owns the client and client_ only borrows it. The layout also makes it a
    // Qt child of the form, so the owner must release it before the form is destroyed, or it would
    // be deleted twice.
    client_ = client.get();
    layout()->addWidget(client_);
    client_->setAutoFillBackground(true);
    return client;
}

void QtForm::setUtf8Caption(std::string_view caption) {
    setWindowTitle(toQString(caption));
}

void QtForm::moveTo(int left, int top) {
    // Kept because the window manager may place the window elsewhere; designedFrame() reports this
    // position, not the actual one.
    designedPosition_ = QPoint(left, top);
    move(designedPosition_);
}

void QtForm::setClientSize(int width, int height) {
    client_->setFixedSize(width, height);
}

void QtForm::setBorderStyle(TFormBorderStyle style) {
    // SetFixedSize pins the window to its layout's size hint, here the fixed client size plus the
    // menu bar, so the user cannot resize it.
    layout()->setSizeConstraint(style == bsSingle ? QLayout::SetFixedSize
                                                  : QLayout::SetDefaultConstraint);
}

void QtForm::setBorderIcons(int borderIcons) {
    // CustomizeWindowHint drops Qt's default buttons, leaving those added below: biSystemMenu with
    // biMinimize gives close and minimize but no maximize.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons & biMaximize)
        flags |= Qt::WindowMaximizeButtonHint;
    // Qt hides a visible window when its flags change, so call this before showWindow().
    setWindowFlags(flags);
}

void QtForm::setFaceColor(TColor color) {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, toQColor(color, palette));
    client_->setPalette(palette);
}

// The controls take the form's font; the menu bar keeps the desktop's menu font.
void QtForm::useFont(const TFont& font) {
    // After polishing, a font applies at once; before it, the latest one waits in unappliedFont_
    // for event(), and earlier ones are dropped.
    if (testAttribute(Qt::WA_WState_Polished))
        applyFont(*client_, font, QPalette::WindowText);
    else
        unappliedFont_ = font;
}

// Polished as it is first shown, before its controls are.
bool QtForm::event(QEvent* event) {
    if (event->type() == QEvent::Polish && unappliedFont_) {
        applyFont(*client_, *unappliedFont_, QPalette::WindowText);
        unappliedFont_.reset();
    }
    return QWidget::event(event);
}

bool QtForm::focusNextPrevChild(bool next) {
    owner_.TabPressed(next);
    // True tells Qt the focus move is done, so its own tab order does not run as well.
    return true;
}

void QtForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Reached from closeWindow() and from the title bar's close button alike.
    owner_.WindowClosed();
}

void QtForm::focusNoControl() {
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

std::unique_ptr<MenuItemPeer> QtForm::addMenuBarItem(TMenuItem& item, std::string_view caption,
                                                     TShortCut shortCut) {
    return std::make_unique<QtMenuItem>(
        QtMenuItem::barItem(*this, *menuBar(), item, caption, shortCut));
}

// The program's icon resource, attached by the backend's build (program.cmake).
void QtForm::useProgramIconOnceShown() {
    setIconOnceShown(*this, ":/tamrel.png");
}

// The frame is known once the window exists (and again, on some platforms, once it is shown);
// a window manager honours a program's position only before showing.
std::optional<ScreenRectangle> QtForm::designedFrame() {
    // create() makes the native window without showing it, and activating the layout settles its
    // size; frameGeometry() read earlier could give a stale size.
    create();
    layout()->activate();
    const QSize frame = frameGeometry().size();
    return ScreenRectangle{designedPosition_.x(), designedPosition_.y(), frame.width(),
                           frame.height()};
}

std::vector<ScreenArea> QtForm::screens() {
    const auto rectangle = [](const QRect& r) {
        return ScreenRectangle{r.x(), r.y(), r.width(), r.height()};
    };
    std::vector<ScreenArea> areas;
    // Both rectangles are needed: the second leaves out desktop panels and docks.
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back({rectangle(screen->geometry()), rectangle(screen->availableGeometry())});
    return areas;
}

void QtForm::showWindow() {
    show();
    activateWindow();
    raise();
}
