#include "platform/win32/win32_application.h"

#include "platform/win32/program_folder.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form.h"

#include <windows.h>

#include <commctrl.h>

// Windows has no toolkit options; the program's path comes from the system, in full.
ProgramPath Win32Application::initialize(std::vector<std::string>) {
    // The manifest asks for the same; this covers a copy of the program without it.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    return {narrow(programPath()), "\\/"};
}

void dispatchMessage(MSG& message) {
    Win32Form* form = Win32Form::of(GetAncestor(message.hwnd, GA_ROOT));
    if (form && form->preTranslate(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32Application::run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatchMessage(message);
}
