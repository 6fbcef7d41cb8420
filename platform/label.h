#pragma once

#include "platform/control.h"
#include "platform/font.h"

#include <QLabel>

#include <string>
#include <string_view>

// Static text of a fixed size, drawn top left on its own background.
class TLabel : public QLabel, public TControl {
public:
    explicit TLabel(QWidget* parent);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetFont(const TFont& font);
    void SetFontColor(TColor color);
    void SetWordWrap(bool wrap) { setWordWrap(wrap); }
    void SetSize(int width, int height) { resize(width, height); }

private:
    TFont font_;
};
