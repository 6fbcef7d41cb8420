#pragma once

#include "platform/seam/file_lookup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The rules by which a file given by bare name ("vosta.exe", "tamrel.hlp") is found, over
// any kind of path: std::filesystem's where the C++ library's file system is wanted, the
// system's own wide strings where it is not (it costs the Windows program half its size).

// A name ending in ".exe" (any case) is a program; any other name a document.
//   isProgramName("vosta.exe") == true;  isProgramName("VOSTA.EXE") == true
//   isProgramName("tamrel.hlp") == false; isProgramName("exe") == false
bool isProgramName(std::string_view name);

// PATH's entries in order, empty ones kept (they mean the current folder); `separator` is
// ':' on Linux, ';' on Windows.
//   pathEntries("/usr/bin::bin:.", ':') == {"/usr/bin", "", "bin", "."}
//   pathEntries("", ':') == {}
std::vector<std::string> pathEntries(std::string_view pathVariable, char separator);

// Equal but for the case of ASCII letters.
//   sameIgnoringAsciiCase("Tamrel.HLP", "tamrel.hlp") == true
//   sameIgnoringAsciiCase("tamrel", "tamrel.hlp") == false
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b);

// Not empty, not "." or "..", and without a folder separator ('/' or '\').
//   isBareName("vosta.exe") == true;  isBareName("sub/x") == false;  isBareName("..") == false
bool isBareName(std::string_view name);

// The file system a lookup sees, as `Files` tells it:
//   using Path = ...;
//   std::vector<std::pair<std::string, Path>> entries(const Path& folder) const;
//       a folder's entries by UTF-8 name, none when it cannot be read
//   bool isFile(const Path&) const;        a regular file, a link to one included
//   bool isExecutable(const Path&) const;  such a file that may be started
//   Path absolute(const Path&) const;      the path itself when it cannot be made absolute
//   std::optional<Path> absoluteEntry(const std::string& utf8) const;  a PATH entry when absolute
//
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
template <class Files>
std::optional<BasicBareNameTarget<typename Files::Path>>
locateBareNameIn(std::string_view name, const BasicSearchFolders<typename Files::Path>& folders,
                 const Files& files);

namespace bare_name_detail {

// The entries of `folder` spelled like `name`, the exact spelling first, then the others in
// the order of their paths (so that the choice does not depend on the directory's order).
template <class Files>
std::vector<typename Files::Path> spellingsIn(const typename Files::Path& folder,
                                              std::string_view name, const Files& files) {
    std::vector<typename Files::Path> exact;
    std::vector<typename Files::Path> others;
    for (auto& [entry, path] : files.entries(folder)) {
        if (entry == name)
            exact.push_back(std::move(path));
        else if (sameIgnoringAsciiCase(entry, name))
            others.push_back(std::move(path));
    }
    std::sort(others.begin(), others.end());
    exact.insert(exact.end(), others.begin(), others.end());
    return exact;
}

template <class Files, class Acceptable>
std::optional<typename Files::Path> findIn(const std::vector<typename Files::Path>& folders,
                                           std::string_view name, const Files& files,
                                           Acceptable acceptable) {
    for (const auto& folder : folders) {
        if (folder.empty())
            continue;
        for (const auto& candidate : spellingsIn(folder, name, files)) {
            if (acceptable(candidate))
                return files.absolute(candidate);
        }
    }
    return std::nullopt;
}

} // namespace bare_name_detail

template <class Files>
std::optional<BasicBareNameTarget<typename Files::Path>>
locateBareNameIn(std::string_view name, const BasicSearchFolders<typename Files::Path>& folders,
                 const Files& files) {
    using bare_name_detail::findIn;
    using Path = typename Files::Path;
    if (!isBareName(name))
        return std::nullopt;
    if (isProgramName(name)) {
        std::vector<Path> programFolders{folders.program};
        for (const std::string& entry : folders.path) {
            if (auto folder = files.absoluteEntry(entry))
                programFolders.push_back(std::move(*folder));
        }
        const auto executable = [&files](const Path& path) { return files.isExecutable(path); };
        if (auto found = findIn(programFolders, name, files, executable))
            return BasicBareNameTarget<Path>{BareNameAction::Start, std::move(*found)};
        return std::nullopt;
    }
    const auto file = [&files](const Path& path) { return files.isFile(path); };
    if (auto found = findIn({folders.current, folders.program, folders.data}, name, files, file))
        return BasicBareNameTarget<Path>{BareNameAction::Open, std::move(*found)};
    return std::nullopt;
}
