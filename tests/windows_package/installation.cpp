/*
 * Reads back from the system what an installation leaves behind: its folder, its Start menu
 * shortcut and its entry in the list of installed programs. A Scope picks between all users and
 * the current one, and with it the known folders and the registry root. Entries are found by their
 * display name, and the key names returned are then passed to uninstallText and uninstallNumber to
 * read single values. Nothing here writes to the system.
 */
#include "installation.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cwchar>

namespace {

constexpr const wchar_t* caption = L"Расчет индекса интоксикации Каль-Калифа";
constexpr const wchar_t* uninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// Reads the 64-bit view of the registry even from a 32-bit process. It must agree with
// KEY_WOW64_64KEY in uninstallEntries, or keys listed there could not be read.
constexpr DWORD view64 = RRF_SUBKEY_WOW6464KEY;

// Gives an empty string when the system does not know the folder. The path has to be freed whether
// or not the call succeeded, and freeing null does nothing.
std::wstring knownFolder(REFKNOWNFOLDERID folder) {
    PWSTR path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(folder, 0, nullptr, &path)))
        result = path;
    CoTaskMemFree(path);
    return result;
}

HKEY root(Scope scope) {
    return scope == Scope::allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

std::wstring entryKey(const std::wstring& entry) {
    return std::wstring(uninstallKey) + L"\\" + entry;
}

} // namespace

std::wstring defaultFolder(Scope scope) {
    if (scope == Scope::allUsers)
        return knownFolder(FOLDERID_ProgramFiles) + L"\\Tamrel";
    // As the setup does where the system does not know the folder (wine).
    const std::wstring programs = knownFolder(FOLDERID_UserProgramFiles);
    // With no folder for the user's programs, the result is Programs\Tamrel under the local
    // application data.
    return (programs.empty() ? knownFolder(FOLDERID_LocalAppData) + L"\\Programs" : programs) +
           L"\\Tamrel";
}

std::wstring shortcutPath(Scope scope) {
    return knownFolder(scope == Scope::allUsers ? FOLDERID_CommonPrograms : FOLDERID_Programs) +
           L"\\" + caption + L".lnk";
}

// Each step runs only if the one before succeeded, so `result` ends up holding the first failure.
// That failure is returned as text in place of the path, so a failed comparison shows its cause.
std::wstring shortcutTarget(const std::wstring& shortcut) {
    std::wstring target;
    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    wchar_t path[MAX_PATH] = {};
    if (SUCCEEDED(result))
        result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link));
    if (SUCCEEDED(result))
        result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(result))
        result = file->Load(shortcut.c_str(), STGM_READ);
    // SLGP_RAWPATH gives the path as stored, with environment variables left unexpanded.
    if (SUCCEEDED(result))
        result = link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH);
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    if (FAILED(result)) {
        wchar_t reason[64];
        swprintf(reason, 64, L"(unreadable shortcut: HRESULT 0x%08lX)",
                 static_cast<unsigned long>(result));
        return reason;
    }
    return path;
}

std::vector<std::wstring> uninstallEntries(Scope scope) {
    std::vector<std::wstring> entries;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root(scope), uninstallKey, 0, KEY_READ | KEY_WOW64_64KEY, &key) !=
        ERROR_SUCCESS)
        return entries;
    // A registry key's name has at most 255 characters, so with its null it fits.
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        // Set anew on each pass, because the call overwrites it with the length of the name it
        // read.
        DWORD length = 256;
        if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        // An entry without a display name gives nullopt, which equals no text and is passed over.
        if (uninstallText(scope, name, L"DisplayName") == caption)
            entries.push_back(name);
    }
    RegCloseKey(key);
    return entries;
}

std::optional<std::wstring> uninstallText(Scope scope, const std::wstring& entry,
                                          const wchar_t* name) {
    const std::wstring key = entryKey(entry);
    DWORD bytes = 0;
    // The first call only asks for the size in bytes, the second fetches the text. A value that is
    // not a plain string counts as absent.
    if (RegGetValueW(root(scope), key.c_str(), name, RRF_RT_REG_SZ | view64, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(root(scope), key.c_str(), name, RRF_RT_REG_SZ | view64, nullptr, text.data(),
                     &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // The size counts the null: "1.2" takes 8 bytes, which is 4 characters, and is cut to 3.
    text.resize(bytes / sizeof(wchar_t) - 1); // the terminating null
    return text;
}

// A value of another type than DWORD gives nullopt, just as a missing one does.
std::optional<DWORD> uninstallNumber(Scope scope, const std::wstring& entry, const wchar_t* name) {
    DWORD value = 0;
    DWORD bytes = sizeof value;
    if (RegGetValueW(root(scope), entryKey(entry).c_str(), name, RRF_RT_REG_DWORD | view64, nullptr,
                     &value, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// True for folders too. Any failure to read the attributes counts as absent.
bool fileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
