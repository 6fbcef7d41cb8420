#include "platform/shortcut.h"

namespace {
std::string keyName(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return std::string(1, static_cast<char>(virtualKey));
    if (virtualKey >= 112 && virtualKey <= 123)
        return std::string("F").append(std::to_string(virtualKey - 111));
    return {};
}
} // namespace

std::string shortCutText(TShortCut shortCut) {
    const std::string key = keyName(shortCut & 0xFF);
    if (key.empty())
        return {};
    std::string text;
    if (shortCut & shortCutShift)
        text += "Shift+";
    if (shortCut & shortCutCtrl)
        text += "Ctrl+";
    if (shortCut & shortCutAlt)
        text += "Alt+";
    return text + key;
}
