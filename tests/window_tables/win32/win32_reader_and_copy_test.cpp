// What a screen reader finds in the Win32 window through the system's accessibility proxy, and
// copying a result text from its context menu.
#include "window_table_test.h"

#include "leukogram/field_table.h"
#include "leukogram/window_texts.h"

#include "platform/win32/child_window.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/wrapped_lines.h"

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The cast is to a reference, so a peer of another kind throws std::bad_cast instead of yielding a
// null handle.
HWND handleOf(const TControl* control) {
    return dynamic_cast<ChildWindow&>(control->peer()).handle();
}

struct Accessible {
    std::string name;
    long role = 0;
    std::string description;
};

// The control as the proxy (oleacc) describes it.
Accessible accessibleOf(HWND window) {
    IAccessible* object = nullptr;
    Accessible found;
    const HRESULT made =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
    if (FAILED(made)) {
        ADD_FAILURE() << "no accessible object: " << std::hex << made;
        return found;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK && name) {
        found.name = narrow(name);
        SysFreeString(name);
    }
    BSTR description = nullptr;
    if (object->get_accDescription(self, &description) == S_OK && description) {
        found.description = narrow(description);
        SysFreeString(description);
    }
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        found.role = role.lVal;
    object->Release();
    return found;
}

// The proxy's objects are COM objects, so COM is started once on the test thread before the first
// test and ended after the last.
class Win32Reader : public WindowTable {
protected:
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
};

TEST_F(Win32Reader, NamesEachFieldByItsCaption) {
    // The form's fields and leukogram::fields must be in the same order, since they are paired by
    // index.
    const auto all = fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Accessible field = accessibleOf(handleOf(all[i]));
        EXPECT_EQ(field.name, leukogram::fields[i].caption);
        EXPECT_EQ(field.role, ROLE_SYSTEM_TEXT);
    }
}

// Wine's proxy gives the buttons and static texts the role of a plain client area; the
// system's own gives them push button and static text.
TEST_F(Win32Reader, NamesTheButtonsByTheirCaptionsAndTheResultTextsByTheirTexts) {
    // These values add up to 101, one more than 100, so Label1 gets the index and Label2 a warning
    // about the sum.
    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    // Built after the click, because the calculation changes the captions of both labels.
    const std::pair<const TControl*, std::string> controls[] = {
        {form->Button1, "расчет"},
        {form->Button2, "очистить"},
        {form->Label1, form->Label1->Caption()},
        {form->Label2, form->Label2->Caption()},
    };
    for (const auto& [control, name] : controls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(accessibleOf(handleOf(control)).name, name);
    }
    // The loop only compares each text with the label's own caption. This shows that the caption
    // was a result and not the opening instruction.
    EXPECT_TRUE(form->Label1->Caption().starts_with("Индекс Каль-Калифа равен"));
}

// Records the accessibility events of one kind that the process sends about a control's
// client area while it lives.
class SentEvents {
public:
    explicit SentEvents(DWORD event)
        : hook_(SetWinEventHook(event, event, nullptr, record, GetCurrentProcessId(), 0,
                                WINEVENT_OUTOFCONTEXT)) {
        EXPECT_NE(hook_, nullptr);
        windows().clear();
    }
    ~SentEvents() { stop(); }
    SentEvents(const SentEvents&) = delete;
    SentEvents& operator=(const SentEvents&) = delete;

    void stop() {
        if (hook_)
            UnhookWinEvent(hook_);
        hook_ = nullptr;
    }
    bool about(HWND window) const {
        return std::find(windows().begin(), windows().end(), window) != windows().end();
    }

private:
    static std::vector<HWND>& windows() {
        static std::vector<HWND> sent;
        return sent;
    }
    static void CALLBACK record(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                DWORD) {
        if (object == OBJID_CLIENT && child == CHILDID_SELF)
            windows().push_back(window);
    }

    HWINEVENTHOOK hook_;
};

TEST_F(Win32Reader, AnnouncesTheIndexWhenItAppears) {
    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    SentEvents liveRegion(EVENT_OBJECT_LIVEREGIONCHANGED);
    click(form->Button1);
    driver->settle();
    liveRegion.stop();
    EXPECT_TRUE(liveRegion.about(handleOf(form->Label1)));
}

// A reader reads the control with the focus: the one the focus lands on describes the new
// result texts, and says so.
TEST_F(Win32Reader, TheControlTheFocusLandsOnDescribesTheNewResultTexts) {
    SentEvents described(EVENT_OBJECT_DESCRIPTIONCHANGE);
    type("65");
    press(Key::Return);
    driver->settle();
    const std::string hint = form->Label2->Caption();
    const Accessible field = accessibleOf(handleOf(form->LabeledEdit2));

    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    driver->settle();
    described.stop();
    const Accessible button = accessibleOf(handleOf(form->Button2));
    EXPECT_TRUE(described.about(handleOf(form->LabeledEdit2)));
    EXPECT_TRUE(described.about(handleOf(form->Button2)));
    // Wine's proxy reads no annotation: what each control says is the layer's (ResultNews).
    if (!field.description.empty() || !button.description.empty()) {
        EXPECT_EQ(field.description, hint);
        EXPECT_EQ(button.description, form->Label1->Caption() + " " + form->Label2->Caption());
    }
}

