#include "platform/fake/fake_backend.h"

#include "platform/controls/form.h"
#include "platform/controls/labeled_edit.h"
#include "platform/controls/main_menu.h"
#include "platform/rules/utf8_text.h"

#include <algorithm>

namespace {

// The frame the fake system draws around a window's client area.
constexpr int border = 4;
constexpr int titleBar = 24;
constexpr int menuBar = 20;

FakeNode& nodeOf(ControlPeer& peer) {
    return dynamic_cast<FakeNode&>(peer);
}

class FakeClientArea final : public FakePeer<ControlPeer> {
public:
    using FakePeer::FakePeer;
};

class FakePanel final : public FakePeer<PanelPeer> {
public:
    using FakePeer::FakePeer;
    void setBevels(TBevelCut, TBevelCut) override {}
};

class FakeApplication final : public ApplicationPeer {
public:
    ProgramPath initialize(std::vector<std::string>) override {
        return {"/opt/tamrel/tamrel", "/"};
    }
    void run() override {
        quit_ = false;
        auto& queue = fakeBackend().queuedEvents;
        while (!quit_ && !queue.empty()) {
            const std::function<void()> event = queue.front();
            queue.erase(queue.begin());
            event();
        }
    }
    void quit() override { quit_ = true; }

private:
    bool quit_ = false;
};

} // namespace

FakeNode::FakeNode(FakeNode* parent, FakeWindow& window, TWinControl* owner)
    : window(window)
    , parent(parent)
    , owner(owner) {
    window.controls.push_back(this);
}

FakeNode::~FakeNode() {
    if (window.focused == this)
        window.focused = nullptr;
    std::erase(window.controls, this);
}

bool FakeNode::visibleInWindow() const {
    for (const FakeNode* node = this; node; node = node->parent) {
        if (!node->shown)
            return false;
    }
    return true;
}

bool FakeNode::canTakeFocus() const {
    return owner && enabled && window.shown && visibleInWindow();
}

void FakeNode::show(bool visible) {
    shown = visible;
    if (visible || window.focused != this)
        return;
    window.focused = nullptr;
    const auto at = std::find(window.controls.begin(), window.controls.end(), this);
    for (auto next = at; next != window.controls.end(); ++next) {
        if ((*next)->canTakeFocus()) {
            window.give(**next);
            return;
        }
    }
}

void FakeNode::dropIt() {
    if (window.focused == this)
        window.focused = nullptr;
}

FakeWindow::FakeWindow(TForm& form)
    : form(form) {
    fakeBackend().windows.push_back(this);
}

FakeWindow::~FakeWindow() {
    std::erase(fakeBackend().windows, this);
}

void FakeWindow::give(FakeNode& node) {
    if (focused == &node)
        return;
    focused = &node;
    if (active && node.owner)
        node.owner->FocusArrived(cause_);
}

void FakeWindow::withCause(FocusCause cause, const std::function<void()>& action) {
    const FocusCause previous = cause_;
    cause_ = cause;
    action();
    cause_ = previous;
}

// As a toolkit does, the window gives its focus back to the control it remembers and reports
// that arrival as the window's coming back.
// Remembering none, it picks the first control that can take the focus.
void FakeWindow::comeBack() {
    active = true;
    if (!focused) {
        const auto first = std::find_if(controls.begin(), controls.end(), [](const FakeNode* node) {
            return node->owner && node->canTakeFocus();
        });
        focused = first == controls.end() ? nullptr : *first;
    }
    if (focused && focused->owner)
        focused->owner->FocusArrived(FocusCause::Returning);
}

FakeMenuItem* FakeWindow::itemWithShortCut(TShortCut shortCut) const {
    const auto found = std::find_if(menuItems.begin(), menuItems.end(),
                                    [&](const auto* item) { return item->shortCut == shortCut; });
    return found == menuItems.end() ? nullptr : *found;
}

std::unique_ptr<ControlPeer> FakeWindow::makeClientArea() {
    return std::make_unique<FakeClientArea>(nullptr, *this, nullptr);
}

void FakeWindow::moveTo(int left, int top) {
    designedLeft = left;
    designedTop = top;
    frameAt.reset();
}

void FakeWindow::setClientSize(int width, int height) {
    clientWidth = width;
    clientHeight = height;
}

std::unique_ptr<MenuItemPeer> FakeWindow::addMenuBarItem(TMenuItem& item, std::string_view text,
                                                         TShortCut shortCut) {
    return std::make_unique<FakeMenuItem>(*this, item, text, shortCut);
}

std::optional<ScreenRectangle> FakeWindow::designedFrame() {
    return ScreenRectangle{designedLeft, designedTop, clientWidth + 2 * border,
                           clientHeight + titleBar + border + (menuItems.empty() ? 0 : menuBar)};
}

std::vector<ScreenArea> FakeWindow::screens() {
    return fakeBackend().screenAreas;
}

void FakeWindow::showWindow() {
    shown = true;
    active = true;
}

void FakeWindow::closeWindow() {
    if (!shown)
        return;
    shown = false;
    active = false;
    form.WindowClosed();
}

void FakeWindow::activate() {
    if (shown && !active)
        comeBack();
}

FakeMenuItem::FakeMenuItem(FakeWindow& window, TMenuItem& item, std::string_view caption,
                           TShortCut shortCut)
    : window(window)
    , item(item)
    , caption(caption)
    , shortCut(shortCut) {
    window.menuItems.push_back(this);
}

FakeMenuItem::~FakeMenuItem() {
    std::erase(window.menuItems, this);
}

