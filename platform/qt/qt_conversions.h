#pragma once

#include "platform/seam/colors.h"
#include "platform/seam/font.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <string_view>

QString toQString(std::string_view utf8);
std::string toUtf8(const QString& text);
QColor toQColor(TColor color, const QPalette& palette);
// The font as installed here: "MS Sans Serif" is asked for as "Liberation Sans".
//   toQFont({"MS Sans Serif", 13, true}) is Liberation Sans, 13 pixels, bold
QFont toQFont(const TFont& font);
// Paints `font` onto the widget, its colour as the text colour of `role`: a designed colour as
// readableColour() draws it on the widget's background.
void applyFont(QWidget& widget, const TFont& font, QPalette::ColorRole role);
