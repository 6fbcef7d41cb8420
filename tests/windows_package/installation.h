#pragma once
// Where the installers put the program, and what they register, as Windows reports them.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// For all users (HKLM, Program Files, the common Start menu) or for the user alone (HKCU,
// %LOCALAPPDATA%\Programs, the user's Start menu).
enum class Scope { allUsers, currentUser };

// The program's folder where a setup puts it when it is not told otherwise.
//   defaultFolder(Scope::allUsers) -> L"C:\\Program Files\\Tamrel"
//   defaultFolder(Scope::currentUser) -> L"C:\\users\\...\\AppData\\Local\\Programs\\Tamrel"
std::wstring defaultFolder(Scope scope);

// The Start-menu shortcut.
//   shortcutPath(Scope::allUsers) -> L"C:\\ProgramData\\...\\Programs\\Расчет индекса
//   интоксикации Каль-Калифа.lnk"
std::wstring shortcutPath(Scope scope);

// What a shortcut starts, or why it cannot be read.
//   shortcutTarget(shortcutPath(Scope::allUsers)) -> L"C:\\Program Files\\Tamrel\\tamrel.exe"
std::wstring shortcutTarget(const std::wstring& shortcut);

// The "Apps & features" entries (64-bit view) whose DisplayName is the program's caption:
// their key names under ...\CurrentVersion\Uninstall.
//   uninstallEntries(Scope::allUsers) -> {L"Tamrel"}, or {L"{0B9F04BA-...}"} for the MSI
std::vector<std::wstring> uninstallEntries(Scope scope);

// A value of one entry; nothing when the value is missing or of another type.
//   uninstallText(Scope::allUsers, L"Tamrel", L"Publisher") -> L"Tamrel"
//   uninstallNumber(Scope::allUsers, L"Tamrel", L"EstimatedSize") -> 512
std::optional<std::wstring> uninstallText(Scope scope, const std::wstring& entry,
                                          const wchar_t* name);
std::optional<DWORD> uninstallNumber(Scope scope, const std::wstring& entry, const wchar_t* name);

bool fileExists(const std::wstring& path);
