#pragma once

#include "platform/peers.h"

#include <QMainWindow>

class QtForm final : public QMainWindow, public FormPeer {
public:
    QtForm() = default;

    std::unique_ptr<ControlPeer> makeClientArea() override;
    void setUtf8Caption(std::string_view caption) override;
    void moveTo(int left, int top) override;
    void setClientSize(int width, int height) override;
    void setBorderStyle(TFormBorderStyle style) override;
    void setBorderIcons(int borderIcons) override;
    void setFaceColor(TColor color) override;
    void useFont(const TFont& font) override;
    void setTabChain(const std::vector<ControlPeer*>& chain) override;
    std::unique_ptr<MenuItemPeer> addMenuBarItem(TMenuItem& item, std::string_view caption,
                                                 TShortCut shortCut) override;
    void showWindow() override;
    void closeWindow() override { close(); }
    void useIconOnceShown(const std::string& iconFile) override;
    void activate() override { activateWindow(); }

private:
    void placeOnScreen();

    QPoint designedPosition_;
    QWidget* client_ = nullptr;
};
