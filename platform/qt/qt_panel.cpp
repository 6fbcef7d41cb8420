/*
 * Paints two nested bevels, each one pixel wide, in the palette's light and dark colours.
 */
#include "platform/qt/qt_panel.h"

#include <QPainter>

namespace {

// Draws along the edge of `rect`, then shrinks it for the next bevel: 100 by 50 at (0, 0) becomes
// 98 by 48 at (1, 1). With bvNone it stays as it is, so the inner bevel takes the outer's place.
void drawBevel(QPainter& painter, QRect& rect, TBevelCut cut, const QPalette& palette) {
    if (cut == bvNone)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor& topLeft = cut == bvRaised ? light : dark;
    const QColor& bottomRight = cut == bvRaised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, so this colour wins the shared corner pixels.
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
}

} // namespace

QtPanel::QtPanel(ControlPeer& parent)
    : WidgetPeer(parent, QPalette::WindowText) {
    setFocusPolicy(Qt::NoFocus);
}

void QtPanel::setBevels(TBevelCut outer, TBevelCut inner) {
    outer_ = outer;
    inner_ = inner;
    update();
}

void QtPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    drawBevel(painter, rect, outer_, palette());
    drawBevel(painter, rect, inner_, palette());
}
