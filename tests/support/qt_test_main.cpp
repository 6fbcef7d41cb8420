// Window tests run on the offscreen platform unless another one is set, so they need no
// display, not even to list the tests.
#include "platform/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argv[0]);
    Application->Initialize();
    Application->HelpFile = "/nonexistent/help/Tamrel.hlp";
    return RUN_ALL_TESTS();
}
