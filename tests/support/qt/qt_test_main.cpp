// Window tests run on the offscreen platform unless another one is set, so they need no
// display, not even to list the tests. They run in the comma locale the program is made
// for, whatever the developer's shell has; a run under another locale names it in
// TAMREL_TEST_LOCALE. (Qt takes the separator from LC_ALL even where that locale is not
// generated.)
#include "platform/controls/application.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_backend.h"
#include "recording_desktop.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* locale = std::getenv("TAMREL_TEST_LOCALE");
    setenv("LC_ALL", locale ? locale : "ru_RU.UTF-8", 1);
    testing::InitGoogleTest(&argc, argv);
    useBackend(qtBackend());
    TApplication application(argv[0]);
    Application->Initialize();
    Application->HelpFile = "/nonexistent/help/Tamrel.hlp";
    RecordingDesktop::realBoxRunner() = [](const std::string& title, const std::string& text,
                                           MessageIcon icon) {
        runMessageBox(title, text, icon, [](QMessageBox& box) { box.accept(); });
    };
    return RUN_ALL_TESTS();
}