// Chooses an item of the context menu that a right click on `label` opens, by its position,
// once the menu is up; the menu's own loop runs the timers.
struct MenuVisit {
    // Shared by the test and the timer callback: the test sets `choose`, a position from 0, and
    // the callback fills in the rest.
    int choose = 0;
    std::vector<std::string> items;
    bool opened = false;
};

MenuVisit& menuVisit() {
    static MenuVisit visit;
    return visit;
}

// Called every 10 ms until a menu is visible. It then stops its own timer, so the items are read
// and the keys posted once per visit.
void CALLBACK chooseInOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    // #32768 is the system's window class for menus.
    const HWND menuWindow = FindWindowW(L"#32768", nullptr);
    if (!menuWindow || !IsWindowVisible(menuWindow))
        return;
    KillTimer(nullptr, timer);
    MenuVisit& visit = menuVisit();
    visit.opened = true;
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        if (GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION) > 0)
            visit.items.push_back(narrow(text));
    }
    // A menu opened by the mouse starts with no item highlighted, so the first Down lands on item
    // 0. Item 0 takes one press and item 1 takes two.
    for (int i = 0; i <= visit.choose; ++i)
        PostMessageW(menuWindow, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(menuWindow, WM_KEYDOWN, VK_RETURN, 1);
}

// Closes a menu that is still open when the time is up, so that settle() can return and the test
// can fail instead of hanging.
void CALLBACK endMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EndMenu();
}

class Win32Copy : public WindowTable {
protected:
    void rightClickAndChoose(const TLabel* label, int item) {
        // Clears what an earlier visit recorded; otherwise its `opened` would satisfy the check at
        // the end.
        menuVisit() = MenuVisit{item, {}, false};
        const HWND target = handleOf(label);
        const UINT_PTR chooser = SetTimer(nullptr, 0, 10, chooseInOpenMenu);
        const UINT_PTR guard = SetTimer(nullptr, 0, 3000, endMenu);
        // The clicks are posted, so they wait in the queue until settle() runs it, with both
        // timers already set. The point (5, 5) is in the label's own coordinates.
        PostMessageW(target, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        PostMessageW(target, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
        driver->settle();
        // The chooser has usually stopped itself by now; this ends it when no menu appeared,
        // before it could act on a later one.
        KillTimer(nullptr, chooser);
        KillTimer(nullptr, guard);
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(menuVisit().opened) << "no context menu opened";
    }

    // The left button held down across the text, as a mouse selection begins.
    void dragAcross(const TLabel* label) {
        const HWND target = handleOf(label);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 5));
        PostMessageW(target, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 5));
        PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(60, 5));
        driver->settle();
    }

    // Ctrl+C from wherever the focus is, the clipboard holding `before` until then.
    std::string copiedByCtrlC(const std::string& before = "before Ctrl+C") {
        driver->setClipboard(before);
        press(Key::C, Ctrl);
        return driver->clipboard();
    }

    // Double-clicks the label's character at `at`, found where the label draws it.
    void doubleClick(const TLabel* label, std::size_t at) {
        const HWND target = handleOf(label);
        const POINT place = DrawnLines(target).pointOf(at);
        const LPARAM point = MAKELPARAM(place.x, place.y);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageW(target, WM_LBUTTONUP, 0, point);
        PostMessageW(target, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        PostMessageW(target, WM_LBUTTONUP, 0, point);
        driver->settle();
    }
};

// Positions in the menu, counted from 0, in the order that the test of its items expects.
constexpr int copyItem = 0;
constexpr int selectAllItem = 1;

TEST_F(Win32Copy, TheResultTextsTakeTheMouseAndOfferCopyAndSelectAll) {
    for (const TLabel* label : {form->Label1, form->Label2}) {
        SCOPED_TRACE(label->Caption());
        const HWND target = handleOf(label);
        RECT area;
        // WM_NCHITTEST takes screen coordinates, so the point is counted from the window's
        // rectangle on the screen.
        GetWindowRect(target, &area);
        // A real click reaches the text, not the panel under it.
        EXPECT_EQ(SendMessageW(target, WM_NCHITTEST, 0, MAKELPARAM(area.left + 5, area.top + 5)),
                  HTCLIENT);
        rightClickAndChoose(label, selectAllItem);
        EXPECT_EQ(menuVisit().items, (std::vector<std::string>{"&Копировать", "Выделить всё"}));
    }
}

