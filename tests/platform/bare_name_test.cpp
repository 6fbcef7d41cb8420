/*
 * Checks how a bare file name is turned into a target to start or open, on real files in a
 * temporary folder. Each case creates files with make, which returns the path to expect, and then
 * asks locate, which searches the fixture's folders instead of the process's own. The last two
 * tests cover searchFoldersOfProcess, which collects those folders for a running process, with
 * PATH replaced while they run.
 */
#include "platform/qt/bare_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using Action = BareNameTarget::Action;

// Printed in failures as the action and the path below the test's temporary folder.
void PrintTo(const BareNameTarget& target, std::ostream* out) {
    *out << (target.action == Action::Start ? "Start " : "Open ") << target.path.toStdString();
}

// In the global namespace like PrintTo, so that gtest and std::optional find it by
// argument-dependent lookup; in the unnamed namespace below they would not.
bool operator==(const BareNameTarget& a, const BareNameTarget& b) {
    return a.action == b.action && a.path == b.path;
}

namespace {

// Folders current/, program/, data/, path1/ and path2/ under a temporary folder.
class BareName : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"current", "program", "data", "path1", "path2"})
            ASSERT_TRUE(QDir(root.path()).mkdir(name));
        // The order is current, program, data and then the PATH list, where path1 comes before
        // path2.
        folders = {folder("current"),
                   folder("program"),
                   folder("data"),
                   {folder("path1"), folder("path2")}};
    }

    QString folder(const QString& name) const { return root.filePath(name); }

    // Creates <folder>/<name>, executable or not, and returns its absolute path.
    QString make(const QString& where, const QString& name, bool executable) {
        const QString path = QDir(folder(where)).filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(executable ? "#!/bin/sh\n" : "text\n");
        file.close();
        // Set outright, so the result does not depend on the process's umask.
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable)
            permissions |= QFileDevice::ExeOwner;
        EXPECT_TRUE(file.setPermissions(permissions));
        return path;
    }

    std::optional<BareNameTarget> locate(const QString& name) const {
        return locateBareName(name, folders);
    }

    QTemporaryDir root;
    SearchFolders folders;
};

TEST_F(BareName, FindsTheHelpFileInTheDataFolderAndTheProgramOnPath) {
    const QString help = make("data", "Tamrel.hlp", false);
    const QString program = make("path2", "vosta.exe", true);
    EXPECT_EQ(locate("tamrel.hlp"), (BareNameTarget{Action::Open, help}));
    EXPECT_EQ(locate("vosta.exe"), (BareNameTarget{Action::Start, program}));
}

TEST_F(BareName, MatchesRegardlessOfCaseTheExactSpellingFirst) {
    // Two names that differ only in case need a case-sensitive file system.
    const QString upper = make("data", "TAMREL.HLP", false);
    const QString lower = make("data", "tamrel.hlp", false);
    EXPECT_EQ(locate("TAMREL.HLP"), (BareNameTarget{Action::Open, upper}));
    EXPECT_EQ(locate("tamrel.hlp"), (BareNameTarget{Action::Open, lower}));
    // Neither file is spelled "Tamrel.Hlp", so either one is accepted.
    const QString found = locate("Tamrel.Hlp").value_or(BareNameTarget{}).path;
    EXPECT_TRUE(found == upper || found == lower) << found.toStdString();
}

TEST_F(BareName, StartsAProgramFromTheProgramFolderBeforePath) {
    const QString own = make("program", "VOSTA.EXE", true);
    make("path1", "vosta.exe", true);
    EXPECT_EQ(locate("vosta.exe"), (BareNameTarget{Action::Start, own}));
}

TEST_F(BareName, SearchesPathInOrder) {
    // A plain file earlier on PATH does not end the search: the executable in path2 is still
    // found.
    make("path1", "vosta.exe", false);
    const QString second = make("path2", "vosta.exe", true);
    const QString third = make("path2", "tool", true);
    // The folder's place outranks the spelling: TOOL in path1 wins over the exact "tool" in path2.
    const QString first = make("path1", "TOOL", true);
    EXPECT_EQ(locate("vosta.exe"), (BareNameTarget{Action::Start, second}));
    EXPECT_EQ(locate("tool"), (BareNameTarget{Action::Start, first}));
}

