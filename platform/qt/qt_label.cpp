#include "platform/qt/qt_label.h"

QtLabel::QtLabel(ControlPeer& parent)
    : WidgetPeer(parent, QPalette::WindowText) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}
