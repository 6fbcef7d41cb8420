#include "platform/win32/win32_backend.h"

#include "platform/win32/container.h"
#include "platform/win32/program_folder.h"
#include "platform/win32/real_desktop.h"
#include "platform/win32/wide_files.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_button.h"
#include "platform/win32/win32_edit.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_label.h"

#include <windows.h>

#include <cstdlib>
#include <iterator>

namespace {

std::wstring currentFolder() {
    // The first call, with no buffer, returns the length with the terminating null, the second the
    // length without it. So for C:\ab the string is made 6 long and then cut to 5, leaving no null
    // inside it.
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

class Win32Backend final : public Backend {
public:
    std::unique_ptr<ApplicationPeer> makeApplication() override {
        return std::make_unique<Win32Application>();
    }
    std::unique_ptr<FormPeer> makeForm(FormEvents& form) override {
        return std::make_unique<Win32Form>(form);
    }
    std::unique_ptr<PanelPeer> makePanel(TPanel&, ControlPeer& parent) override {
        return std::make_unique<Container>(parent);
    }
    std::unique_ptr<LabelPeer> makeLabel(TLabel&, ControlPeer& parent) override {
        return std::make_unique<Win32Label>(parent);
    }
    std::unique_ptr<EditPeer> makeEdit(EditEvents& edit, ControlPeer& parent) override {
        return std::make_unique<Win32Edit>(edit, parent);
    }
    std::unique_ptr<ButtonPeer> makeButton(ButtonEvents& button, ControlPeer& parent) override {
        return std::make_unique<Win32Button>(button, parent);
    }
    std::unique_ptr<Desktop> makeDesktop() override { return makeWin32Desktop(); }

    // Read at every call, so a change in the regional settings (WM_SETTINGCHANGE) counts at
    // once.
    std::string regionalDecimalSeparator() const override {
        wchar_t separator[8] = {};
        const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                           std::size(separator));
        // The length counts the terminating null, so 0 can only mean failure; the caller then gets
        // an empty string.
        return length > 0 ? narrow(separator) : std::string();
    }

    ProcessFolders processFolders() const override {
        // _wgetenv gives nullptr when PATH is not set, which becomes an empty list.
        const wchar_t* path = _wgetenv(L"PATH");
        return {narrow(currentFolder()), narrow(programFolder()), narrow(path ? path : L""), ';',
                "\\/"};
    }
    const FileLookup& files() const override { return files_; }

private:
    WideFiles files_;
};

} // namespace

Backend& win32Backend() {
    // Built at the first call and kept to the end, so the reference stays good.
    static Win32Backend backend;
    return backend;
}
