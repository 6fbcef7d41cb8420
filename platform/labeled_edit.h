#pragma once

#include "platform/control.h"
#include "platform/font.h"
#include "platform/label.h"

#include <QLineEdit>

#include <functional>
#include <string>
#include <string_view>

using TKeyChar = char32_t;
// Key is what the key typed; setting it to 0 discards it, changing it types the new one.
using TKeyPressEvent = std::function<void(TObject* Sender, TKeyChar& Key)>;

enum class TLabelPosition { lpAbove };
using enum TLabelPosition;

// A one-line text box with its caption label, which follows the box.
class TLabeledEdit : public QLineEdit, public TWinControl {
public:
    explicit TLabeledEdit(QWidget* parent);

    TLabel* const EditLabel;
    TKeyPressEvent OnKeyPress;

    std::string Text() const;
    void SetText(std::string_view text);
    void SetFont(const TFont& font);
    void SetLabelPlacement(TLabelPosition position, int spacing);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enteredByKeyboard() override { selectAll(); }

private:
    void placeLabel();
    void editWithoutTyping(QKeyEvent& event);

    TLabelPosition labelPosition_ = lpAbove;
    int labelSpacing_ = 3;
};
