#pragma once

#include "platform/controls/control.h"
#include "platform/controls/label.h"
#include "platform/seam/font.h"
#include "platform/seam/settings.h"

#include <functional>
#include <string>
#include <string_view>

using TKeyChar = char32_t;
// Key is what the key typed; setting it to 0 discards it, changing it types the new one.
using TKeyPressEvent = std::function<void(TObject* Sender, TKeyChar& Key)>;

// A one-line text box with its caption label, which follows the box.
class TLabeledEdit : public TWinControl {
public:
    explicit TLabeledEdit(TControl* parent);

    TLabel* const EditLabel;
    TKeyPressEvent OnKeyPress;

    std::string Text() const;
    void SetText(std::string_view text);
    void SetFont(const TFont& font);
    void SetLabelPlacement(TLabelPosition position, int spacing);
    void SetBounds(int left, int top, int width, int height) override;

    // For backends: a key typed `typed` (its character, as OnKeyPress sees it). Returns what the
    // field is to take instead: `typed` itself for its own handling, another character to
    // insert, or 0 for nothing. A handler that fails discards the key, and so does an open
    // modal box.
    //   no OnKeyPress: 'a' -> 'a';   OnKeyPress setting Key = 0: '5' -> 0
    TKeyChar KeyTyped(TKeyChar typed);
    void EnteredByKeyboard() override;

    EditPeer& peer() const { return static_cast<EditPeer&>(TControl::peer()); }

private:
    TLabel* boxThenLabel(TControl* parent);
    void placeLabel();

    TLabelPosition labelPosition_ = lpAbove;
    int labelSpacing_ = 3;
};
