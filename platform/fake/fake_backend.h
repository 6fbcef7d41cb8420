#pragma once

// A toolkit of its own, in memory: controls with their text, visibility and focus, a menu
// with shortcuts, screens, folders and files, all of them set up and read by tests. It keeps
// the habits of a real toolkit the layer has to master (focus recorded but not delivered
// while the window is inactive, the focus passed on when the focused control is hidden, a
// button pressed on the release of Space when nobody took the key, a message box that
// deactivates the window behind it, which gets its focus back when the box is closed).

#include "platform/controls/button.h"
#include "platform/seam/backend.h"
#include "platform/seam/font.h"
#include "platform/seam/key_stroke.h"
#include "platform/seam/screen.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class FakeWindow;
class TForm;
class TMenuItem;

// What every fake control is besides its peer.
class FakeNode {
public:
    FakeNode(FakeNode* parent, FakeWindow& window, ControlEvents* owner);
    virtual ~FakeNode();
    FakeNode(const FakeNode&) = delete;
    FakeNode& operator=(const FakeNode&) = delete;

    FakeWindow& window;
    FakeNode* const parent;
    ControlEvents* const owner; // the control the focus is reported to; none for labels, panels
    std::string name;
    bool shown = true;
    bool enabled = true;
    ScreenRectangle bounds{0, 0, 0, 0};
    TFont font;

    bool visibleInWindow() const;
    bool canTakeFocus() const;
    // Hiding the focused control passes the focus on to the next one that can take it, as
    // toolkits do.
    void show(bool visible);
    void dropIt();
};

class FakeMenuItem;

// The fake top-level window.
class FakeWindow final : public FormPeer {
public:
    explicit FakeWindow(FormEvents& form);
    ~FakeWindow() override;

    FormEvents& form;
    std::string caption;
    int designedLeft = 0, designedTop = 0, clientWidth = 0, clientHeight = 0;
    std::optional<ScreenPoint> frameAt; // where the layer moved the frame
    bool shown = false;
    bool active = false;
    FakeNode* focused = nullptr;
    std::vector<FakeNode*> controls; // in the order they were made
    std::vector<FakeMenuItem*> menuItems;

    // The toolkit moves its focus there, reporting it with the cause of the moment; while the
    // window is inactive it only records it.
    void give(FakeNode& node);
    // The cause focus changes are reported with while `action` runs.
    void withCause(FocusCause cause, const std::function<void()>& action);
    // Another window takes the front; this one comes back, its focus given back to the
    // control the toolkit remembers.
    void deactivate() { active = false; }
    void comeBack();
    // The menu item whose shortcut this is; nullptr for none.
    FakeMenuItem* itemWithShortCut(TShortCut shortCut) const;
    // Alt with a key, which no shortcut took: as a menu bar does, the bar item whose
    // accelerator it is (by the layer's rule) opens its drop-down. false: none is.
    bool altKey(const KeyStroke& key);
    FakeMenuItem* openDropDown = nullptr; // the bar item whose drop-down is open

    std::unique_ptr<ControlPeer> makeClientArea() override;
    void setUtf8Caption(std::string_view text) override { caption = text; }
    void moveTo(int left, int top) override;
    void setClientSize(int width, int height) override;
    void setBorderStyle(TFormBorderStyle) override {}
    void setBorderIcons(int) override {}
    void setFaceColor(TColor) override {}
    void useFont(const TFont&) override {}
    std::unique_ptr<MenuItemPeer> addMenuBarItem(MenuItemEvents& item, std::string_view caption,
                                                 TShortCut shortCut) override;
    std::optional<ScreenRectangle> designedFrame() override;
    std::vector<ScreenArea> screens() override;
    void moveFrameTo(ScreenPoint topLeft) override { frameAt = topLeft; }
    void showWindow() override;
    void closeWindow() override;
    void useProgramIconOnceShown() override {}
    void activate() override;
    void focusNoControl() override { focused = nullptr; }

private:
    FocusCause cause_ = FocusCause::Keyboard;
};

class FakeMenuItem final : public MenuItemPeer {
public:
    FakeMenuItem(FakeWindow& window, MenuItemEvents& item, std::string_view caption,
                 TShortCut shortCut);
    ~FakeMenuItem() override;

    std::unique_ptr<MenuItemPeer> add(MenuItemEvents& item, std::string_view caption,
                                      TShortCut shortCut) override;
    void setHint(std::string_view text) override { hint = text; }

    FakeWindow& window;
    MenuItemEvents& item;
    std::string caption;
    TShortCut shortCut;
    std::string hint;
    bool onTheBar = false;
};

