#pragma once
// Where the installer puts the program, and what it registers, as Windows reports them.
#include <windows.h>

#include <optional>
#include <string>

// The program's folder in the 64-bit Program Files.
//   installFolder() -> L"C:\\Program Files\\Tamrel"
std::wstring installFolder();

// The Start-menu shortcut for all users.
//   shortcutPath() -> L"C:\\ProgramData\\...\\Programs\\Расчет индекса интоксикации
//   Каль-Калифа.lnk"
std::wstring shortcutPath();

// What a shortcut starts, or why it cannot be read.
//   shortcutTarget(shortcutPath()) -> L"C:\\Program Files\\Tamrel\\tamrel.exe"
std::wstring shortcutTarget(const std::wstring& shortcut);

// The values of the program's entry in "Apps & features" (HKLM, 64-bit view); nothing
// when the entry or the value is missing or of another type.
//   uninstallText(L"Publisher") -> L"Tamrel"
//   uninstallNumber(L"EstimatedSize") -> 512
std::optional<std::wstring> uninstallText(const wchar_t* name);
std::optional<DWORD> uninstallNumber(const wchar_t* name);
bool uninstallEntryExists();

bool fileExists(const std::wstring& path);
