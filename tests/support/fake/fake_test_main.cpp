// Tests on the fake backend: no toolkit, no display. They run in the comma locale the program
// is made for, unless TAMREL_TEST_LOCALE names a point locale (en_US...).
#include "platform/controls/application.h"
#include "platform/fake/fake_backend.h"
#include "recording_desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* locale = std::getenv("TAMREL_TEST_LOCALE");
    if (locale && std::string_view(locale).starts_with("en_"))
        fakeBackend().decimalSeparator = ".";
    useBackend(fakeBackend());
    TApplication application(argv[0]);
    Application->Initialize();
    Application->HelpFile = "/nonexistent/help/Tamrel.hlp";
    RecordingDesktop::realBoxRunner() = [](const std::string&, const std::string&, MessageIcon) {
        fakeBackend().runBox();
    };
    return RUN_ALL_TESTS();
}