// The folders and files of a pretend machine; every path absolute, '/' between folders.
class FakeFiles final : public FileLookup {
public:
    std::vector<std::pair<std::string, Path>> entries(const Path& folder) const override;
    bool isFile(const Path& path) const override { return files.contains(path); }
    bool isExecutable(const Path& path) const override {
        return files.contains(path) && files.at(path);
    }
    Path absolute(const Path& path) const override { return path; }
    std::optional<Path> absoluteEntry(const std::string& entry) const override;

    std::set<std::string> folders;
    std::map<std::string, bool> files; // executable or not
};

class FakeBackend final : public Backend {
public:
    std::unique_ptr<ApplicationPeer> makeApplication() override;
    std::unique_ptr<FormPeer> makeForm(FormEvents& form) override;
    std::unique_ptr<PanelPeer> makePanel(TPanel& panel, ControlPeer& parent) override;
    std::unique_ptr<LabelPeer> makeLabel(TLabel& label, ControlPeer& parent) override;
    std::unique_ptr<EditPeer> makeEdit(EditEvents& edit, ControlPeer& parent) override;
    std::unique_ptr<ButtonPeer> makeButton(ButtonEvents& button, ControlPeer& parent) override;
    std::unique_ptr<Desktop> makeDesktop() override;
    std::string regionalDecimalSeparator() const override { return decimalSeparator; }
    ProcessFolders processFolders() const override { return folders; }
    const FileLookup& files() const override { return fileSystem; }

    std::string decimalSeparator = ",";
    ProcessFolders folders{"/home/user", "/opt/tamrel", "/usr/bin::bin", ':', "/"};
    FakeFiles fileSystem;
    std::vector<ScreenArea> screenAreas{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
    std::string clipboard;
    std::vector<FakeWindow*> windows; // those made and not yet destroyed
    // A modal box, up and answered at once: the active window goes inactive while it is open
    // and comes back after it.
    void runBox();
    // What the event loop (Application->Run) delivers, in order, until the main form closes.
    std::vector<std::function<void()>> queuedEvents;
};

FakeBackend& fakeBackend();

// The fake controls behind the layer's.
FakeNode& fakeNode(const TControl& control);
FakeWindow& fakeWindow(const TForm& form);
FakeMenuItem& fakeMenuItem(const TMenuItem& item);

// A peer that is itself its fake control.
template <class Peer> class FakePeer : public Peer, public FakeNode {
public:
    using FakeNode::FakeNode;

    void placeAt(int left, int top, int width, int height) override {
        bounds = {left, top, width, height};
    }
    void setShown(bool visible) override { show(visible); }
    bool shownInWindow() const override { return visibleInWindow(); }
    bool focusable() const override { return canTakeFocus(); }
    void useFont(const TFont& used) override { font = used; }
    void bringToFront() override {}
    void setName(std::string_view designed) override { name = designed; }
    void takeFocus() override { window.give(*this); }
    void dropFocus() override { dropIt(); }
};

class FakeEdit final : public FakePeer<EditPeer> {
public:
    FakeEdit(EditEvents& owner, FakeNode& parent);

    // A key pressed here: what it types, by the layer's rule, goes to the layer first, then
    // the field does its own part (Backspace, Ctrl+C, Ctrl+V, Ctrl+X) or inserts what it is
    // given.
    void pressed(const KeyStroke& key);
    // Shift+Insert and Ctrl+Insert type no character, so the layer does not see them.
    void paste();
    void copy() const;
    void clickedInto();
    std::string selected() const;

    std::u32string text;
    std::size_t selectionStart = 0, selectionEnd = 0;

    std::string utf8Text() const override;
    void setUtf8Text(std::string_view utf8) override;
    void selectWhole() override;
    void nameBy(LabelPeer&) override {}

private:
    void typed(char32_t key);
    void insert(std::u32string_view inserted);
    EditEvents& edit_;
};

class FakeButton final : public FakePeer<ButtonPeer> {
public:
    FakeButton(ButtonEvents& owner, FakeNode& parent);

    void keyDown(ButtonKey key, bool repeated);
    void keyUp(ButtonKey key);
    void clicked();

    std::string caption;

    void setUtf8Caption(std::string_view text) override { caption = text; }
    void useCursor(TCursor) override {}

private:
    ButtonEvents& button_;
};

class FakeLabel final : public FakePeer<LabelPeer> {
public:
    using FakePeer::FakePeer;

    std::string text;

    std::string utf8Text() const override { return text; }
    void setUtf8Text(std::string_view utf8) override { text = utf8; }
    void wrapWords(bool) override {}
    void selectableByMouse(bool selectable, const CopyMenuWords& words) override {
        if (selectable)
            copyMenu = {std::string(words.copy), std::string(words.selectAll)};
    }

    // A result text's context menu, in its words; empty for another label.
    std::vector<std::string> copyMenu;
};

FakeEdit* fakeEdit(const TControl& control);
FakeButton* fakeButton(const TControl& control);
FakeLabel& fakeLabel(const TControl& control);
