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

class Win32Reader : public WindowTable {
protected:
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
};

TEST_F(Win32Reader, NamesEachFieldByItsCaption) {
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
    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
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
    EXPECT_TRUE(form->Label1->Caption().starts_with("Индекс Каль-Калифа равен"));
}

std::vector<HWND>& liveRegionEvents() {
    static std::vector<HWND> events;
    return events;
}

void CALLBACK recordLiveRegion(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                               DWORD, DWORD) {
    if (event == EVENT_OBJECT_LIVEREGIONCHANGED && object == OBJID_CLIENT && child == CHILDID_SELF)
        liveRegionEvents().push_back(window);
}

TEST_F(Win32Reader, AnnouncesTheIndexWhenItAppears) {
    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        recordLiveRegion, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    liveRegionEvents().clear();
    click(form->Button1);
    driver->settle();
    UnhookWinEvent(hook);
    const HWND label1 = handleOf(form->Label1);
    EXPECT_NE(std::find(liveRegionEvents().begin(), liveRegionEvents().end(), label1),
              liveRegionEvents().end());
}

std::vector<HWND>& descriptionEvents() {
    static std::vector<HWND> events;
    return events;
}

void CALLBACK recordDescription(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                                DWORD, DWORD) {
    if (event == EVENT_OBJECT_DESCRIPTIONCHANGE && object == OBJID_CLIENT && child == CHILDID_SELF)
        descriptionEvents().push_back(window);
}

// A reader reads the control with the focus: the one the focus lands on describes the new
// result texts, and says so.
TEST_F(Win32Reader, TheControlTheFocusLandsOnDescribesTheNewResultTexts) {
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        recordDescription, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    descriptionEvents().clear();
    type("65");
    press(Key::Return);
    driver->settle();
    const std::string hint = form->Label2->Caption();
    const Accessible field = accessibleOf(handleOf(form->LabeledEdit2));

    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    driver->settle();
    UnhookWinEvent(hook);
    const Accessible button = accessibleOf(handleOf(form->Button2));
    for (const TControl* control : {static_cast<const TControl*>(form->LabeledEdit2),
                                    static_cast<const TControl*>(form->Button2)}) {
        const HWND hwnd = handleOf(control);
        EXPECT_NE(std::find(descriptionEvents().begin(), descriptionEvents().end(), hwnd),
                  descriptionEvents().end());
    }
    // Wine's proxy reads no annotation: what each control says is the layer's (ResultNews).
    if (!field.description.empty() || !button.description.empty()) {
        EXPECT_EQ(field.description, hint);
        EXPECT_EQ(button.description, form->Label1->Caption() + " " + form->Label2->Caption());
    }
}

// Chooses an item of the context menu that a right click on `label` opens, by its position,
// once the menu is up; the menu's own loop runs the timers.
struct MenuVisit {
    int choose = 0;
    std::vector<std::string> items;
    bool opened = false;
};

MenuVisit& menuVisit() {
    static MenuVisit visit;
    return visit;
}

void CALLBACK chooseInOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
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
    for (int i = 0; i <= visit.choose; ++i)
        PostMessageW(menuWindow, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(menuWindow, WM_KEYDOWN, VK_RETURN, 1);
}

void CALLBACK endMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EndMenu();
}

class Win32Copy : public WindowTable {
protected:
    void rightClickAndChoose(const TLabel* label, int item) {
        menuVisit() = MenuVisit{item, {}, false};
        const HWND target = handleOf(label);
        const UINT_PTR chooser = SetTimer(nullptr, 0, 10, chooseInOpenMenu);
        const UINT_PTR guard = SetTimer(nullptr, 0, 3000, endMenu);
        PostMessageW(target, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        PostMessageW(target, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
        driver->settle();
        KillTimer(nullptr, chooser);
        KillTimer(nullptr, guard);
        ASSERT_TRUE(menuVisit().opened) << "no context menu opened";
    }

    // Double-clicks the label's character at `at`, found where the label draws it.
    void doubleClick(const TLabel* label, std::size_t at) {
        const HWND target = handleOf(label);
        const HDC dc = GetDC(target);
        const auto previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(target, WM_GETFONT, 0, 0)));
        RECT area;
        GetClientRect(target, &area);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const std::wstring shown = widen(label->Caption());
        const std::vector<TextSpan> lines = wrappedLines(dc, shown, area.right);
        std::size_t row = 0;
        while (row + 1 < lines.size() && lines[row + 1].start <= at)
            ++row;
        SIZE before{};
        GetTextExtentPoint32W(dc, shown.data() + lines[row].start,
                              static_cast<int>(at - lines[row].start), &before);
        SelectObject(dc, previous);
        ReleaseDC(target, dc);
        const LPARAM point = MAKELPARAM(before.cx + 2, static_cast<int>(row) * metrics.tmHeight +
                                                           metrics.tmHeight / 2);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageW(target, WM_LBUTTONUP, 0, point);
        PostMessageW(target, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        PostMessageW(target, WM_LBUTTONUP, 0, point);
        driver->settle();
    }
};

constexpr int copyItem = 0;
constexpr int selectAllItem = 1;

TEST_F(Win32Copy, TheResultTextsTakeTheMouseAndOfferCopyAndSelectAll) {
    for (const TLabel* label : {form->Label1, form->Label2}) {
        SCOPED_TRACE(label->Caption());
        const HWND target = handleOf(label);
        RECT area;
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
        driver->setClipboard("old");
        rightClickAndChoose(label, copyItem);
        EXPECT_EQ(driver->clipboard(), label->Caption());
    }
    EXPECT_TRUE(form->Label1->Caption().starts_with("Индекс Каль-Калифа равен"));
    EXPECT_NE(form->Label2->Caption().find("101"), std::string::npos);
    expectFocusOn(form->Button2);
}

TEST_F(Win32Copy, SelectAllShowsTheTextSelectedUntilItChanges) {
    rightClickAndChoose(form->Label1, selectAllItem);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_EQ(label1Colour(),
              (Rgb{GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)}));
    driver->setClipboard("old");
    rightClickAndChoose(form->Label1, copyItem);
    EXPECT_EQ(driver->clipboard(), std::string(leukogram::instructionText));

    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    EXPECT_EQ(label1Colour(), navy);
}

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
