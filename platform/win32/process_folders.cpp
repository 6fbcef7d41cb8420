#include "platform/win32/process_folders.h"

#include "platform/application.h"
#include "platform/shell.h"
#include "platform/win32/program_folder.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <cstdlib>

namespace {

std::wstring currentFolder() {
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

// The folder part of `file`, none for a bare name.
//   L"C:\\Tamrel\\tamrel.html" -> L"C:\\Tamrel";  L"tamrel.html" -> L""
std::wstring folderOf(const std::wstring& file) {
    const std::size_t separator = file.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : file.substr(0, separator);
}

} // namespace

WideSearchFolders searchFoldersOfProcess(const std::wstring& data) {
    const wchar_t* path = _wgetenv(L"PATH");
    return {currentFolder(), programFolder(), data, pathEntries(narrow(path ? path : L""), ';')};
}

std::optional<WideBareNameTarget> locateForProcess(std::string_view bareName) {
    return locateBareNameIn(
        bareName, searchFoldersOfProcess(folderOf(widen(Application->HelpFile))), WideFiles{});
}

bool ShellFinds(const std::string& bareName) {
    return locateForProcess(bareName).has_value();
}
