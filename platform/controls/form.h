#pragma once

#include "platform/controls/control.h"
#include "platform/rules/active_window.h"
#include "platform/rules/focus_rules.h"
#include "platform/seam/colors.h"
#include "platform/seam/font.h"
#include "platform/seam/settings.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// A top-level window with a menu bar and a client area, and the focus rules of its
// controls.
class TForm : public TObject, public ModalOwner {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The parent of the form's top controls.
    TControl* ClientArea() const { return client_.get(); }
    void SetCaption(std::string_view caption);
    // The frame's designed top-left corner; Show() moves it as little as needed for the whole
    // window to fit the screen it opens on.
    void SetPosition(int left, int top);
    void SetClientSize(int width, int height);
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(int icons);
    void SetColor(TColor color);
    void SetFont(const TFont& font);
    // Tab goes through these in order, then back to the first.
    void SetTabOrder(std::initializer_list<TWinControl*> order);

    // Shows the window and gives the focus to the first control in tab order.
    void Show();
    void Close();
    TWinControl* ActiveControl() const { return focus_.active(); }
    // Takes the window and its active control's focus back after a modal box.
    void Reactivate();

    // For backends: Tab (forward) or Shift+Tab was pressed in the window; the focus rules
    // choose where the focus goes.
    void TabPressed(bool forward);
    // For backends: the window came back to the front; the active control takes its focus
    // back, without OnEnter.
    void WindowActivated();
    // For backends: the user closed the window.
    void WindowClosed();
    // For the application: what closing the window does (the main form's ends Run()).
    void WhenClosed(std::function<void()> closed) { closed_ = std::move(closed); }

    // For backends and menus.
    FormPeer& peer() const { return *peer_; }
    // Keeps `part` (a menu) as long as the form lives.
    void own(std::unique_ptr<TObject> part);

private:
    // Moves the window as little as needed for its frame to fit the screen it opens on;
    // returns the frame at the designed place.
    std::optional<ScreenRectangle> placeOnScreen();
    void modalEnded() override { Reactivate(); }
    void focusNoControl() override { peer_->focusNoControl(); }

    FocusRules focus_;
    std::unique_ptr<FormPeer> peer_;
    std::unique_ptr<TControl> client_;
    std::vector<std::unique_ptr<TObject>> parts_;
    std::function<void()> closed_;
};
