#pragma once

#include "platform/seam/peers.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class TForm;

// The window as a block of the page: the menu bar above the client area. The caption is the
// page's title; a page has no frame to move, size or decorate.
class WebForm final : public FormPeer {
public:
    explicit WebForm(TForm& form);
    // The window leaves the page with its form.
    ~WebForm() override;
    WebForm(const WebForm&) = delete;
    WebForm& operator=(const WebForm&) = delete;
    int handle() const { return handle_; }

    std::unique_ptr<ControlPeer> makeClientArea() override;
    void setUtf8Caption(std::string_view caption) override;
    void moveTo(int left, int top) override;
    void setClientSize(int width, int height) override;
    void setBorderStyle(TFormBorderStyle style) override;
    void setBorderIcons(int borderIcons) override;
    void setFaceColor(TColor color) override;
    void useFont(const TFont& font) override;
    std::unique_ptr<MenuItemPeer> addMenuBarItem(TMenuItem& item, std::string_view caption,
                                                 TShortCut shortCut) override;
    std::optional<ScreenRectangle> designedFrame() override;
    std::vector<ScreenArea> screens() override;
    void moveFrameTo(ScreenPoint topLeft) override;
    void showWindow() override;
    void closeWindow() override;
    void useProgramIconOnceShown() override;
    void activate() override;
    void focusNoControl() override;

private:
    TForm& form_;
    int handle_;
};
