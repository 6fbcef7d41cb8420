#pragma once

#include "platform/seam/peers.h"
#include "platform/win32/win32_menu.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class Container;
class TForm;

// A top-level window whose class is named after the form's class ("TForm1"), with a
// menu bar and its accelerators. Until its handle is first asked for (when it is first
// shown) it is a description; then it is made once with its final style, caption, menu and
// frame, and its controls with it.
class Win32Form final : public FormPeer, public MenuOwner {
public:
    explicit Win32Form(TForm& owner);
    ~Win32Form() override;

    HWND handle() override;
    static Win32Form* of(HWND hwnd);

    std::unique_ptr<ControlPeer> makeClientArea() override;
    void setUtf8Caption(std::string_view caption) override;
    void moveTo(int left, int top) override;
    void setClientSize(int width, int height) override;
    void setBorderStyle(TFormBorderStyle style) override;
    void setBorderIcons(int borderIcons) override;
    void setFaceColor(TColor color) override;
    void useFont(const TFont&) override {}
    std::unique_ptr<MenuItemPeer> addMenuBarItem(TMenuItem& item, std::string_view caption,
                                                 TShortCut shortCut) override;
    std::optional<ScreenRectangle> designedFrame() override;
    std::vector<ScreenArea> screens() override;
    void moveFrameTo(ScreenPoint topLeft) override;
    void showWindow() override;
    void closeWindow() override;
    // The window class has the program's own icon (resource 1).
    void useProgramIconOnceShown() override {}
    void activate() override;
    void focusNoControl() override { SetFocus(handle()); }

    // For the message loop: Tab, Shift+Tab, the menu's shortcuts and Ctrl+C on a selected
    // result text, which the window handles before the control the key is meant for; true
    // when `message` was used.
    bool preTranslate(MSG& message);
    WORD addCommand(TMenuItem& item, TShortCut shortCut) override;
    HMENU menuBar();
    void redrawMenuBar() override;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void make();
    bool made() const { return hwnd_ != nullptr; }
    UINT dotsPerInch() const;
    void applyStyle();
    void fitFrame();
    void setFrame();
    SIZE frameSize();
    HACCEL acceleratorTable();
    int scaled(int pixels) const;

    TForm& owner_;
    HWND hwnd_ = nullptr;
    std::wstring caption_;
    Container* client_ = nullptr;
    DWORD style_ = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN | WS_THICKFRAME | WS_SYSMENU |
                   WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    int left_ = CW_USEDEFAULT, top_ = CW_USEDEFAULT, clientWidth_ = 0, clientHeight_ = 0;
    // Where the layer placed the frame, in physical pixels; until then the designed place.
    std::optional<POINT> placed_;
    HMENU bar_ = nullptr;
    std::vector<TMenuItem*> commands_;
    std::vector<ACCEL> accelerators_;
    HACCEL table_ = nullptr;
    bool shown_ = false;
};
