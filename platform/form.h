#pragma once

#include "platform/colors.h"
#include "platform/control.h"
#include "platform/font.h"

#include <QWidget>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

class QMenuBar;

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum class TFormBorderStyle { bsSizeable, bsSingle };
using enum TFormBorderStyle;

// A top-level window with a menu bar and a client area, announced to screen readers as a
// window. It keeps track of its active control itself, because Qt only delivers focus to an
// active window: OnEnter runs once per change of the active control, from a handler's
// SetFocus as from Qt's focus events.
class TForm : public QWidget, public TObject {
public:
    TForm();
    ~TForm() override;

    QWidget* ClientArea() const { return client_; }
    // The menu bar above the client area, made when first asked for.
    QMenuBar* menuBar();
    void SetCaption(std::string_view caption);
    // The frame's designed top-left corner; Show() moves it as little as needed for the whole
    // window to fit the screen it opens on.
    void SetPosition(int left, int top);
    void SetClientSize(int width, int height);
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(int icons);
    void SetColor(TColor color);
    // The controls without a font of their own take this one. It reaches them when the form
    // is first shown, so that a control given its own font right after it was created never
    // lays out its text in this one (which would load a face nothing draws).
    void SetFont(const TFont& font);
    // Tab goes through these in order, then back to the first.
    void SetTabOrder(std::initializer_list<TWinControl*> order);

    // Shows the window and gives the focus to the first control in tab order.
    void Show();
    void Close();
    TWinControl* ActiveControl() const { return active_; }

    // The form whose control most recently became active.
    static TForm* ActiveForm();
    // Takes the window and its active control's focus back after a modal box.
    void Reactivate();

protected:
    bool event(QEvent* event) override;

private:
    friend class TWinControl;
    void focusControl(TWinControl& control);
    void controlFocused(TWinControl& control, Qt::FocusReason reason);
    void controlHiding(TWinControl& control);
    void enter(TWinControl& control, bool byKeyboard);
    void placeOnScreen();

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::optional<TFont> unappliedFont_;
    QPoint designedPosition_;
    TWinControl* active_ = nullptr;
    std::vector<TWinControl*> tabOrder_;
};
