/*
 * Finds the file meant by a bare name and tells whether to start or open it. locateBareName makes
 * two passes with findInFolder: first for executables, then for files that are not executable. The
 * first hit ends the search, so a program found in the first pass wins over a document of the same
 * name.
 */
#include "platform/qt/bare_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A program is an executable file, anything else a document: an executable is never opened
// as a document, so one in the current folder is not run that way either.
std::optional<QString> findInFolder(const QString& folder, const QString& name,
                                    bool wantExecutable) {
    // QDir takes an empty path for the current folder, so without this test an unknown folder
    // would search that one.
    if (folder.isEmpty())
        return std::nullopt;
    const QDir dir(folder);
    const auto acceptable = [wantExecutable](const QFileInfo& info) {
        return info.isFile() && info.isExecutable() == wantExecutable;
    };
    // With both "Readme" and "README" in the folder, asking for "README" must give that one, not
    // whichever is listed first.
    const QFileInfo exact(dir, name);
    if (acceptable(exact))
        return exact.absoluteFilePath();
    // Hidden lets names that begin with a dot match here too, as they do in the exact test.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.fileName().compare(name, Qt::CaseInsensitive) == 0 && acceptable(info))
            return info.absoluteFilePath();
    }
    return std::nullopt;
}

// A slash or one of the two dot names could lead out of the folder the name is joined to.
bool isBareName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

} // namespace

std::optional<BareNameTarget> locateBareName(const QString& name, const SearchFolders& folders) {
    if (!isBareName(name))
        return std::nullopt;
    QStringList programFolders{folders.program};
    programFolders += folders.path;
    for (const QString& folder : programFolders) {
        if (auto found = findInFolder(folder, name, true))
            return BareNameTarget{BareNameTarget::Action::Start, *found};
    }
    // The program's folder is searched again, this time for files that are not executable.
    for (const QString& folder : {folders.current, folders.program, folders.data}) {
        if (auto found = findInFolder(folder, name, false))
            return BareNameTarget{BareNameTarget::Action::Open, *found};
    }
    return std::nullopt;
}

SearchFolders searchFoldersOfProcess(const QString& data) {
    SearchFolders folders{QDir::currentPath(), QCoreApplication::applicationDirPath(), data, {}};
    const QString path = qEnvironmentVariable("PATH");
    // "/usr/bin::bin" yields only "/usr/bin": the split skips the empty part, and "bin" fails the
    // test for an absolute path.
    for (const QString& entry : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry))
            folders.path << entry;
    }
    return folders;
}
