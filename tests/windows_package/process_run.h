#pragma once
// Starting Windows programs from a test, as a user with or without administrator rights.
#include <windows.h>

#include <optional>
#include <string>

// Whose rights a program runs with: the caller's, or a user's without administrator rights
// (the caller's token with the Administrators group for denying only, as Windows gives an
// administrator's programs that were not elevated).
enum class Rights { caller, standardUser };

// Runs commandLine and waits for it: its exit code, or nothing with the reason written to
// failure when it could not be started or did not end within the time given.
//   runProgram(L"\"C:\\setup.exe\" /S", Rights::standardUser, 120000, failure) -> 0
std::optional<DWORD> runProgram(const std::wstring& commandLine, Rights rights, DWORD milliseconds,
                                std::wstring& failure);

// Starts commandLine and returns at once; nothing with the reason when it could not start.
std::optional<PROCESS_INFORMATION> startProgram(const std::wstring& commandLine,
                                                std::wstring& failure);