std::unique_ptr<MenuItemPeer> FakeMenuItem::add(TMenuItem& child, std::string_view text,
                                                TShortCut key) {
    return std::make_unique<FakeMenuItem>(window, child, text, key);
}

std::vector<std::pair<std::string, FileLookup::Path>> FakeFiles::entries(const Path& folder) const {
    std::vector<std::pair<std::string, Path>> found;
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    const auto add = [&](const std::string& path) {
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
            found.emplace_back(path.substr(prefix.size()), path);
    };
    for (const std::string& path : folders)
        add(path);
    for (const auto& [path, executable] : files)
        add(path);
    return found;
}

std::optional<FileLookup::Path> FakeFiles::absoluteEntry(const std::string& entry) const {
    if (!entry.starts_with('/'))
        return std::nullopt;
    return entry;
}

FakeEdit::FakeEdit(TLabeledEdit& owner, FakeNode& parent)
    : FakePeer(&parent, parent.window, &owner)
    , edit_(owner) {}

void FakeEdit::typed(char32_t key) {
    const char32_t decided = edit_.KeyTyped(key);
    if (decided == 0)
        return;
    if (decided != key) {
        if (decided >= 0x20)
            insert({&decided, 1});
        return;
    }
    switch (key) {
    case 1: // Ctrl+A
        selectWhole();
        break;
    case 3: // Ctrl+C
        copy();
        break;
    case 8: // Backspace
        if (selectionStart == selectionEnd && selectionStart > 0)
            --selectionStart;
        insert({});
        break;
    case 22: // Ctrl+V
        paste();
        break;
    case 24: // Ctrl+X
        copy();
        insert({});
        break;
    default:
        if (key >= 0x20 && key != 0x7f)
            insert({&key, 1});
        break;
    }
}

void FakeEdit::paste() {
    insert(decodedUtf8(fakeBackend().clipboard));
}

void FakeEdit::copy() const {
    if (selectionStart != selectionEnd)
        fakeBackend().clipboard = selected();
}

void FakeEdit::clickedInto() {
    window.withCause(FocusCause::Mouse, [this] { window.give(*this); });
    selectionStart = selectionEnd = text.size();
}

std::string FakeEdit::selected() const {
    return encodedUtf8(
        std::u32string_view(text).substr(selectionStart, selectionEnd - selectionStart));
}

std::string FakeEdit::utf8Text() const {
    return encodedUtf8(text);
}

void FakeEdit::setUtf8Text(std::string_view utf8) {
    text = decodedUtf8(utf8);
    selectionStart = selectionEnd = text.size();
}

void FakeEdit::selectWhole() {
    selectionStart = 0;
    selectionEnd = text.size();
}

void FakeEdit::insert(std::u32string_view inserted) {
    text.replace(selectionStart, selectionEnd - selectionStart, inserted);
    selectionStart = selectionEnd = selectionStart + inserted.size();
}

FakeButton::FakeButton(TButton& owner, FakeNode& parent)
    : FakePeer(&parent, parent.window, &owner)
    , button_(owner) {}

void FakeButton::keyDown(ButtonKey key, bool repeated) {
    button_.KeyDown(key, repeated);
}

// A push button left to itself is pressed as Space comes up.
void FakeButton::keyUp(ButtonKey key) {
    if (!button_.KeyUp(key) && key == ButtonKey::Space)
        button_.Click();
}

void FakeButton::clicked() {
    window.withCause(FocusCause::Mouse, [this] { window.give(*this); });
    button_.Click();
}

std::unique_ptr<ApplicationPeer> FakeBackend::makeApplication() {
    return std::make_unique<FakeApplication>();
}

std::unique_ptr<FormPeer> FakeBackend::makeForm(TForm& form) {
    return std::make_unique<FakeWindow>(form);
}

std::unique_ptr<PanelPeer> FakeBackend::makePanel(TPanel&, ControlPeer& parent) {
    FakeNode& node = nodeOf(parent);
    return std::make_unique<FakePanel>(&node, node.window, nullptr);
}

std::unique_ptr<LabelPeer> FakeBackend::makeLabel(TLabel&, ControlPeer& parent) {
    FakeNode& node = nodeOf(parent);
    return std::make_unique<FakeLabel>(&node, node.window, nullptr);
}

std::unique_ptr<EditPeer> FakeBackend::makeEdit(TLabeledEdit& edit, ControlPeer& parent) {
    return std::make_unique<FakeEdit>(edit, nodeOf(parent));
}

std::unique_ptr<ButtonPeer> FakeBackend::makeButton(TButton& button, ControlPeer& parent) {
    return std::make_unique<FakeButton>(button, nodeOf(parent));
}

void FakeBackend::runBox() {
    std::vector<FakeWindow*> behind;
    for (FakeWindow* window : windows) {
        if (window->active) {
            window->deactivate();
            behind.push_back(window);
        }
    }
    for (FakeWindow* window : behind)
        window->comeBack();
}

FakeBackend& fakeBackend() {
    static FakeBackend backend;
    return backend;
}

FakeNode& fakeNode(const TControl& control) {
    return nodeOf(control.peer());
}

FakeWindow& fakeWindow(const TForm& form) {
    return dynamic_cast<FakeWindow&>(form.peer());
}

FakeMenuItem& fakeMenuItem(const TMenuItem& item) {
    return dynamic_cast<FakeMenuItem&>(item.peer());
}

FakeEdit* fakeEdit(const TControl& control) {
    return dynamic_cast<FakeEdit*>(&control.peer());
}

FakeButton* fakeButton(const TControl& control) {
    return dynamic_cast<FakeButton*>(&control.peer());
}

FakeLabel& fakeLabel(const TControl& control) {
    return dynamic_cast<FakeLabel&>(control.peer());
}
