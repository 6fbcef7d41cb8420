#include "platform/qt/qt_label.h"

#include "platform/qt/spoken_results.h"
#include "platform/qt/text_copy_menu.h"

#include "platform/rules/word_at.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

QtLabel::QtLabel(ControlPeer& parent)
    : WidgetPeer(parent, QPalette::WindowText) {
    // QLabel centres its text vertically unless told otherwise.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

QtLabel::~QtLabel() {
    forgetResultText(*this);
}

void QtLabel::setUtf8Text(std::string_view text) {
    setText(toQString(text));
    resultTextChanged(*this, text);
}

void QtLabel::selectableByMouse(bool selectable, const CopyMenuWords& words) {
    selectable_ = selectable;
    copyMenuWords_ = words;
    if (selectable)
        addResultText(*this, utf8Text());
    else
        forgetResultText(*this);
}

bool QtLabel::event(QEvent* event) {
    const bool mouseArrives = event->type() == QEvent::Enter ||
                              event->type() == QEvent::MouseButtonPress ||
                              event->type() == QEvent::ContextMenu;
    // The flag test makes this happen once; it runs before QLabel handles the event, so even a
    // first press can start a selection.
    if (mouseArrives && selectable_ && !(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Qt gives a mouse-selectable label click focus; a click must not take it from a field.
        setFocusPolicy(Qt::NoFocus);
    }
    return QLabel::event(event);
}

void QtLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (!selectable_) {
        QLabel::contextMenuEvent(event);
        return;
    }
    openTextCopyMenu(*this, event->globalPos(), copyMenuWords_);
    event->accept();
}

// Qt's own double-click selects its word, which lies within the span the rule selects.
void QtLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (!selectable_ || selectionStart() < 0)
        return;
    const QString shown = text();
    const TextSpan span =
        wordAt(std::u16string_view(reinterpret_cast<const char16_t*>(shown.utf16()),
                                   static_cast<std::size_t>(shown.size())),
               static_cast<std::size_t>(selectionStart()));
    setSelection(static_cast<int>(span.start), static_cast<int>(span.length));
}
