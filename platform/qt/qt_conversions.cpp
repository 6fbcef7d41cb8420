#include "platform/qt/qt_conversions.h"

#include "platform/rules/readable_colour.h"

#include <QGuiApplication>
#include <QWidget>

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toUtf8(const QString& text) {
    return text.toStdString();
}

QColor toQColor(TColor color, const QPalette& palette) {
    if (const std::optional<int> system = systemColorNumber(color)) {
        if (*system == systemColorNumber(clWindowText))
            return palette.color(QPalette::WindowText);
        if (*system == systemColorNumber(clBtnFace))
            return palette.color(QPalette::Button);
        return palette.color(QPalette::Window);
    }
    const ColorParts parts = colorParts(color);
    return QColor(parts.red, parts.green, parts.blue);
}

namespace {
// The designed "MS Sans Serif" is not a Linux font; its metric-compatible stand-in is asked for
// by its own name, so fontconfig resolves one family instead of a substitution.
QString installedFamily(std::string_view name) {
    if (name == "MS Sans Serif")
        return QStringLiteral("Liberation Sans");
    return toQString(name);
}
} // namespace

QFont toQFont(const TFont& font) {
    QFont result(installedFamily(font.Name));
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    result.setUnderline(font.Underline);
    return result;
}

namespace {
ColorParts parts(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

// A designed colour as readable on the widget's background under the desktop's palette.
QColor textColour(const QWidget& widget, TColor color, QPalette::ColorRole role) {
    const QPalette& palette = widget.palette();
    if (systemColorNumber(color))
        return toQColor(color, palette);
    const ColorParts drawn =
        readableColour(colorParts(color), parts(palette.color(widget.backgroundRole())),
                       parts(QGuiApplication::palette().color(role)));
    return QColor(drawn.red, drawn.green, drawn.blue);
}
} // namespace

void applyFont(QWidget& widget, const TFont& font, QPalette::ColorRole role) {
    widget.setFont(toQFont(font));
    QPalette palette = widget.palette();
    palette.setColor(role, textColour(widget, font.Color, role));
    widget.setPalette(palette);
}
