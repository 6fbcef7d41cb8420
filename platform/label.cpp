#include "platform/label.h"

#include "platform/qt_conversions.h"
#include "platform/text_copy_menu.h"

#include <QContextMenuEvent>

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
    , TControl(static_cast<QWidget&>(*this)) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

std::string TLabel::Caption() const {
    return toUtf8(text());
}

void TLabel::SetCaption(std::string_view caption) {
    setText(toQString(caption));
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    applyFont(*this, font, QPalette::WindowText);
}

void TLabel::SetFontColor(TColor color) {
    font_.Color = color;
    applyFont(*this, font_, QPalette::WindowText);
}

bool TLabel::event(QEvent* event) {
    const bool mouseArrives = event->type() == QEvent::Enter ||
                              event->type() == QEvent::MouseButtonPress ||
                              event->type() == QEvent::ContextMenu;
    if (mouseArrives && selectable_ && !(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Qt gives a mouse-selectable label click focus; a click must not take it from a field.
        setFocusPolicy(Qt::NoFocus);
    }
    return QLabel::event(event);
}

void TLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (!selectable_) {
        QLabel::contextMenuEvent(event);
        return;
    }
    openTextCopyMenu(*this, event->globalPos());
    event->accept();
}
