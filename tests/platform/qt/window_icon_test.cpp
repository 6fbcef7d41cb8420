/*
 * Checks that a window gets its icon after its first paint and not before, and stays without one
 * when the file is missing or not named. An event filter on the same window sets a flag once the
 * icon's turn has passed, which tells the test when to look.
 */
#include "platform/qt/window_icon.h"

#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

// Notes when a call queued from the window's first paint has run. Installed before the icon's
// own watcher, it sees that paint after it, so its call comes after the icon's.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget& window)
        : window_(window) {
        window_.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            // Stops watching at once, so later paints queue no further calls.
            window_.removeEventFilter(this);
            // A zero timer runs when control is back in the event loop, after the current paint
            // event has been handled.
            QTimer::singleShot(0, this, [this] { ran = true; });
        }
        // Lets the event through, so the window still paints itself.
        return false;
    }

    bool ran = false;

private:
    QWidget& window_;
};

struct IconCase {
    const char* name;
    std::string file;
    bool iconed;
};

class WindowIcon : public testing::TestWithParam<IconCase> {};

TEST_P(WindowIcon, IsSetOnlyAfterTheWindowIsFirstPainted) {
    QMainWindow window;
    // Must precede setIconOnceShown(): Qt calls the filter installed last first, and this one has
    // to be called after the icon's.
    AfterFirstPaint firstFrame(window);
    setIconOnceShown(window, GetParam().file);
    // Gives a call that was queued too early the chance to run and be noticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.windowIcon().isNull()) << "set before the window was shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&firstFrame] { return firstFrame.ran; }))
        << "the window was not painted within 5 s";
    EXPECT_EQ(!window.windowIcon().isNull(), GetParam().iconed);
    if (GetParam().iconed) {
        // A non-null icon could still lack a usable image; finding the 48 by 48 size shows that
        // the file's picture was loaded.
        EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(48, 48)));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WindowIcon,
                         testing::Values(IconCase{"ProgramIcon", TAMREL_TEST_ICON, true},
                                         IconCase{"MissingFile", "/nonexistent/tamrel.png", false},
                                         IconCase{"NoFile", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