TEST_F(BareName, NeverTakesAProgramFromTheCurrentFolder) {
    make("current", "vosta.exe", true);
    EXPECT_EQ(locate("vosta.exe"), std::nullopt);
    const QString onPath = make("path1", "vosta.exe", true);
    EXPECT_EQ(locate("vosta.exe"), (BareNameTarget{Action::Start, onPath}));
}

TEST_F(BareName, OpensADocumentFromTheCurrentThenTheProgramThenTheDataFolder) {
    // Files are added from the last folder searched to the first, so each new one must displace
    // the one found before, whatever its case.
    const QString inData = make("data", "notes.txt", false);
    EXPECT_EQ(locate("notes.txt"), (BareNameTarget{Action::Open, inData}));
    const QString inProgram = make("program", "Notes.txt", false);
    EXPECT_EQ(locate("notes.txt"), (BareNameTarget{Action::Open, inProgram}));
    const QString inCurrent = make("current", "NOTES.TXT", false);
    EXPECT_EQ(locate("notes.txt"), (BareNameTarget{Action::Open, inCurrent}));
}

TEST_F(BareName, DoesNotStartAFileOnPathThatIsNotExecutable) {
    make("path1", "vosta.exe", false);
    EXPECT_EQ(locate("vosta.exe"), std::nullopt);
}

TEST_F(BareName, DoesNotTakeAFolderForAFile) {
    ASSERT_TRUE(QDir(folder("program")).mkdir("vosta.exe"));
    ASSERT_TRUE(QDir(folder("current")).mkdir("notes.txt"));
    const QString onPath = make("path2", "vosta.exe", true);
    EXPECT_EQ(locate("vosta.exe"), (BareNameTarget{Action::Start, onPath}));
    EXPECT_EQ(locate("notes.txt"), std::nullopt);
}

TEST_F(BareName, FindsNothingForAMissingNameOrOneThatIsNotBare) {
    make("current", "x", false);
    ASSERT_TRUE(QDir(folder("current")).mkdir("sub"));
    // These files exist, so "sub/x", "./x" and "../current/x" would all lead to a real file from
    // the current folder; they are refused for their form, not for being missing.
    make("current", "sub/x", false);
    for (const char* name : {"missing", "", "../current/x", "sub/x", "./x", ".", ".."})
        EXPECT_EQ(locate(name), std::nullopt) << '"' << name << '"';
}

// Sets PATH for the lifetime of the object.
class PathVariable {
public:
    explicit PathVariable(const QByteArray& value)
        : saved_(qgetenv("PATH")) {
        // The old value is already saved here, as members are initialized before the body runs.
        qputenv("PATH", value);
    }
    ~PathVariable() { qputenv("PATH", saved_); }
    PathVariable(const PathVariable&) = delete;
    PathVariable& operator=(const PathVariable&) = delete;

private:
    QByteArray saved_;
};

TEST(SearchFolders, OfTheProcessAreItsFoldersAndTheAbsoluteEntriesOfPath) {
    // Of the seven entries, two empty, only /usr/local/bin and /usr/bin are absolute; "bin",
    // "./tools" and "." depend on the current folder and are dropped.
    const PathVariable path("/usr/local/bin::bin:./tools:/usr/bin:.:");
    const SearchFolders folders = searchFoldersOfProcess("/usr/share/tamrel");
    EXPECT_EQ(folders.current, QDir::currentPath());
    EXPECT_EQ(folders.program, QCoreApplication::applicationDirPath());
    EXPECT_EQ(folders.data, "/usr/share/tamrel");
    EXPECT_EQ(folders.path, (QStringList{"/usr/local/bin", "/usr/bin"}));
}

TEST(SearchFolders, OfAProcessWithAnEmptyPathHaveNoPathFolders) {
    const PathVariable path("");
    EXPECT_EQ(searchFoldersOfProcess("/data").path, QStringList{});
}

} // namespace
