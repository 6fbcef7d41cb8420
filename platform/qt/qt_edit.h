#pragma once

#include "platform/qt/widget_peer.h"

#include <QLineEdit>

class TLabeledEdit;

// The box of a labelled field: typed characters go through the field's OnKeyPress.
class QtEdit final : public WidgetPeer<QLineEdit, EditPeer> {
public:
    QtEdit(EditEvents& owner, ControlPeer& parent);
    std::string utf8Text() const override { return toUtf8(text()); }
    void setUtf8Text(std::string_view text) override { setText(toQString(text)); }
    void selectWhole() override { selectAll(); }
    void nameBy(LabelPeer& label) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void editWithoutTyping(QKeyEvent& event);

    EditEvents& owner_;
};
