// A yardstick, not the program: the program's window (its menu, two panels, two labels, eight
// labelled fields and two buttons, at their places, in their fonts) made by hand in plain
// Win32, every control created once at its place, one font per face. What it costs over the
// bare edit window is the design's own cost; what the program costs over it is the layer's.
#include "leukogram/field_table.h"
#include "leukogram/window_texts.h"
#include "platform/win32/wide_text.h"
#include "ui/field_places.h"

#include <windows.h>

#include <commctrl.h>

#include <array>

namespace {

// Pixels relative to the client area of the parent: the main window for the panels, a panel for
// the controls inside it.
struct Place {
    int left, top, width, height;
};

// The negated height asks for the height of the characters without internal leading; a positive
// one would mean the whole cell. So font(11) gives 11-pixel characters. Each call creates a new
// font object, so wWinMain calls it once per face and shares the handles.
HFONT font(int height, bool underline = false) {
    return CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, underline, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

// Adds WS_CHILD itself, but WS_VISIBLE is left to the caller, so a control can be created hidden.
HWND child(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle,
           const Place& place, HWND parent, HFONT face) {
    const HWND window = CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | style,
                                        place.left, place.top, place.width, place.height, parent,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    // A control only borrows the font, so the handle has to outlive it. FALSE asks for no
    // immediate redraw.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(face), FALSE);
    return window;
}

// Paints a panel's face and etched border, and colours the static texts inside it, which ask their
// parent for colours before they draw.
LRESULT CALLBACK panelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint also marks the area as painted; without it Windows would keep sending
        // WM_PAINT.
        const HDC dc = BeginPaint(window, &paint);
        RECT rect;
        GetClientRect(window, &rect);
        // The fill comes first, since it covers the whole client area and would wipe out the edge.
        FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);
        EndPaint(window, &paint);
        return 0;
    }
    // wParam carries the label's device context. The background colour fills behind the letters
    // and the returned brush fills the rest of the label, so both use the button face colour. The
    // brush belongs to the system and must not be deleted.
    case WM_CTLCOLORSTATIC:
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 128));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Ends the message loop once the main window is destroyed; the panels have their own procedure, so
// destroying one posts no quit.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Must run before the first window of the class is created, as CreateWindowExW looks the class up
// by name.
ATOM registerClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass);
}

// The text after the tab is only displayed, in a right-hand column. The keys themselves work
// through the accelerator table in wWinMain, which repeats the identifiers 1001 to 1003, so the
// two must be changed together. Once the bar is given to the window it is destroyed with it,
// drop-down included.
HMENU makeMenu() {
    const HMENU bar = CreateMenu();
    const HMENU dropDown = CreatePopupMenu();
    AppendMenuW(dropDown, MF_STRING, 1001, L"База данных\tCtrl+B");
    AppendMenuW(dropDown, MF_STRING, 1002, L"Справка\tF1");
    AppendMenuW(dropDown, MF_STRING, 1003, L"Выход\tAlt+X");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(dropDown), L"&Меню    ");
    return bar;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    registerClass(L"PlainForm", windowProcedure);
    registerClass(L"PlainPanel", panelProcedure);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // The client area wanted: the second panel starts at 192 and is 71 high, which ends at 263.
    // AdjustWindowRectEx grows the rectangle outwards by the border, caption and menu (TRUE),
    // making left and top negative, so the window size is taken as differences.
    RECT frame{0, 0, 447, 263};
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    const HWND window = CreateWindowExW(
        0, L"PlainForm", widen("Расчет индекса интоксикации Каль-Калифа").c_str(), style, 356, 216,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, makeMenu(), instance, nullptr);
    // FVIRTKEY makes the letters virtual key codes, so they match the key whether or not Shift or
    // Caps Lock would change the character.
    ACCEL shortcuts[] = {{FCONTROL | FVIRTKEY, 'B', 1001},
                         {FVIRTKEY, VK_F1, 1002},
                         {FALT | FVIRTKEY, 'X', 1003},
                         {FALT | FVIRTKEY, 'M', 1000}};
    const HACCEL table = CreateAcceleratorTableW(shortcuts, 4);

    const HFONT small = font(11), medium = font(13), large = font(16), link = font(11, true);
    // WS_EX_CONTROLPARENT lets IsDialogMessageW step into the panel when Tab moves the focus;
    // without it the fields inside would not be reached.
    const HWND panel1 = child(L"PlainPanel", L"", WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                              {0, 0, 447, 185}, window, small);
    const HWND panel2 = child(L"PlainPanel", L"", WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                              {0, 192, 447, 71}, window, small);
    // The result texts take the mouse, for their copy menu.
    child(L"STATIC", widen(leukogram::instructionText),
          WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, {224, 8, 209, 153}, panel1, medium);
    child(L"STATIC", L"", WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, {224, 128, 209, 49},
          panel1, link);
    HWND first = nullptr;
    for (std::size_t i = 0; i < fieldPlaces.size(); ++i) {
        const FieldPlace& place = fieldPlaces[i];
        // Each caption just before its field, which screen readers name by it.
        const int labelTop = place.top - fieldLabelHeight - fieldLabelSpacing;
        // One index serves both tables, so fields must list its captions in the order of
        // fieldPlaces and have at least as many entries.
        child(L"STATIC", widen(leukogram::fields[i].caption), WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
              {place.left, labelTop, place.labelWidth, fieldLabelHeight}, panel1, small);
        const HWND edit =
            child(L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                  {place.left, place.top, place.width, fieldHeight}, panel1, medium);
        // Keeps the handle from the first pass, so the focus later goes to the first field.
        first = first ? first : edit;
    }
    // Lacks WS_VISIBLE, so it exists but stays hidden, and Tab passes over it. It shares its place
    // with the button below, which is the one seen.
    child(L"BUTTON", L"очистить", WS_TABSTOP | BS_PUSHBUTTON, 0, {8, 6, 432, 57}, panel2, large);
    child(L"BUTTON", L"расчет", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {8, 5, 433, 58}, panel2,
          large);

    // All controls exist by now, so the window comes up complete. The focus is set afterwards
    // because activating the window gives the focus to the window itself.
    ShowWindow(window, showCommand);
    SetFocus(first);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Shortcuts are tried first, before the dialog handling can take the key for its own
        // navigation. A message that either call handles has already been dealt with and must not
        // be dispatched again.
        if (TranslateAcceleratorW(window, table, &message) || IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
