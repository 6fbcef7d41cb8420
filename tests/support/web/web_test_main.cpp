// Window tests in a page of their own: the program's application object, the help file where
// none is, and real modal boxes (when a test asks for them) that are closed as soon as they
// are up. The page's controller (run_tests.py) reads the exit code.
#include "platform/controls/application.h"
#include "platform/web/web_backend.h"
#include "recording_desktop.h"
#include "web_driver.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    useBackend(webBackend());
    TApplication application(argv[0]);
    Application->Initialize();
    Application->HelpFile = "/nonexistent/help/Tamrel.hlp";
    RecordingDesktop::realBoxRunner() = [](const std::string&, const std::string&, MessageIcon) {
        tamrel_driver_flash_box();
    };
    const int failed = RUN_ALL_TESTS();
    tamrel_driver_done(failed);
    return failed;
}
