// The bare-name rules over Linux's file system, as the Qt backend sees it.
#include "platform/desktop/process_lookup.h"
#include "platform/seam/backend.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Action = BareNameTarget::Action;

// Printed in failures as the action and the path.
void PrintTo(const BareNameTarget& target, std::ostream* out) {
    *out << (target.action == Action::Start ? "Start " : "Open ") << target.path;
}

namespace {

// Where a file lies. The process's current folder is `current` while a case runs, so that
// the PATH entries "", "." and "relative" (that is current/relative) lead into it.
enum class Place { current, program, data, path1, path2, relative };

// What make puts at a place. The links are there because a file's type and permissions are those
// of the link's target, while the path expected is the link's own.
enum class Kind {
    executable,
    plain,
    folder,
    danglingLink,
    linkToExecutable,
    linkToPlain,
};

struct File {
    Place place;
    const char* name;
    Kind kind;
};

// The expected target, given by place because the temporary folder's name is not known when the
// table is built.
struct Found {
    Action action;
    Place place;
    const char* name;
};

// One lookup: the files to create, the name asked for, and the target expected, or nullopt when
// nothing may be found.
struct LookupCase {
    const char* name;
    std::vector<File> files;
    const char* lookedFor;
    std::optional<Found> found;
};

// Short names that keep the table below readable.
constexpr Action start = Action::Start;
constexpr Action open = Action::Open;
constexpr std::nullopt_t nothing = std::nullopt;

// Folders current/ (with current/relative/), program/, data/, path1/, path2/ and elsewhere/
// under a temporary folder, with PATH "path1::.:relative:path2" (path1 and path2 absolute).
class BareNameLookup : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in the string itself, so it needs a writable buffer, and
        // root can be set only after the call.
        std::string pattern = (fs::temp_directory_path() / "bare-name-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // create_directory makes one level at a time, so "current" has to come before
        // "current/relative".
        for (const char* name :
             {"current", "current/relative", "program", "data", "path1", "path2", "elsewhere"})
            fs::create_directory(root / name);
        // Read before the change below, so that TearDown can go back to it.
        saved = fs::current_path();
        fs::current_path(root / "current");
        // The PATH list holds the entries "", "." and "relative" as they are, between two absolute
        // ones. It is up to the lookup to pass over them, which the cases with Place::relative
        // check.
        folders = {(root / "current").string(),
                   (root / "program").string(),
                   (root / "data").string(),
                   {(root / "path1").string(), "", ".", "relative", (root / "path2").string()}};
    }

    void TearDown() override {
        // Leaves the temporary folder before deleting it, so the process isn't left in a current
        // folder that no longer exists.
        fs::current_path(saved);
        // Removes links themselves and not what they point to; the targets lie under root as well
        // and go with it.
        fs::remove_all(root);
    }

    fs::path folderOf(Place place) const {
        switch (place) {
        case Place::current:
            return root / "current";
        case Place::program:
            return root / "program";
        case Place::data:
            return root / "data";
        case Place::path1:
            return root / "path1";
        case Place::path2:
            return root / "path2";
        case Place::relative:
            return root / "current/relative";
        }
        // Reached only for a value outside the enumeration, as every place returns above.
        return {};
    }

    static void write(const fs::path& path, bool executable) {
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // before the permissions change.
        std::ofstream(path) << (executable ? "#!/bin/sh\ntouch started\n" : "text\n");
        // Replaces the permissions rather than adding to them, so the umask plays no part: 0700
        // for an executable, 0600 for a plain file.
        fs::permissions(path, executable ? fs::perms::owner_all
                                         : fs::perms::owner_read | fs::perms::owner_write);
    }

    void make(const File& file) const {
        const fs::path path = folderOf(file.place) / file.name;
        // Link targets go to elsewhere/, which is not among the searched folders, so a target can
        // be found only through its link.
        const fs::path target = root / "elsewhere" / file.name;
        switch (file.kind) {
        case Kind::executable:
            write(path, true);
            break;
        case Kind::plain:
            write(path, false);
            break;
        case Kind::folder:
            fs::create_directory(path);
            break;
        case Kind::danglingLink:
            // Nothing creates elsewhere/missing, so the link exists but leads nowhere.
            fs::create_symlink(root / "elsewhere/missing", path);
            break;
        case Kind::linkToExecutable:
        case Kind::linkToPlain:
            // Both link kinds share this step and differ only in whether the target is executable.
            write(target, file.kind == Kind::linkToExecutable);
            fs::create_symlink(target, path);
            break;
        }
    }

