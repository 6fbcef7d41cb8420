#pragma once

#include "platform/seam/peers.h"

#include <QWidget>

#include <optional>

class QMenuBar;
class TForm;

// A plain widget with the menu bar above the client area, announced to screen readers as a
// window.
class QtForm final : public QWidget, public FormPeer {
public:
    explicit QtForm(TForm& owner);

    // The menu bar, made when first asked for.
    QMenuBar* menuBar();

    std::unique_ptr<ControlPeer> makeClientArea() override;
    void setUtf8Caption(std::string_view caption) override;
    void moveTo(int left, int top) override;
    void setClientSize(int width, int height) override;
    void setBorderStyle(TFormBorderStyle style) override;
    void setBorderIcons(int borderIcons) override;
    void setFaceColor(TColor color) override;
    // The controls without a font of their own take this one. It reaches them when the form
    // is first shown, so that a control given its own font right after it was made never lays
    // out its text in this one (which would load a face nothing draws).
    void useFont(const TFont& font) override;
    std::unique_ptr<MenuItemPeer> addMenuBarItem(TMenuItem& item, std::string_view caption,
                                                 TShortCut shortCut) override;
    std::optional<ScreenRectangle> designedFrame() override;
    std::vector<ScreenArea> screens() override;
    void moveFrameTo(ScreenPoint topLeft) override { move(topLeft.x, topLeft.y); }
    void showWindow() override;
    void closeWindow() override { close(); }
    void useProgramIconOnceShown() override;
    void activate() override { activateWindow(); }
    void focusNoControl() override;

protected:
    bool event(QEvent* event) override;
    // Tab and Shift+Tab go where the form's focus rules say.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& owner_;
    QPoint designedPosition_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::optional<TFont> unappliedFont_;
};
