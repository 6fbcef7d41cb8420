#pragma once

#include "platform/control.h"
#include "platform/font.h"

#include <QPushButton>

#include <string_view>

enum class TCursor { crDefault, crHandPoint };
using enum TCursor;

// A push button. Focused, it is pressed by Enter or Space on the key press; the release
// of a key pressed elsewhere (the Enter that brought the focus here) does nothing.
class TButton : public QPushButton, public TWinControl {
public:
    explicit TButton(QWidget* parent);

    TNotifyEvent OnClick;

    void SetCaption(std::string_view caption);
    void SetFont(const TFont& font);
    void SetCursor(TCursor cursor);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void click();
};
