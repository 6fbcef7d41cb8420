// The bare-name lookup on Windows' own file system: what counts as a program there, PATH's
// separator, and the program's folder.
#include "platform/controls/application.h"
#include "platform/desktop/process_lookup.h"
#include "platform/desktop/shell.h"
#include "platform/seam/backend.h"
#include "platform/win32/program_folder.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test gets its own tree of four folders under the temporary folder. The process number in
// the root's name keeps test processes running side by side out of each other's files.
class Win32BareName : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("tamrel-bare-name-" + std::to_string(GetCurrentProcessId()));
        for (const char* folder : {"current", "program", "data", "on path"})
            fs::create_directories(root / folder);
    }
    void TearDown() override { fs::remove_all(root); }

    // The unnamed stream is closed at the end of the statement, so the file is on disk before a
    // lookup runs.
    void put(const fs::path& file) { std::ofstream(root / file) << "x"; }
    // PATH's entries are UTF-8, as the layer reads them.
    static std::string utf8(const fs::path& path) {
        // u8string() yields char8_t units, which do not convert to std::string, so they are copied
        // one by one.
        const std::u8string text = path.u8string();
        return {text.begin(), text.end()};
    }
    SearchFolders folders() const {
        // Only the first PATH entry is absolute. The others are empty, relative, and relative to
        // the current folder of drive C.
        return {utf8(root / "current"),
                utf8(root / "program"),
                utf8(root / "data"),
                {utf8(root / "on path"), "", "relative", "C:relative"}};
    }
    std::optional<BareNameTarget> locate(std::string_view name) const {
        return locateBareNameIn(name, folders(), currentBackend().files());
    }

    fs::path root;
};

TEST_F(Win32BareName, StartsAProgramFromPathWhateverItsCaseButNeverFromTheCurrentFolder) {
    put("current/vosta.exe");
    EXPECT_EQ(locate("vosta.exe"), std::nullopt);

    put("on path/VOSTA.EXE");
    const auto found = locate("vosta.exe");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->action, BareNameTarget::Action::Start);
    // The path found carries the name as it is spelled on disk, not as it was asked for.
    EXPECT_EQ(found->path, utf8(root / "on path" / "VOSTA.EXE"));
}

TEST_F(Win32BareName, OpensTheHelpFileFromTheDataFolderAsADocument) {
    put("data/Tamrel.hlp");
    const auto found = locate("tamrel.hlp");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->action, BareNameTarget::Action::Open);
    EXPECT_EQ(found->path, utf8(root / "data" / "Tamrel.hlp"));
}

TEST_F(Win32BareName, PassesOverFoldersOfTheNameAndNamesThatOnlyBeginLikeIt) {
    // A folder bearing the program's exact name must not count as a match.
    fs::create_directories(root / "program" / "vosta.exe");
    put("on path/vosta.exe.txt");
    EXPECT_EQ(locate("vosta.exe"), std::nullopt);
    // An extra .exe on disk does not make a match for a name that already has its extension.
    put("data/notes.txt.exe");
    EXPECT_EQ(locate("notes.txt"), std::nullopt);
}

TEST(Win32WideFiles, TakesOnlyDrivePathsAndNetworkPathsAsAbsolutePathEntries) {
    const FileLookup& files = currentBackend().files();
    EXPECT_EQ(files.absoluteEntry("C:\\tools"), std::string("C:\\tools"));
    EXPECT_EQ(files.absoluteEntry("\\\\server\\tools"), std::string("\\\\server\\tools"));
    // "\\tools" still depends on the current drive and "C:tools" on that drive's current folder,
    // so neither is absolute.
    for (const char* relative : {"", "tools", ".", "\\tools", "C:tools"})
        EXPECT_EQ(files.absoluteEntry(relative), std::nullopt) << relative;
    EXPECT_EQ(files.absolute("C:\\a\\..\\b.exe"), "C:\\b.exe");
}

TEST(Win32ProcessFolders, AreTheProgramsFolderAndPathSplitAtSemicolons) {
    // The split keeps the empty entry and the relative one in their places; refusing them is left
    // to absoluteEntry.
    _wputenv(L"PATH=C:\\tools;;relative;D:\\bin");
    const SearchFolders folders = searchFoldersOfProcess("C:\\data");
    EXPECT_EQ(folders.program, narrow(programFolder()));
    EXPECT_EQ(folders.data, "C:\\data");
    EXPECT_EQ(folders.path, (std::vector<std::string>{"C:\\tools", "", "relative", "D:\\bin"}));
    EXPECT_EQ(fs::path(widen(folders.current)), fs::current_path());
}

// As installed: the guide beside the program, HelpFile its bare name (F1 asks ShellFinds first).
TEST(Win32ShellFinds, TheGuideBesideTheProgramByItsBareNameAndNothingOnceItIsGone) {
    // Application outlives the test, so its HelpFile is put back at the end. The checks in between
    // are EXPECTs, which do not return early and skip that.
    const std::string saved = Application->HelpFile;
    const std::string guide = "guide-" + std::to_string(GetCurrentProcessId()) + ".html";
    const fs::path besideProgram = fs::path(programFolder()) / guide;
    Application->HelpFile = guide;
    std::ofstream(besideProgram) << "<html></html>";
    EXPECT_TRUE(ShellFinds(guide));
    fs::remove(besideProgram);
    // HelpFile still holds the name here, so the answer has to come from the file system.
    EXPECT_FALSE(ShellFinds(guide));
    Application->HelpFile = saved;
}

} // namespace
