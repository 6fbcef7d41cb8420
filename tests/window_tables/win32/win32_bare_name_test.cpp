// The bare-name lookup on Windows' own file system: what counts as a program there, PATH's
// separator, and the program's folder.
#include "platform/application.h"
#include "platform/bare_name.h"
#include "platform/shell.h"
#include "platform/win32/process_folders.h"
#include "platform/win32/program_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class Win32BareName : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("tamrel-bare-name-" + std::to_string(GetCurrentProcessId()));
        for (const char* folder : {"current", "program", "data", "on path"})
            fs::create_directories(root / folder);
    }
    void TearDown() override { fs::remove_all(root); }

    void put(const fs::path& file) { std::ofstream(root / file) << "x"; }
    // PATH's entries are UTF-8, as the layer reads them.
    static std::string utf8(const fs::path& path) {
        const std::u8string text = path.u8string();
        return {text.begin(), text.end()};
    }
    SearchFolders folders() const {
        return {root / "current",
                root / "program",
                root / "data",
                {utf8(root / "on path"), "", "relative"}};
    }

    fs::path root;
};

TEST_F(Win32BareName, StartsAProgramFromPathWhateverItsCaseButNeverFromTheCurrentFolder) {
    put("current/vosta.exe");
    EXPECT_EQ(locateBareName("vosta.exe", folders()), std::nullopt);

    put("on path/VOSTA.EXE");
    const auto found = locateBareName("vosta.exe", folders());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->action, BareNameTarget::Action::Start);
    EXPECT_EQ(found->path, root / "on path" / "VOSTA.EXE");
}

TEST_F(Win32BareName, OpensTheHelpFileFromTheDataFolderAsADocument) {
    put("data/Tamrel.hlp");
    const auto found = locateBareName("tamrel.hlp", folders());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->action, BareNameTarget::Action::Open);
    EXPECT_EQ(found->path, root / "data" / "Tamrel.hlp");
}

// What the program itself looks with: Windows' own wide paths.
TEST_F(Win32BareName, TheProgramsOwnLookupFindsTheSameFilesInWidePaths) {
    const WideSearchFolders wide{(root / "current").wstring(),
                                 (root / "program").wstring(),
                                 (root / "data").wstring(),
                                 {utf8(root / "on path"), "", "relative", "C:relative"}};
    put("current/vosta.exe");
    EXPECT_EQ(locateBareNameIn("vosta.exe", wide, WideFiles{}), std::nullopt);

    fs::create_directories(root / "program" / "vosta.exe");
    put("on path/VOSTA.EXE");
    put("on path/vosta.exe.txt");
    const auto program = locateBareNameIn("vosta.exe", wide, WideFiles{});
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->action, BareNameAction::Start);
    EXPECT_EQ(program->path, (root / "on path" / "VOSTA.EXE").wstring());

    put("data/TAMREL.hlp");
    const auto document = locateBareNameIn("tamrel.hlp", wide, WideFiles{});
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->action, BareNameAction::Open);
    EXPECT_EQ(document->path, (root / "data" / "TAMREL.hlp").wstring());

    put("data/notes.txt.exe");
    EXPECT_EQ(locateBareNameIn("notes.txt", wide, WideFiles{}), std::nullopt);
}

TEST(Win32WideFiles, TakesOnlyDrivePathsAndNetworkPathsAsAbsolutePathEntries) {
    const WideFiles files;
    EXPECT_EQ(files.absoluteEntry("C:\\tools"), std::wstring(L"C:\\tools"));
    EXPECT_EQ(files.absoluteEntry("\\\\server\\tools"), std::wstring(L"\\\\server\\tools"));
    for (const char* relative : {"", "tools", ".", "\\tools", "C:tools"})
        EXPECT_EQ(files.absoluteEntry(relative), std::nullopt) << relative;
    EXPECT_EQ(files.absolute(L"C:\\a\\..\\b.exe"), L"C:\\b.exe");
}

TEST(Win32ProcessFolders, AreTheProgramsFolderAndPathSplitAtSemicolons) {
    _wputenv(L"PATH=C:\\tools;;relative;D:\\bin");
    const WideSearchFolders folders = searchFoldersOfProcess(L"C:\\data");
    EXPECT_EQ(folders.program, programFolder());
    EXPECT_EQ(folders.data, L"C:\\data");
    EXPECT_EQ(folders.path, (std::vector<std::string>{"C:\\tools", "", "relative", "D:\\bin"}));
    EXPECT_EQ(fs::path(folders.current), fs::current_path());
}

// As installed: the guide beside the program, HelpFile its bare name (F1 asks ShellFinds first).
TEST(Win32ShellFinds, TheGuideBesideTheProgramByItsBareNameAndNothingOnceItIsGone) {
    const std::string saved = Application->HelpFile;
    const std::string guide = "guide-" + std::to_string(GetCurrentProcessId()) + ".html";
    const fs::path besideProgram = fs::path(programFolder()) / guide;
    Application->HelpFile = guide;
    std::ofstream(besideProgram) << "<html></html>";
    EXPECT_TRUE(ShellFinds(guide));
    fs::remove(besideProgram);
    EXPECT_FALSE(ShellFinds(guide));
    Application->HelpFile = saved;
}

} // namespace
