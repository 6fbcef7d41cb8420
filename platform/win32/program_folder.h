#pragma once

#include <string>

// This program's executable.
std::wstring programPath();

// The folder of this program's executable, without a final separator.
//   running C:\Program Files\Tamrel\tamrel.exe -> L"C:\\Program Files\\Tamrel"
std::wstring programFolder();

// `path` as it stands when absolute (a drive or a UNC path), else inside the program's folder.
//   L"Tamrel.hlp" -> L"C:\\Program Files\\Tamrel\\Tamrel.hlp";  L"D:\\h\\x.hlp" -> itself
std::wstring besideProgram(const std::wstring& path);
