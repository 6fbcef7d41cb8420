#pragma once

#include "platform/peers.h"

#include <QMainWindow>

class TForm;

class QtForm final : public QMainWindow, public FormPeer {
public:
    explicit QtForm(TForm& owner);

    std::unique_ptr<ControlPeer> makeClientArea() override;
    void setUtf8Caption(std::string_view caption) override;
    void moveTo(int left, int top) override { move(left, top); }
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
    void activate() override { activateWindow(); }

    TForm& owner() const { return owner_; }

private:
    TForm& owner_;
    QWidget* client_ = nullptr;
};
