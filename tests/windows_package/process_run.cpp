/*
 * Starts programs from a command line and either waits for the exit code or hands the running
 * process back. Both public functions go through start, where a null token means the caller's own
 * rights. A program that cannot be started gives an empty optional, with the reason in failure.
 */
#include "process_run.h"

#include <vector>

namespace {

// The caller's token with the Administrators group made deny-only; nullptr on failure.
HANDLE standardUserToken() {
    HANDLE own = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, &own))
        return nullptr;
    BYTE administrators[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof administrators;
    HANDLE restricted = nullptr;
    if (CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size)) {
        // A deny-only group still matches entries that deny access but no longer grants any, so
        // the program runs without what membership of Administrators would allow.
        SID_AND_ATTRIBUTES disabled{administrators, 0};
        if (!CreateRestrictedToken(own, 0, 1, &disabled, 0, nullptr, 0, nullptr, &restricted))
            restricted = nullptr;
    }
    CloseHandle(own);
    return restricted;
}

std::optional<PROCESS_INFORMATION> start(const std::wstring& commandLine, HANDLE token,
                                         std::wstring& failure) {
    // CreateProcessW may write into its command line, so it gets a modifiable, null-terminated
    // copy rather than the caller's string.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started = token
                             ? CreateProcessAsUserW(token, nullptr, line.data(), nullptr, nullptr,
                                                    FALSE, 0, nullptr, nullptr, &startup, &process)
                             : CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0,
                                              nullptr, nullptr, &startup, &process);
    if (!started) {
        failure =
            L"cannot start " + commandLine + L" (error " + std::to_wstring(GetLastError()) + L")";
        return std::nullopt;
    }
    return process;
}

} // namespace

std::optional<DWORD> runProgram(const std::wstring& commandLine, Rights rights, DWORD milliseconds,
                                std::wstring& failure) {
    HANDLE token = nullptr;
    if (rights == Rights::standardUser && !(token = standardUserToken())) {
        failure = L"cannot make a token without administrator rights (error " +
                  std::to_wstring(GetLastError()) + L")";
        return std::nullopt;
    }
    const auto process = start(commandLine, token, failure);
    // The new process holds its own reference to the token, so this handle can go whether or not
    // the start succeeded.
    if (token)
        CloseHandle(token);
    if (!process)
        return std::nullopt;
    CloseHandle(process->hThread);
    std::optional<DWORD> exitCode;
    DWORD code = 0;
    // On a timeout the process is ended with code 1, but exitCode stays empty, so the caller does
    // not take that 1 for the program's own result. A limit of 120000 reads as "120 s" in the
    // message.
    if (WaitForSingleObject(process->hProcess, milliseconds) != WAIT_OBJECT_0) {
        failure =
            commandLine + L" did not end within " + std::to_wstring(milliseconds / 1000) + L" s";
        TerminateProcess(process->hProcess, 1);
    } else if (GetExitCodeProcess(process->hProcess, &code)) {
        exitCode = code;
    }
    CloseHandle(process->hProcess);
    return exitCode;
}

// The caller owns both handles in the result and must close hThread as well as hProcess.
std::optional<PROCESS_INFORMATION> startProgram(const std::wstring& commandLine,
                                                std::wstring& failure) {
    return start(commandLine, nullptr, failure);
}
