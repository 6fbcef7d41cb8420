#include "platform/label.h"

#include "platform/qt_conversions.h"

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
