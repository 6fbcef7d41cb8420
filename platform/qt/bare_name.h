#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Where a file given by bare name ("vosta.exe", "tamrel.hlp") is looked for. The current
// folder is never searched for programs: running a bare name from there is the classic trap.
struct SearchFolders {
    QString current;
    QString program;
    QString data;
    QStringList path;
};

struct BareNameTarget {
    enum class Action { Start, Open };
    Action action;
    QString path; // absolute
};

// A program is looked for in the program's folder, then on PATH, and started; any other
// file in the current folder, the program's folder, then the data folder, and opened.
// Within a folder the name matches regardless of case, the exact spelling first.
// Examples, with "Tamrel.hlp" in the data folder and an executable "vosta.exe" on PATH:
//   "tamrel.hlp" -> Open  <data>/Tamrel.hlp
//   "vosta.exe"  -> Start <path>/vosta.exe
//   "missing"    -> nullopt;  "../x", "" -> nullopt (not a bare name)
// The folders of this process: its current folder, the executable's folder, `data`, and
// the absolute entries of PATH (an empty or relative entry would mean the current folder).
SearchFolders searchFoldersOfProcess(const QString& data);

std::optional<BareNameTarget> locateBareName(const QString& name, const SearchFolders& folders);