    fs::path root;
    fs::path saved;
    SearchFolders folders;
};

TEST_P(BareNameLookup, StartsOnlyProgramsFromTheirPlacesAndOpensOnlyDocuments) {
    for (const File& file : GetParam().files)
        make(file);
    std::optional<BareNameTarget> expected;
    // Builds the full path from the place and the name as the file is spelled there, which can
    // differ from the name asked for: "tamrel.hlp" is expected as data/Tamrel.hlp. Without a found
    // entry, expected stays empty.
    if (const auto& found = GetParam().found)
        expected = BareNameTarget{found->action, (folderOf(found->place) / found->name).string()};
    EXPECT_EQ(locateBareNameIn(GetParam().lookedFor, folders, currentBackend().files()), expected);
}

// The name alone decides how a file is treated. One ending in .exe is sought in the program
// folder, then in PATH's absolute entries, and must be executable. Any other is sought in the
// current, program and data folders and is opened even if executable. Within a folder the exact
// spelling wins; otherwise the first in byte order does, so for "Tamrel.hlp" the file "TAMREL.hlp"
// comes before "tamrel.HLP", as 'T' is 84 and 't' 116. Cases with two spellings in one folder need
// a case-sensitive file system.
const LookupCase lookups[] = {
    // The database program.
    {"ProgramBesideTheProgramStarted",
     {{Place::program, "vosta.exe", Kind::executable}},
     "vosta.exe",
     Found{start, Place::program, "vosta.exe"}},
    {"ProgramOnPathStarted",
     {{Place::path2, "vosta.exe", Kind::executable}},
     "vosta.exe",
     Found{start, Place::path2, "vosta.exe"}},
    {"ProgramFolderBeforePath",
     {{Place::program, "VOSTA.EXE", Kind::executable},
      {Place::path1, "vosta.exe", Kind::executable}},
     "vosta.exe",
     Found{start, Place::program, "VOSTA.EXE"}},
    {"PathInOrder",
     {{Place::path1, "Vosta.exe", Kind::executable}, {Place::path2, "vosta.exe", Kind::executable}},
     "vosta.exe",
     Found{start, Place::path1, "Vosta.exe"}},
    {"ProgramInTheCurrentFolderLeftAlone",
     {{Place::current, "vosta.exe", Kind::executable}},
     "vosta.exe",
     nothing},
    {"ProgramInARelativePathEntryLeftAlone",
     {{Place::relative, "vosta.exe", Kind::executable}},
     "vosta.exe",
     nothing},
    {"ProgramInTheDataFolderLeftAlone",
     {{Place::data, "vosta.exe", Kind::executable}},
     "vosta.exe",
     nothing},
    {"PlainProgramInTheCurrentFolderNeitherStartedNorOpened",
     {{Place::current, "vosta.exe", Kind::plain}},
     "vosta.exe",
     nothing},
    {"PlainProgramsBesideTheProgramAndOnPathLeftAlone",
     {{Place::program, "vosta.exe", Kind::plain}, {Place::path1, "vosta.exe", Kind::plain}},
     "vosta.exe",
     nothing},
    {"PlainProgramPassedOverForAnExecutableFurtherOn",
     {{Place::program, "vosta.exe", Kind::plain}, {Place::path2, "vosta.exe", Kind::executable}},
     "vosta.exe",
     Found{start, Place::path2, "vosta.exe"}},
    {"FolderNamedLikeTheProgramPassedOver",
     {{Place::program, "vosta.exe", Kind::folder}, {Place::path2, "vosta.exe", Kind::executable}},
     "vosta.exe",
     Found{start, Place::path2, "vosta.exe"}},
    {"DanglingLinkToTheProgramPassedOver",
     {{Place::program, "vosta.exe", Kind::danglingLink},
      {Place::path1, "vosta.exe", Kind::danglingLink}},
     "vosta.exe",
     nothing},
    {"LinkToAnExecutableStartedByTheLinksPath",
     {{Place::path1, "vosta.exe", Kind::linkToExecutable}},
     "vosta.exe",
     Found{start, Place::path1, "vosta.exe"}},
    {"LinkToAPlainProgramLeftAlone",
     {{Place::program, "vosta.exe", Kind::linkToPlain}},
     "vosta.exe",
     nothing},
    {"ProgramExtensionInAnyCase",
     {{Place::path1, "vosta.exe", Kind::executable}},
     "VOSTA.EXE",
     Found{start, Place::path1, "vosta.exe"}},
    // The help file.
    {"HelpFileInTheDataFolderOpened",
     {{Place::data, "Tamrel.hlp", Kind::plain}},
     "tamrel.hlp",
     Found{open, Place::data, "Tamrel.hlp"}},
    {"HelpFileBesideTheProgramBeforeTheDataFolder",
     {{Place::program, "tamrel.hlp", Kind::plain}, {Place::data, "Tamrel.hlp", Kind::plain}},
     "tamrel.hlp",
     Found{open, Place::program, "tamrel.hlp"}},
    {"HelpFileInTheCurrentFolderFirst",
     {{Place::current, "TAMREL.HLP", Kind::plain}, {Place::program, "tamrel.hlp", Kind::plain}},
     "tamrel.hlp",
     Found{open, Place::current, "TAMREL.HLP"}},
    {"ExecutableHelpFileOpenedNotStarted",
     {{Place::data, "tamrel.hlp", Kind::executable}},
     "tamrel.hlp",
     Found{open, Place::data, "tamrel.hlp"}},
    {"HelpFileOnPathLeftAlone",
     {{Place::path1, "tamrel.hlp", Kind::executable}, {Place::path2, "TAMREL.HLP", Kind::plain}},
     "tamrel.hlp",
     nothing},
    {"HelpFileInAPathEntryOutsideTheCurrentFolderLeftAlone",
     {{Place::relative, "tamrel.hlp", Kind::executable}},
     "tamrel.hlp",
     nothing},
    {"FolderNamedLikeTheHelpFilePassedOver",
     {{Place::current, "tamrel.hlp", Kind::folder}, {Place::data, "tamrel.hlp", Kind::plain}},
     "tamrel.hlp",
     Found{open, Place::data, "tamrel.hlp"}},
    {"DanglingLinkToTheHelpFilePassedOver",
     {{Place::current, "tamrel.hlp", Kind::danglingLink},
      {Place::program, "Tamrel.hlp", Kind::plain}},
     "tamrel.hlp",
     Found{open, Place::program, "Tamrel.hlp"}},
    {"LinkToTheHelpFileOpenedByTheLinksPath",
     {{Place::data, "tamrel.hlp", Kind::linkToPlain}},
     "tamrel.hlp",
     Found{open, Place::data, "tamrel.hlp"}},
    {"LinkToAnExecutableHelpFileOpenedNotStarted",
     {{Place::program, "tamrel.hlp", Kind::linkToExecutable}},
     "tamrel.hlp",
     Found{open, Place::program, "tamrel.hlp"}},
    {"ExactSpellingFirstUpper",
     {{Place::data, "TAMREL.HLP", Kind::plain}, {Place::data, "tamrel.hlp", Kind::plain}},
     "TAMREL.HLP",
     Found{open, Place::data, "TAMREL.HLP"}},
    {"ExactSpellingFirstLower",
     {{Place::data, "TAMREL.HLP", Kind::plain}, {Place::data, "tamrel.hlp", Kind::plain}},
     "tamrel.hlp",
     Found{open, Place::data, "tamrel.hlp"}},
    {"OtherSpellingsInTheOrderOfTheirNames",
     {{Place::data, "tamrel.HLP", Kind::plain}, {Place::data, "TAMREL.hlp", Kind::plain}},
     "Tamrel.hlp",
     Found{open, Place::data, "TAMREL.hlp"}},
    // Names that are not bare, or nowhere.
    {"MissingName", {{Place::data, "Tamrel.hlp", Kind::plain}}, "missing", nothing},
    {"EmptyName", {}, "", nothing},
    {"DotNames", {}, ".", nothing},
    {"DotDot", {}, "..", nothing},
    {"NameWithAFolder",
     {{Place::relative, "tamrel.hlp", Kind::plain}},
     "relative/tamrel.hlp",
     nothing},
    {"NameLeadingOutOfTheFolder",
     {{Place::current, "tamrel.hlp", Kind::plain}},
     "../current/tamrel.hlp",
     nothing},
    {"NameWithABackslash",
     {{Place::relative, "tamrel.hlp", Kind::plain}},
     "relative\\tamrel.hlp",
     nothing},
};

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Places, BareNameLookup, testing::ValuesIn(lookups),
                         [](const auto& info) { return std::string(info.param.name); });

