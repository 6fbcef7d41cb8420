// Context help exists only where a drop-down can be held open from a test: Qt.
#include "window_fixture.h"

TEST_F(WindowTest, F1InTheOpenDropDownAsksForTheHelpFilesFirstContext) {
    QMenu* dropDown = qtDropDown(*form->N1);
    dropDown->popup(qtWindow(*form).mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dropDown));
    QTest::keyClick(dropDown, Qt::Key_F1);

    ASSERT_EQ(desktop->help.size(), 1u);
    EXPECT_EQ(desktop->help[0].file, Application->HelpFile);
    EXPECT_EQ(desktop->help[0].context, 0);
    EXPECT_TRUE(desktop->opened.empty());
    dropDown->close();
}
