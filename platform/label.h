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
    // Lets the mouse select the text and a context menu copy it; the label still takes no
    // keyboard focus, so neither the tab order nor the form's active control changes. Qt's
    // text machinery for it is made when the mouse first comes over the label, not at start.
    void SetSelectableByMouse(bool selectable) { selectable_ = selectable; }

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TFont font_;
    bool selectable_ = false;
};
