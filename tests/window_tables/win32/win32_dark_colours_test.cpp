// Each text of the Win32 window measured from its pixels under dark system colours (a
// high-contrast scheme in the wine prefix's registry, at 96 dots per inch; the run that sets it
// runs only these).
#include "window_table_test.h"

#include "platform/win32/child_window.h"
#include "text_contrast.h"

#include <windows.h>

#include <vector>

namespace {

HWND handleOf(const TControl* control) {
    return dynamic_cast<ChildWindow&>(control->peer()).handle();
}

// The text in the control's pixels as on the screen, `inset` pixels in from its edges.
TextContrast measure(const TControl* control, int height = -1, int inset = 0) {
    const HWND hwnd = handleOf(control);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT area;
    GetClientRect(hwnd, &area);
    if (height >= 0)
        area.bottom = height;
    InflateRect(&area, -inset, -inset);
    const HDC dc = GetDC(hwnd);
    std::vector<std::uint32_t> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF pixel = GetPixel(dc, x, y);
            pixels.push_back(RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)));
        }
    ReleaseDC(hwnd, dc);
    return textContrast(pixels);
}

class DarkSystemColours : public WindowTable {
protected:
    void expectReadable(const char* what, const TextContrast& found) const {
        SCOPED_TRACE(what);
        EXPECT_GE(found.contrast, readableContrast) << describe(found);
    }
    // Label1's own part: Label2 lies over its foot.
    TextContrast label1() const {
        return measure(form->Label1, form->Label2->Top() - form->Label1->Top());
    }
};

} // namespace

TEST_F(DarkSystemColours, TheFaceIsDarkerThanTheText) {
    EXPECT_LT(GetSysColor(COLOR_BTNFACE) & 0xFF, 0x40);
    EXPECT_GT(GetSysColor(COLOR_WINDOWTEXT) & 0xFF, 0xC0);
}

TEST_F(DarkSystemColours, EveryTextReadsAtTheMark) {
    expectReadable("instruction", label1());
    expectReadable("first field's hint", measure(form->Label2));
    for (TLabeledEdit* field : fields())
        expectReadable("a field's caption", measure(field->EditLabel));

    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    for (TLabeledEdit* field : fields())
        expectReadable("a field's digits", measure(field, -1, 2));
    click(form->Button1);
    driver->settle();
    expectReadable("index line", label1());
    expectReadable("sum warning", measure(form->Label2));

    click(form->Button2);
    fill({"40", "30", "8", "4", "2", "2", "12", "2"});
    click(form->Button1);
    driver->settle();
    ASSERT_TRUE(form->Label1->Caption().ends_with("ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!"));
    const TextContrast severe = label1();
    expectReadable("severe line", severe);
    EXPECT_GT(severe.text.red, std::max(severe.text.green, severe.text.blue));
}
