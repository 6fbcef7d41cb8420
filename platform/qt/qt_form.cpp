#include "platform/qt/qt_form.h"

#include "platform/qt/qt_menu.h"
#include "platform/qt/widget_peer.h"

#include <QLayout>

namespace {
class QtClientArea final : public WidgetPeer<QWidget, ControlPeer> {
public:
    explicit QtClientArea(QMainWindow& window)
        : WidgetPeer(&window, QPalette::WindowText) {}
};
} // namespace

QtForm::QtForm(TForm& owner)
    : owner_(owner) {}

std::unique_ptr<ControlPeer> QtForm::makeClientArea() {
    auto client = std::make_unique<QtClientArea>(*this);
    client_ = client.get();
    setCentralWidget(client_);
    client_->setAutoFillBackground(true);
    return client;
}

void QtForm::setUtf8Caption(std::string_view caption) {
    setWindowTitle(toQString(caption));
}

void QtForm::setClientSize(int width, int height) {
    client_->setFixedSize(width, height);
}

void QtForm::setBorderStyle(TFormBorderStyle style) {
    layout()->setSizeConstraint(style == bsSingle ? QLayout::SetFixedSize
                                                  : QLayout::SetDefaultConstraint);
}

void QtForm::setBorderIcons(int borderIcons) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons & biMaximize)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void QtForm::setFaceColor(TColor color) {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, toQColor(color, palette));
    client_->setPalette(palette);
}

// The controls take the form's font; the menu bar keeps the desktop's menu font.
void QtForm::useFont(const TFont& font) {
    applyFont(*client_, font, QPalette::WindowText);
}

void QtForm::setTabChain(const std::vector<ControlPeer*>& chain) {
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(&dynamic_cast<QWidget&>(*chain[i - 1]),
                             &dynamic_cast<QWidget&>(*chain[i]));
}

std::unique_ptr<MenuItemPeer> QtForm::addMenuBarItem(TMenuItem& item, std::string_view caption,
                                                     TShortCut shortCut) {
    return std::make_unique<QtMenuItem>(QtMenuItem::barItem(*this, item, caption, shortCut));
}

void QtForm::showWindow() {
    show();
    activateWindow();
    raise();
}
