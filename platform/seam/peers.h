#pragma once

#include "platform/seam/colors.h"
#include "platform/seam/events.h"
#include "platform/seam/font.h"
#include "platform/seam/screen.h"
#include "platform/seam/settings.h"
#include "platform/seam/shortcut.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a backend does for the layer. The layer's classes keep the rules and hold one peer
// each; a peer carries out what it is told on its toolkit's window and reports back what
// the user did, through the interface it was made with (platform/seam/events.h).

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // Pixels at 96 dots per inch, relative to the parent.
    virtual void placeAt(int left, int top, int width, int height) = 0;
    virtual void setShown(bool shown) = 0;
    // Not hidden, nor any parent up to its window (which itself may not be shown yet).
    virtual bool shownInWindow() const = 0;
    // On the screen now and enabled.
    virtual bool focusable() const = 0;
    virtual void useFont(const TFont& font) = 0;
    virtual void bringToFront() = 0;
    // The designer's name ("Label1"), by which tools outside find the control.
    virtual void setName(std::string_view name) = 0;
    // Gives it the keyboard focus, or takes the focus from it to nobody. Only the focus rules
    // call these; the arrival of the focus is reported (ControlEvents::FocusArrived) whatever
    // brought it.
    virtual void takeFocus() = 0;
    virtual void dropFocus() = 0;
};

class PanelPeer : public ControlPeer {
public:
    virtual void setBevels(TBevelCut outer, TBevelCut inner) = 0;
};

// The words of a result text's context menu, in the window's language (the layer's,
// platform/rules/copy_menu_words.h); they live as long as the program.
struct CopyMenuWords {
    // Copies what is selected.
    std::string_view copy;
    std::string_view selectAll;
};

class LabelPeer : public ControlPeer {
public:
    virtual std::string utf8Text() const = 0;
    virtual void setUtf8Text(std::string_view text) = 0;
    virtual void wrapWords(bool wrap) = 0;
    // Made selectable, the label is a result text. Its duties, besides never taking the
    // keyboard focus:
    // - the mouse selects its text, a double-click a number whole with its decimals
    //   (wordAt());
    // - its context menu offers `words.copy` and `words.selectAll`, in these very words;
    // - each change of its text is announced to screen readers, whether or not the focus
    //   moves (through the control the focus is on, ResultNews, or a live region).
    // A toolkit that does some of this itself for selected text, as a browser does, keeps its
    // own way, and its header says so.
    virtual void selectableByMouse(bool selectable, const CopyMenuWords& words) = 0;
};

class EditPeer : public ControlPeer {
public:
    virtual std::string utf8Text() const = 0;
    virtual void setUtf8Text(std::string_view text) = 0;
    virtual void selectWhole() = 0;
    // The label that names the field (for screen readers).
    virtual void nameBy(LabelPeer& label) = 0;
};

class ButtonPeer : public ControlPeer {
public:
    virtual void setUtf8Caption(std::string_view caption) = 0;
    virtual void useCursor(TCursor cursor) = 0;
};

class MenuItemPeer {
public:
    virtual ~MenuItemPeer() = default;
    // Adds an item to this item's drop-down, its shortcut shown at the right edge; choosing
    // it or its shortcut is reported to `item`.
    virtual std::unique_ptr<MenuItemPeer> add(MenuItemEvents& item, std::string_view caption,
                                              TShortCut shortCut) = 0;
    virtual void setHint(std::string_view hint) = 0;
};

class FormPeer {
public:
    virtual ~FormPeer() = default;
    // The client area, the parent of the form's top controls; made once.
    virtual std::unique_ptr<ControlPeer> makeClientArea() = 0;
    virtual void setUtf8Caption(std::string_view caption) = 0;
    // The frame's designed top-left corner, in pixels at 96 dots per inch.
    virtual void moveTo(int left, int top) = 0;
    virtual void setClientSize(int width, int height) = 0;
    virtual void setBorderStyle(TFormBorderStyle style) = 0;
    // TBorderIcon flags.
    virtual void setBorderIcons(int borderIcons) = 0;
    virtual void setFaceColor(TColor color) = 0;
    virtual void useFont(const TFont& font) = 0;
    // A bar item with its (empty) drop-down. Its shortcut is taken from the keyboard and
    // reported to `item`.
    virtual std::unique_ptr<MenuItemPeer>
    addMenuBarItem(MenuItemEvents& item, std::string_view caption, TShortCut shortCut) = 0;
    // The whole frame (title bar and borders included) as it stands at the designed place, in
    // the units of screens(); nullopt where the system places the window itself.
    virtual std::optional<ScreenRectangle> designedFrame() = 0;
    virtual std::vector<ScreenArea> screens() = 0;
    // Moves the frame's top-left corner there.
    virtual void moveFrameTo(ScreenPoint topLeft) = 0;
    virtual void showWindow() = 0;
    // Closes the window as the user's closing does, which the backend reports
    // (FormEvents::WindowClosed).
    virtual void closeWindow() = 0;
    // The program's own icon (the backend's resource), set once the window is on the screen.
    virtual void useProgramIconOnceShown() = 0;
    // Brings the window back to the front and makes it the active one.
    virtual void activate() = 0;
    // Takes the keyboard focus from every control; the window keeps it.
    virtual void focusNoControl() = 0;
};

struct ProgramPath {
    std::string path;
    // What separates folders in `path`.
    std::string_view separators;
};

class ApplicationPeer {
public:
    virtual ~ApplicationPeer() = default;
    // Connects to the display, given the command line (the program's path first, then
    // options for the toolkit); returns the executable's path.
    virtual ProgramPath initialize(std::vector<std::string> arguments) = 0;
    // Dispatches events until quit() is called (the layer calls it when the main form closes).
    virtual void run() = 0;
    virtual void quit() = 0;
};
