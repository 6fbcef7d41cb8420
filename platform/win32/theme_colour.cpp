#include "platform/win32/theme_colour.h"

#include "platform/rules/readable_colour.h"
#include "platform/win32/child_window.h"

namespace {
ColorParts parts(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}
} // namespace

COLORREF themeTextColour(TColor color, int background) {
    if (systemColorNumber(color))
        return colourRef(color);
    const ColorParts drawn = readableColour(colorParts(color), parts(GetSysColor(background)),
                                            parts(GetSysColor(COLOR_WINDOWTEXT)));
    return RGB(drawn.red, drawn.green, drawn.blue);
}
