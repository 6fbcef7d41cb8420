#include "platform/qt/qt_conversions.h"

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

void applyFont(QWidget& widget, const TFont& font, QPalette::ColorRole role) {
    widget.setFont(toQFont(font));
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(font.Color, palette));
    widget.setPalette(palette);
}
