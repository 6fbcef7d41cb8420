#include "platform/win32/win32_menu.h"

#include "platform/win32/wide_text.h"

std::unique_ptr<MenuItemPeer> Win32MenuItem::add(MenuItemEvents& item, std::string_view caption,
                                                 TShortCut shortCut) {
    const WORD command = form_.addCommand(item, shortCut);
    std::string text(caption);
    if (shortCut != 0)
        text.append("\t").append(shortCutText(shortCut));
    AppendMenuW(dropDown_, MF_STRING, command, widen(text).c_str());
    form_.redrawMenuBar();
    return std::make_unique<Win32MenuItem>(form_, nullptr, command);
}

ACCEL acceleratorOf(TShortCut shortCut, WORD command) {
    // FVIRTKEY makes the key a virtual-key code, not a character.
    BYTE flags = FVIRTKEY;
    if (shortCut & shortCutShift)
        flags |= FSHIFT;
    if (shortCut & shortCutCtrl)
        flags |= FCONTROL;
    if (shortCut & shortCutAlt)
        flags |= FALT;
    return ACCEL{flags, static_cast<WORD>(shortCutVirtualKey(shortCut)), command};
}
