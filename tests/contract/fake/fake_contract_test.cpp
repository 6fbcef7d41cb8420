// The layer's rules that only the fake backend lets a test set up: the screens, the folders
// and files of the machine, the regional settings, the event loop.
#include "contract_form.h"
#include "platform/fake/fake_backend.h"

#include "platform/controls/application.h"
#include "platform/controls/label.h"
#include "platform/desktop/shell.h"
#include "platform/rules/decimal_separator.h"

#include <string>
#include <vector>

void PrintTo(const ScreenPoint& point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}

namespace {

using Strings = std::vector<std::string>;

// The fake frame is the client area, 4 px of border on each side, a 24 px title bar and a
// 20 px menu bar: 248 x 228 for the contract form.
struct PlacementCase {
    const char* name;
    std::vector<ScreenArea> screens;
    ScreenPoint place;
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, TheFrameFitsTheScreenItOpensOn) {
    const std::vector<ScreenArea> saved = fakeBackend().screenAreas;
    fakeBackend().screenAreas = GetParam().screens;
    RecordingDesktopScope desktop;
    ContractForm form;
    form.SetPosition(300, 200);
    form.Show();
    fakeBackend().screenAreas = saved;
    EXPECT_EQ(fakeWindow(form).frameAt, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    testing::Values(PlacementCase{"Roomy", {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}}, {300, 200}},
                    PlacementCase{"Small", {{{0, 0, 500, 400}, {0, 0, 500, 380}}}, {252, 152}},
                    PlacementCase{
                        "PanelAtTheTop", {{{0, 0, 800, 600}, {0, 250, 800, 350}}}, {300, 250}},
                    PlacementCase{"TheOtherScreenHoldsMostOfIt",
                                  {{{0, 0, 400, 300}, {0, 0, 400, 300}},
                                   {{400, 0, 1024, 768}, {400, 0, 1024, 768}}},
                                  {400, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SeparatorCase {
    const char* name;
    const char* regional;
    char separator;
};

class RegionalSeparator : public testing::TestWithParam<SeparatorCase> {};

TEST_P(RegionalSeparator, IsOneAsciiCharacterElseTheComma) {
    const std::string saved = fakeBackend().decimalSeparator;
    fakeBackend().decimalSeparator = GetParam().regional;
    const char separator = DecimalSeparator();
    fakeBackend().decimalSeparator = saved;
    EXPECT_EQ(separator, GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Settings, RegionalSeparator,
                         testing::Values(SeparatorCase{"Comma", ",", ','},
                                         SeparatorCase{"Point", ".", '.'},
                                         SeparatorCase{"Empty", "", ','},
                                         SeparatorCase{"Space", " ", ','},
                                         SeparatorCase{"ArabicComma", "\u066b", ','},
                                         SeparatorCase{"TwoCharacters", ",,", ','}),
                         [](const auto& info) { return std::string(info.param.name); });

// The machine: the program in /opt/tamrel, the help file's folder /nonexistent/help, the user
// in /home/user, PATH "/usr/bin::bin".
class Lookup : public testing::Test {
protected:
    void SetUp() override { saved_ = fakeBackend().fileSystem; }
    void TearDown() override { fakeBackend().fileSystem = saved_; }
    void put(const std::string& path, bool executable = false) {
        fakeBackend().fileSystem.files[path] = executable;
    }

private:
    FakeFiles saved_;
};

TEST_F(Lookup, FindsTheHelpFileInItsFolderWhateverItsCase) {
    EXPECT_FALSE(ShellFinds("tamrel.hlp"));
    put("/nonexistent/help/TAMREL.HLP");
    EXPECT_TRUE(ShellFinds("tamrel.hlp"));
}

TEST_F(Lookup, StartsAProgramFromPathButNeverFromTheCurrentFolder) {
    put("/home/user/vosta.exe", true);
    put("/opt/tamrel/vosta.exe", false);
    EXPECT_FALSE(ShellFinds("vosta.exe"));
    put("/usr/bin/Vosta.exe", true);
    EXPECT_TRUE(ShellFinds("vosta.exe"));
}

TEST_F(Lookup, OpensADocumentFromTheCurrentFolderFirst) {
    put("/home/user/notes.txt");
    EXPECT_TRUE(ShellFinds("notes.txt"));
    EXPECT_FALSE(ShellFinds("../notes.txt"));
}

// A result text's context menu says what the layer gives every backend; another label has
// none.
TEST_F(Contract, AResultTextsMenuIsInTheLayersWords) {
    auto* result = new TLabel(form->ClientArea());
    auto* plain = new TLabel(form->ClientArea());
    result->SetSelectableByMouse(true);
    EXPECT_EQ(fakeLabel(*result).copyMenu, (Strings{"&Копировать", "Выделить всё"}));
    EXPECT_EQ(fakeLabel(*plain).copyMenu, Strings{});
}

// The event loop runs what arrives until the main form closes. The application is the test
// main's, and this form its main form from here on.
TEST(EventLoop, RunEndsWhenTheMainFormClosesAndDeliversNothingAfter) {
    RecordingDesktopScope desktop;
    ASSERT_EQ(Application->MainForm(), nullptr);
    ContractForm* form = nullptr;
    Application->CreateForm(form);
    Strings delivered;
    fakeBackend().queuedEvents = {[&] { delivered.push_back("first"); }, [&] { form->Close(); },
                                  [&] { delivered.push_back("after the close"); }};
    Application->Run();
    fakeBackend().queuedEvents.clear();
    EXPECT_EQ(delivered, Strings{"first"});
    EXPECT_EQ(form->events, Strings{"enter first"});
    EXPECT_FALSE(fakeWindow(*form).shown);
}

// Alt with the key a bar item's Cyrillic accelerator sits on in the Russian layout opens its
// drop-down in a Latin layout too, and takes no other key.
struct AcceleratorCase {
    const char* name;
    Key key;
    unsigned modifiers;
    bool opens;
    const char* text;
};

class CyrillicAccelerator : public Contract, public testing::WithParamInterface<AcceleratorCase> {};

TEST_P(CyrillicAccelerator, OpensItsMenuOnTheKeyItSitsOn) {
    TMenuItem* menu = form->menu.bar.Add("&Меню    ");
    driver->type("7");
    driver->press(GetParam().key, GetParam().modifiers);
    FakeMenuItem* open = fakeWindow(*form).openDropDown;
    EXPECT_EQ(open ? &open->item : nullptr,
              GetParam().opens ? static_cast<MenuItemEvents*>(menu) : nullptr);
    EXPECT_EQ(form->first->Text(), GetParam().text);
    EXPECT_EQ(form->events, Strings{});
}

INSTANTIATE_TEST_SUITE_P(Keys, CyrillicAccelerator,
                         testing::Values(AcceleratorCase{"AltV", Key::V, Alt, true, "7"},
                                         AcceleratorCase{"AltShiftV", Key::V, Alt | Shift, true,
                                                         "7"},
                                         AcceleratorCase{"AltM", Key::M, Alt, false, "7"},
                                         AcceleratorCase{"AltB", Key::B, Alt, false, "7"},
                                         AcceleratorCase{"V", Key::V, NoModifier, false, "7v"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
