#include "platform/controls/form.h"

#include "platform/rules/modal_box.h"
#include "platform/rules/window_place.h"
#include "platform/seam/backend.h"

namespace {
class FormClientArea final : public TControl {
public:
    FormClientArea(FocusTracker& tracker, std::unique_ptr<ControlPeer> peer)
        : TControl(tracker, std::move(peer)) {}
};
} // namespace

TForm::TForm()
    : focus_(*this)
    , peer_(currentBackend().makeForm(*this))
    , client_(std::make_unique<FormClientArea>(focus_, peer_->makeClientArea())) {}

// The menus and controls go before the window they are in.
TForm::~TForm() {
    forgetActiveWindow(this);
    parts_.clear();
    client_.reset();
}

void TForm::SetCaption(std::string_view caption) {
    peer_->setUtf8Caption(caption);
}

void TForm::SetPosition(int left, int top) {
    peer_->moveTo(left, top);
}

void TForm::SetClientSize(int width, int height) {
    peer_->setClientSize(width, height);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    peer_->setBorderStyle(style);
}

void TForm::SetBorderIcons(int icons) {
    peer_->setBorderIcons(icons);
}

void TForm::SetColor(TColor color) {
    peer_->setFaceColor(color);
}

void TForm::SetFont(const TFont& font) {
    peer_->useFont(font);
}

void TForm::SetTabOrder(std::initializer_list<TWinControl*> order) {
    focus_.setTabOrder(order);
}

void TForm::Show() {
    const std::optional<ScreenRectangle> frame = placeOnScreen();
    peer_->showWindow();
    // Some platforms know the frame around the window only once it is shown.
    if (peer_->designedFrame() != frame)
        placeOnScreen();
    focus_.focusFirst();
}

// A window partly off its screen stays there once shown: the position is the user's then.
std::optional<ScreenRectangle> TForm::placeOnScreen() {
    const std::optional<ScreenRectangle> frame = peer_->designedFrame();
    if (frame) {
        if (const std::optional<ScreenPoint> place = framePlace(*frame, peer_->screens()))
            peer_->moveFrameTo(*place);
    }
    return frame;
}

void TForm::Close() {
    peer_->closeWindow();
}

void TForm::TabPressed(bool forward) {
    if (!modalBoxOpen())
        focus_.tab(forward);
}

void TForm::WindowActivated() {
    focus_.takeBack();
}

void TForm::WindowClosed() {
    if (closed_)
        closed_();
}

void TForm::Reactivate() {
    peer_->activate();
    focus_.takeBack();
}

void TForm::own(std::unique_ptr<TObject> part) {
    parts_.push_back(std::move(part));
}