// A file name and whether it counts as a program's.
struct ProgramNameCase {
    const char* name;
    bool program;
};

class ProgramName : public testing::TestWithParam<ProgramNameCase> {};

TEST_P(ProgramName, EndsInExeInAnyCase) {
    EXPECT_EQ(isProgramName(GetParam().name), GetParam().program) << GetParam().name;
}

// Only the last extension counts, so "vosta.exe.txt" is no program, and something must stand
// before it, so ".exe" alone is none either.
INSTANTIATE_TEST_SUITE_P(
    Names, ProgramName,
    testing::Values(ProgramNameCase{"vosta.exe", true}, ProgramNameCase{"VOSTA.EXE", true},
                    ProgramNameCase{"a.Exe", true}, ProgramNameCase{"tamrel.hlp", false},
                    ProgramNameCase{"exe", false}, ProgramNameCase{".exe", false},
                    ProgramNameCase{"vosta.exe.txt", false}, ProgramNameCase{"vostaexe", false}));

// A PATH value, the character that separates its entries, and the entries expected.
struct PathCase {
    const char* variable;
    char separator;
    std::vector<std::string> entries;
};

class PathEntries : public testing::TestWithParam<PathCase> {};

// Splitting drops nothing: deciding which entries may be searched is left to the lookup.
TEST_P(PathEntries, AreTheEntriesInOrderEmptyOnesKept) {
    EXPECT_EQ(pathEntries(GetParam().variable, GetParam().separator), GetParam().entries);
}

