// The bare-name lookup on Windows' own file system: what counts as a program there, PATH's
// separator, and the program's folder.
#include "platform/bare_name.h"
#include "platform/process_folders.h"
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

TEST(Win32ProcessFolders, AreTheProgramsFolderAndPathSplitAtSemicolons) {
    _wputenv(L"PATH=C:\\tools;;relative;D:\\bin");
    const SearchFolders folders = searchFoldersOfProcess("C:\\data");
    EXPECT_EQ(folders.program, fs::path(programFolder()));
    EXPECT_EQ(folders.data, fs::path("C:\\data"));
    EXPECT_EQ(folders.path, (std::vector<std::string>{"C:\\tools", "", "relative", "D:\\bin"}));
    EXPECT_EQ(folders.current, fs::current_path());
}

} // namespace
