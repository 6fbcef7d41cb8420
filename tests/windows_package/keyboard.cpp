/*
 * Turns characters and fixed key combinations into key events and hands them to SendInput. A press
 * and its release travel in one batch, and a batch that is not inserted whole ends in an
 * exception.
 */
#include "keyboard.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

namespace {

INPUT keyEvent(WORD virtualKey, bool release) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

void send(std::vector<INPUT> events) {
    if (SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT)) != events.size())
        throw std::runtime_error("SendInput refused the key events");
}

void pressKey(WORD virtualKey) {
    send({keyEvent(virtualKey, false), keyEvent(virtualKey, true)});
}

WORD virtualKeyOf(wchar_t character) {
    if (character >= L'0' && character <= L'9')
        return static_cast<WORD>(character); // VK_0..VK_9 are the digits' codes
    if (character == L',')
        return VK_OEM_COMMA;
    throw std::invalid_argument("only digits and ',' are typed");
}

} // namespace

void typeText(std::wstring_view text) {
    // Each character is checked just before it is sent, so "6x" types the 6 and then throws.
    for (wchar_t character : text)
        pressKey(virtualKeyOf(character));
}

void pressEnter() {
    pressKey(VK_RETURN);
}

void pressAltF4() {
    // Alt goes down first and up last, so F4 arrives while it is held; one batch keeps other input
    // from falling in between.
    send({keyEvent(VK_MENU, false), keyEvent(VK_F4, false), keyEvent(VK_F4, true),
          keyEvent(VK_MENU, true)});
}
