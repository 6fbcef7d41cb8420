#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a file given by bare name ("vosta.exe", "tamrel.hlp") is looked for, and what is
// done with it. Shared by every backend: no toolkit here.

// The folders of the process that asks.
struct SearchFolders {
    std::filesystem::path current;
    std::filesystem::path program; // the executable's own folder
    std::filesystem::path data;    // the help file's installed folder
    std::vector<std::string> path; // PATH's entries as given, empty and relative ones included
};

struct BareNameTarget {
    enum class Action { Start, Open };
    Action action;
    std::filesystem::path path; // absolute
    bool operator==(const BareNameTarget&) const = default;
};

// A name ending in ".exe" (any case) is a program; any other name a document.
//   isProgramName("vosta.exe") == true;  isProgramName("VOSTA.EXE") == true
//   isProgramName("tamrel.hlp") == false; isProgramName("exe") == false
bool isProgramName(std::string_view name);

// PATH's entries in order, empty ones kept (they mean the current folder); `separator` is
// ':' on Linux, ';' on Windows.
//   pathEntries("/usr/bin::bin:.", ':') == {"/usr/bin", "", "bin", "."}
//   pathEntries("", ':') == {}
std::vector<std::string> pathEntries(std::string_view pathVariable, char separator);

// A program is started only from the program's folder, then from PATH's absolute entries in
// order (an empty, "." or relative entry would be the current folder: the classic trap), and
// only when it is an executable regular file there (a link to one counts).
// A document is opened from the current folder, the program's folder, then the data folder
// (never from PATH), when it is a regular file there (a link to one counts), whatever its mode
// bits: it is never started.
// A directory, a dangling link or a non-executable program is passed over. Within a folder the
// name matches regardless of (ASCII) case, the exact spelling first.
// Examples, with "Tamrel.hlp" in the data folder and an executable "vosta.exe" on PATH:
//   "tamrel.hlp" -> Open  <data>/Tamrel.hlp
//   "vosta.exe"  -> Start <path entry>/vosta.exe
//   "missing" -> nullopt;  "../x", "sub/x", "", "." -> nullopt (not a bare name)
std::optional<BareNameTarget> locateBareName(std::string_view name, const SearchFolders& folders);
