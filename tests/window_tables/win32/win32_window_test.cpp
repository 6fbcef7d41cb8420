// What outside programs see of the Win32 window: its class, caption, size, menu, and the
// IDs its controls are found by.
#include "window_table_test.h"

#include "leukogram/window_texts.h"

#include "platform/rules/window_place.h"
#include "platform/win32/child_window.h"
#include "platform/win32/control_id.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form.h"

#include <windows.h>

#include <cstdlib>
#include <vector>

namespace {

// One name and the ID expected for it; 0 stands for a name that gets no ID.
struct IdCase {
    const char* name;
    int id;
};

class ControlIdOfName : public testing::TestWithParam<IdCase> {};

TEST_P(ControlIdOfName, IsTheKindsHundredPlusTheNumberInTheName) {
    EXPECT_EQ(controlId(GetParam().name), GetParam().id);
}

// LabeledEdit counts from 100, Label from 200 and Button from 300, so LabeledEdit8 is 100 + 8 =
// 108. The names giving 0 are of another kind, lack a number, have something after it, have a sign
// before it, or are empty.
INSTANTIATE_TEST_SUITE_P(Names, ControlIdOfName,
                         testing::Values(IdCase{"LabeledEdit1", 101}, IdCase{"LabeledEdit8", 108},
                                         IdCase{"Label1", 201}, IdCase{"Label2", 202},
                                         IdCase{"Button1", 301}, IdCase{"Button2", 302},
                                         IdCase{"Panel1", 0}, IdCase{"Label", 0},
                                         IdCase{"Button1x", 0}, IdCase{"Label-1", 0},
                                         IdCase{"", 0}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and no empty one, so "Label-1" becomes "Label_1". The cast
                             // matters because isalnum is undefined for negative char values.
                             std::string name = info.param.name[0] ? info.param.name : "empty";
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// The form's peer is a Win32Form, not a ChildWindow, so handles of controls are fetched by a
// separate cast.
HWND windowOf(const TForm& form) {
    return dynamic_cast<Win32Form&>(form.peer()).handle();
}

// The buffer holds 63 characters and the null; a longer class name would be cut.
std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Gives UTF-8, so the result can be compared directly with the literals and with captions.
std::string textOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return narrow(text);
}

// The child control with `id` anywhere under `window` (controls sit on panels).
HWND findControl(HWND window, int id) {
    // EnumChildWindows passes one LPARAM to its callback, so the ID sought and the window found
    // travel together behind one pointer.
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    // Visits children of children as well as direct ones, and hidden windows too. Returning FALSE
    // ends the walk at the first match; with no match `found` stays null.
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            if (GetDlgCtrlID(child) != search->id)
                return TRUE;
            search->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

using Win32Window = WindowTable;

TEST_F(Win32Window, IsOfClassTForm1WithTheCaptionAndTheDesignedClientSize) {
    const HWND window = windowOf(*form);
    EXPECT_EQ(classOf(window), L"TForm1");
    EXPECT_EQ(textOf(window), "Расчет индекса интоксикации Каль-Калифа");
    RECT client;
    GetClientRect(window, &client);
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    // The screen's dots per inch the run asked wine for.
    if (const char* asked = std::getenv("TAMREL_WINE_DPI")) {
        EXPECT_EQ(dpi, std::atoi(asked));
    }
    // The designed sizes are for 96 dots per inch, and MulDiv rounds to the nearest whole number.
    // At 120 the width is 447 * 120 / 96 = 558.75, so 559, and the height 328.75, so 329.
    EXPECT_EQ(client.right, MulDiv(447, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(263, dpi, 96));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    // The window can be minimised and closed but not resized: neither a maximise box nor a sizing
    // border.
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST_F(Win32Window, ControlsAreFoundByTheirIDsAndHoldTheirTexts) {
    const HWND window = windowOf(*form);
    struct Found {
        int id;
        const char* windowClass;
        std::string text;
    };
    // The texts are those of a freshly shown form: empty fields, the instruction in Label1 and the
    // first field's hint in Label2.
    const Found controls[] = {{101, "Edit", ""},
                              {108, "Edit", ""},
                              {201, "Static", std::string(leukogram::instructionText)},
                              {202, "Static", std::string(firstFieldHint)},
                              {301, "Button", "расчет"},
                              {302, "Button", "очистить"}};
    for (const Found& expected : controls) {
        SCOPED_TRACE(expected.id);
        const HWND control = findControl(window, expected.id);
        ASSERT_NE(control, nullptr);
        // Window class names do not depend on case, so the comparison ignores it (the TRUE
        // argument).
        EXPECT_EQ(CompareStringOrdinal(classOf(control).c_str(), -1,
                                       widen(expected.windowClass).c_str(), -1, TRUE),
                  CSTR_EQUAL);
        EXPECT_EQ(textOf(control), expected.text);
    }
    EXPECT_TRUE(IsWindowVisible(findControl(window, 301)));
    // The clear button exists from the start, with its ID and text, but is hidden until it is
    // needed.
    EXPECT_FALSE(IsWindowVisible(findControl(window, 302)));
}

TEST_F(Win32Window, OpensAtItsDesignedPlaceOrMovedAsLittleAsNeededToFitTheScreen) {
    const HWND window = windowOf(*form);
    RECT frame;
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in first.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    // The work area leaves out the taskbar and need not begin at (0, 0), so its left and top are
    // passed on as well.
    const RECT& work = monitor.rcWork;
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    // placeInside is given left, top, width and height, so both rectangles are converted from
    // their right and bottom edges. At 120 dots per inch the designed place is (445, 270). The
    // frame's real size is used, title bar and borders included.
    const ScreenPoint expected =
        placeInside({MulDiv(356, dpi, 96), MulDiv(216, dpi, 96), frame.right - frame.left,
                     frame.bottom - frame.top},
                    {work.left, work.top, work.right - work.left, work.bottom - work.top});
    EXPECT_EQ((ScreenPoint{frame.left, frame.top}), expected)
        << "work area " << work.right - work.left << "x" << work.bottom - work.top;
}

// The fonts go with each control when the window is made; the realised face is bold too.
TEST_F(Win32Window, LettersEachTextInItsBoldFontAtTheWindowsDotsPerInch) {
    // Heights are in pixels at 96 dots per inch.
    struct Lettering {
        const TControl* control;
        int height;
        bool underline;
    };
    const Lettering texts[] = {{form->Label1, 13, false},
                               {form->Label2, 11, true},
                               {form->LabeledEdit1, 13, false},
                               {form->LabeledEdit8, 13, false},
                               {form->LabeledEdit1->EditLabel, 11, false},
                               {form->Button1, 16, false},
                               {form->Button2, 16, false}};
    const int dpi = static_cast<int>(GetDpiForWindow(windowOf(*form)));
    for (const Lettering& expected : texts) {
        const HWND control = dynamic_cast<ChildWindow&>(expected.control->peer()).handle();
        SCOPED_TRACE(textOf(control));
        const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        LOGFONTW asked{};
        // GetObjectW returns the number of bytes it wrote, and 0 for a null handle, so a control
        // without a font of its own stops the test here.
        ASSERT_EQ(GetObjectW(font, sizeof asked, &asked), static_cast<int>(sizeof asked));
        EXPECT_EQ(narrow(asked.lfFaceName), "MS Sans Serif");
        // A negative height asks for the height of the characters and not of the whole line cell.
        // At 120 dots per inch 11 becomes 13.75, so -14, and 16 becomes -20.
        EXPECT_EQ(asked.lfHeight, -MulDiv(expected.height, dpi, 96));
        EXPECT_EQ(asked.lfWeight, FW_BOLD);
        EXPECT_EQ(asked.lfUnderline != 0, expected.underline);
        // LOGFONTW tells only what was asked for. Selecting the font into a device context makes
        // the system pick a real face, whose weight is read from its metrics. The earlier font
        // goes back before the context is released.
        const HDC dc = GetDC(control);
        const HGDIOBJ before = SelectObject(dc, font);
        TEXTMETRICW realised{};
        GetTextMetricsW(dc, &realised);
        SelectObject(dc, before);
        ReleaseDC(control, dc);
        EXPECT_EQ(realised.tmWeight, FW_BOLD);
    }
}

// Parents hand their children's notifications and colour requests back through it.
TEST_F(Win32Window, FindsEveryControlAgainFromItsHandle) {
    // Takes in the client area and both panels besides the visible controls. Each field adds two
    // windows, the edit and its label.
    std::vector<const TControl*> controls{form->ClientArea(), form->Panel1, form->Panel2,
                                          form->Label1,       form->Label2, form->Button1,
                                          form->Button2};
    for (const TLabeledEdit* field : fields()) {
        controls.push_back(field);
        controls.push_back(field->EditLabel);
    }
    for (const TControl* control : controls) {
        auto& window = dynamic_cast<ChildWindow&>(control->peer());
        // Compares addresses: the handle must lead back to the same object, not merely an equal
        // one.
        EXPECT_EQ(ChildWindow::of(window.handle()), &window);
    }
}

TEST_F(Win32Window, MenuShowsEachShortcutAtItsItemsRightEdge) {
    const HMENU bar = GetMenu(windowOf(*form));
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    // GetMenuStringW reads by position here, so items need no IDs of their own. The tab in the
    // text is what separates the shortcut from the name.
    const auto itemText = [](HMENU menu, int position) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
        return narrow(text);
    };
    EXPECT_EQ(itemText(bar, 0), "&Меню    ");
    const HMENU dropDown = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(dropDown), 3);
    EXPECT_EQ(itemText(dropDown, 0), "База данных\tCtrl+B");
    EXPECT_EQ(itemText(dropDown, 1), "Справка\tF1");
    EXPECT_EQ(itemText(dropDown, 2), "Выход\tAlt+F4");
}

// Ends a menu left open, so that a failing test cannot hang in the menu's own loop.
void CALLBACK endMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer goes on firing until it is killed, so it is stopped before the menu is ended.
    KillTimer(nullptr, timer);
    EndMenu();
}

struct OpenMenu {
    const char* name;
    LPARAM keyMenu;                 // what SC_KEYMENU is given: 0 the bar, ' ' the window menu
    std::vector<WPARAM> keysBefore; // to open the bar's drop-down
};

// WindowTable is already a testing::Test, so only the parameter is added; TestWithParam would
// bring in a second Test base.
class Win32MenuHelp : public WindowTable, public testing::WithParamInterface<OpenMenu> {};

// The keys go through the menu's own loop, which Windows runs while a menu is open.
TEST_P(Win32MenuHelp, F1InAnOpenMenuAsksForTheHelpFilesFirstContext) {
    const HWND window = windowOf(*form);
    const UINT_PTR guard = SetTimer(nullptr, 0, 3000, endMenu);
    // The command goes into the queue ahead of the keys. By the time they are read the menu is
    // open, and its own loop takes them.
    PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, GetParam().keyMenu);
    std::vector<WPARAM> keys = GetParam().keysBefore;
    // Escape closes one menu level at a time, so several follow F1 to get out of the drop-down and
    // then the bar.
    keys.insert(keys.end(), {VK_F1, VK_ESCAPE, VK_ESCAPE, VK_ESCAPE});
    for (WPARAM key : keys)
        PostMessageW(window, WM_KEYDOWN, key, 1);
    driver->settle();
    KillTimer(nullptr, guard);

    // Just one request for help, so F1 is not handled once by the menu and again by the form.
    ASSERT_EQ(desktop->help.size(), 1u);
    EXPECT_EQ(desktop->help[0].file, Application->HelpFile);
    EXPECT_EQ(desktop->help[0].context, 0);
    EXPECT_TRUE(desktop->opened.empty());
    // Once the menus have closed, the focus is back in the field where it began.
    expectFocusOn(form->LabeledEdit1);
}

// The first case opens the bar and presses Down to drop its menu. The second opens the window menu
// straight away and needs no keys before F1.
INSTANTIATE_TEST_SUITE_P(Menus, Win32MenuHelp,
                         testing::Values(OpenMenu{"drop_down", 0, {VK_DOWN}},
                                         OpenMenu{"window_menu", ' ', {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Alt with the bar item's letter (the Russian М) opens its drop-down, as the system does;
// Enter there chooses the first item.
TEST_F(Win32Window, AltWithTheMenusLetterOpensItsDropDown) {
    const UINT_PTR guard = SetTimer(nullptr, 0, 3000, endMenu);
    // Posted to the focused control, where a real key would arrive. The low bits of the last
    // argument give a repeat count of 1, and bit 29 says that Alt is held down.
    PostMessageW(GetFocus(), WM_SYSCHAR, L'м', 1 | (1 << 29));
    PostMessageW(windowOf(*form), WM_KEYDOWN, VK_RETURN, 1);
    driver->settle();
    KillTimer(nullptr, guard);

    // The first item, the database, asks the desktop to open vosta.exe; the recording desktop only
    // notes the request.
    EXPECT_EQ(desktop->opened, std::vector<std::string>{"vosta.exe"});
    // The letter went to the menu and was not typed into the field as well.
    EXPECT_EQ(form->LabeledEdit1->Text(), "");
    expectFocusOn(form->LabeledEdit1);
}

} // namespace
