#include "platform/qt/window_icon.h"

#include <QIcon>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

struct IconCase {
    const char* name;
    std::string file;
    bool iconed;
};

class WindowIcon : public testing::TestWithParam<IconCase> {};

TEST_P(WindowIcon, IsSetOnlyAfterTheWindowIsFirstPainted) {
    QMainWindow window;
    setIconOnceShown(window, GetParam().file);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.windowIcon().isNull()) << "set before the window was shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (GetParam().iconed) {
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.windowIcon().isNull(); }));
        EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(48, 48)));
    } else {
        // The first frame and the queued call after it have long passed by now.
        QTest::qWait(50);
        EXPECT_TRUE(window.windowIcon().isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WindowIcon,
                         testing::Values(IconCase{"ProgramIcon", TAMREL_TEST_ICON, true},
                                         IconCase{"MissingFile", "/nonexistent/tamrel.png", false},
                                         IconCase{"NoFile", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