TEST_F(Win32Copy, CopyPutsTheWholeIndexLineOrSumWarningOnTheClipboard) {
    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    for (const TLabel* label : {form->Label1, form->Label2}) {
        SCOPED_TRACE(label->Caption());
        // Without this the clipboard could still hold a text from an earlier copy, and a copy that
        // did nothing might pass.
        driver->setClipboard("old");
        rightClickAndChoose(label, copyItem);
        EXPECT_EQ(driver->clipboard(), label->Caption());
    }
    EXPECT_TRUE(form->Label1->Caption().starts_with("Индекс Каль-Калифа равен"));
    EXPECT_NE(form->Label2->Caption().find("101"), std::string::npos);
    // Opening the menus and copying must leave the focus on Button2.
    expectFocusOn(form->Button2);
}

TEST_F(Win32Copy, SelectAllShowsTheTextSelectedUntilItChanges) {
    rightClickAndChoose(form->Label1, selectAllItem);
    // The selection is recognised by its colour: selected text is drawn in the system's highlight
    // text colour.
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_EQ(label1Colour(),
              (Rgb{GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)}));
    driver->setClipboard("old");
    rightClickAndChoose(form->Label1, copyItem);
    EXPECT_EQ(driver->clipboard(), std::string(leukogram::instructionText));

    // A new result replaces the selected text, and the selection must go with it, which brings
    // back navy.
    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    EXPECT_EQ(label1Colour(), navy);
}

// A field discards Ctrl+C, so the selected result text is what a Ctrl+C copies, and the
// focus stays where it was; a click on the text, or a new text, ends its selection.
TEST_F(Win32Copy, CtrlCCopiesTheSelectedResultTextWhereverTheFocusIs) {
    fill({"65", "4", "1", "0", "0", "6", "22", "2"});
    form->LabeledEdit8->SetFocus();
    EXPECT_EQ(copiedByCtrlC(), "before Ctrl+C") << "the field's own text was copied";

    rightClickAndChoose(form->Label1, selectAllItem);
    EXPECT_EQ(copiedByCtrlC(), std::string(leukogram::instructionText)) << "from the field";
    expectFocusOn(form->LabeledEdit8);
    click(form->Label1);
    EXPECT_EQ(copiedByCtrlC(), "before Ctrl+C") << "after a click on the text";

    click(form->Button1);
    expectFocusOn(form->Button2);
    const std::string indexLine = form->Label1->Caption();
    ASSERT_TRUE(indexLine.starts_with("Индекс Каль-Калифа равен")) << indexLine;
    dragAcross(form->Label1);
    EXPECT_EQ(copiedByCtrlC(), indexLine) << "from the button";
    expectFocusOn(form->Button2);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_EQ(label1Colour(),
              (Rgb{GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)}));

    press(Key::Return);
    EXPECT_EQ(copiedByCtrlC(), "before Ctrl+C") << "after the text changed";
}

// One result text is selected at a time: selecting the other takes the selection over.
TEST_F(Win32Copy, SelectingOneResultTextEndsTheOthersSelection) {
    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    rightClickAndChoose(form->Label1, selectAllItem);
    rightClickAndChoose(form->Label2, selectAllItem);
    EXPECT_EQ(copiedByCtrlC(), form->Label2->Caption());
    EXPECT_EQ(label1Colour(), navy);
}

// Ctrl+C copies a double-clicked number as the menu does.
TEST_F(Win32Copy, ADoubleClickSelectsANumberWholeOrAWordAndCopyTakesJustThat) {
    fill({"65", "4", "1", "0", "0", "6", "22", "2"});
    click(form->Button1);
    const std::string line = form->Label1->Caption();
    ASSERT_EQ(line, "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.");
    const std::wstring shown = widen(line);
    const struct {
        std::wstring on;
        std::string copied;
    } clicks[] = {{L"9 при", "0,9"}, {L",3-", "0,3"}, {L"декс", "Индекс"}, {L"5 усл", "1,5"}};
    // The selected part is marked: a few characters' worth of the highlight, not the line's.
    const auto highlighted = [this] {
        const HWND target = handleOf(form->Label1);
        RedrawWindow(target, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT area;
        GetClientRect(target, &area);
        const HDC dc = GetDC(target);
        int count = 0;
        for (int y = 0; y < area.bottom; ++y)
            for (int x = 0; x < area.right; ++x)
                count += GetPixel(dc, x, y) == GetSysColor(COLOR_HIGHLIGHT);
        ReleaseDC(target, dc);
        return count;
    };
    doubleClick(form->Label1, shown.find(L"9 при"));
    const int part = highlighted();
    rightClickAndChoose(form->Label1, selectAllItem);
    EXPECT_GT(part, 20);
    EXPECT_LT(part * 5, highlighted());
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.copied);
        doubleClick(form->Label1, shown.find(c.on));
        EXPECT_EQ(copiedByCtrlC(), c.copied);
        driver->setClipboard("old");
        rightClickAndChoose(form->Label1, copyItem);
        EXPECT_EQ(driver->clipboard(), c.copied);
    }
    // A click drops the selection: the menu copies the whole text again.
    PostMessageW(handleOf(form->Label1), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(handleOf(form->Label1), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    driver->settle();
    rightClickAndChoose(form->Label1, copyItem);
    EXPECT_EQ(driver->clipboard(), line);
}

} // namespace