// A separator always has an entry on both sides, so ":" gives two empty ones, yet an empty
// variable gives none rather than one. With ';' as the separator the colon in "C:\bin" stays part
// of the entry.
INSTANTIATE_TEST_SUITE_P(
    Variables, PathEntries,
    testing::Values(PathCase{"", ':', {}}, PathCase{"/usr/bin", ':', {"/usr/bin"}},
                    PathCase{"/usr/local/bin::bin:./tools:/usr/bin:.:",
                             ':',
                             {"/usr/local/bin", "", "bin", "./tools", "/usr/bin", ".", ""}},
                    PathCase{":", ':', {"", ""}},
                    PathCase{"C:\\bin;;C:\\Tools", ';', {"C:\\bin", "", "C:\\Tools"}}));

// Sets PATH for the lifetime of the object.
class PathVariable {
public:
    // getenv returns null for an unset variable, from which a std::string must not be built. The
    // value is copied because the pointer may not stay valid once setenv has run.
    explicit PathVariable(const char* value)
        : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        // The last argument, 1, makes setenv replace a value that is already there.
        setenv("PATH", value, 1);
    }
    ~PathVariable() { setenv("PATH", saved_.c_str(), 1); }
    // Not copyable, since a second object would put PATH back at the end of its own life as well.
    PathVariable(const PathVariable&) = delete;
    PathVariable& operator=(const PathVariable&) = delete;

private:
    std::string saved_;
};

TEST(SearchFolders, OfTheProcessAreItsFoldersAndPathsEntriesAsGiven) {
    // The empty entry and the relative "bin" are expected back unchanged and in their places.
    const PathVariable path("/usr/local/bin::bin:/usr/bin");
    const SearchFolders folders = searchFoldersOfProcess("/usr/share/tamrel");
    EXPECT_EQ(folders.current, fs::current_path().string());
    EXPECT_EQ(folders.program, QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(folders.data, "/usr/share/tamrel");
    EXPECT_EQ(folders.path, (std::vector<std::string>{"/usr/local/bin", "", "bin", "/usr/bin"}));
}

TEST(SearchFolders, OfAProcessWithAnEmptyPathHaveNoPathEntries) {
    // An empty PATH must give an empty list; a single empty entry would stand for the current
    // folder.
    const PathVariable path("");
    EXPECT_EQ(searchFoldersOfProcess("/data").path, std::vector<std::string>{});
}

} // namespace
