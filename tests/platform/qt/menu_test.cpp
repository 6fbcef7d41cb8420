#include "test_form.h"

#include "platform/controls/application.h"
#include "platform/qt/message_box.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <functional>

namespace {

class Menu : public FormTest {
protected:
    void SetUp() override {
        // Shows the form and empties its event list first, so the handlers below start with a
        // clean record.
        FormTest::SetUp();
        menu.file->OnClick = [this](TObject*) { form.events.push_back("file"); };
        menu.calculate->OnClick = [this](TObject*) { form.events.push_back("calculate"); };
        menu.help->OnClick = [this](TObject*) { form.events.push_back("help item"); };
        // Records characters that reach the field, so a shortcut that leaks through to it appears
        // as an extra event.
        form.first->OnKeyPress = [this](TObject*, TKeyChar& key) {
            form.events.push_back("key " + std::to_string(key));
        };
    }

    // Constructed after the base class's form, which it needs, and before SetUp() shows that form.
    TestMenu menu{form};
};

TEST_F(Menu, AnItemShortcutRunsItsOnClick) {
    press(Qt::Key_B, Qt::ControlModifier);
    press(Qt::Key_F1);
    settle();
    EXPECT_EQ(form.events, (std::vector<std::string>{"calculate", "help item"}));
    EXPECT_EQ(form.first->Text(), "");
    // F1 is the help item's shortcut here, so it must not count as a request for help as well.
    EXPECT_TRUE(desktop->help.empty());
}

TEST_F(Menu, ABarItemShortcutIsTakenFromTheKeyboardAndDoesNothing) {
    // With no handler on the bar item, an event in the list would point to the key having gone
    // somewhere else, such as the field.
    menu.file->OnClick = nullptr;
    press(Qt::Key_M, Qt::ControlModifier);
    settle();
    EXPECT_EQ(form.events, std::vector<std::string>{}) << "the field saw Ctrl+M";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    expectFocusOn(form.first);
}

TEST_F(Menu, ShortcutsDoNotRunWhileAModalBoxIsOpen) {
    // Tells whether the keys were sent at all. If the box never got the focus, the empty event
    // list would prove nothing.
    bool pressedInBox = false;
    runMessageBox("Title", "text", MessageIcon::None, [&](QMessageBox& box) {
        if (QTest::qWaitFor([&] { return box.isAncestorOf(QApplication::focusWidget()); })) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            pressedInBox = true;
        }
        // Outside the condition, so the box closes and runMessageBox() can return even when the
        // focus never arrived.
        box.accept();
    });
    // As every message of the layer does; the offscreen platform gives the window no
    // activation back by itself.
    form.Reactivate();
    settle();
    EXPECT_TRUE(pressedInBox) << "the box never had the focus";
    EXPECT_EQ(form.events, std::vector<std::string>{});
}

TEST_F(Menu, TheDropDownShowsTheItemShortcuts) {
    const QList<QAction*> actions = qtDropDown(*menu.file)->actions();
    // Fatal on failure, because the lines below index both entries.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0], &qtAction(*menu.calculate));
    EXPECT_EQ(actions[0]->shortcut().toString(QKeySequence::NativeText), "Ctrl+B");
    EXPECT_EQ(actions[1]->shortcut().toString(QKeySequence::NativeText), "F1");
}

TEST_F(Menu, AClosedDropDownLeavesTheActiveControlWithoutOnEnter) {
    form.second->SetFocus();
    settle();
    // Drops the events of moving to the second field, so whatever is left at the end was caused by
    // the drop-down.
    form.events.clear();
    qtDropDown(*menu.file)->popup(qtWindow(form).mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
        << "the drop-down stayed open";
    EXPECT_EQ(form.events, std::vector<std::string>{});
    EXPECT_EQ(form.ActiveControl(), form.second);
    // The window's own focus, which it shows when active: the offscreen platform does not
    // hand the activation back from a closed drop-down, as a display server does.
    EXPECT_EQ(qtWindow(form).focusWidget(), &qtWidget(*form.second));
}

struct DropDownOpening {
    const char* name;
    // One way for a user or the program to open the drop-down; it need not wait for the popup to
    // appear.
    std::function<void(TestForm&, TestMenu&)> open;
};

// Menu already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class DropDown : public Menu, public testing::WithParamInterface<DropDownOpening> {
protected:
    void open() {
        GetParam().open(form, menu);
        // Waits for this particular drop-down, not just any popup, since the next key is sent to
        // whichever popup is active.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return QApplication::activePopupWidget() == qtDropDown(*menu.file);
        })) << "the drop-down did not open";
    }
};

TEST_P(DropDown, F1RequestsHelpInsteadOfRunningTheHelpItem) {
    open();
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop->help.empty(); })) << "no help requested";
    // The wait above ends at the first request; this makes sure that there was exactly one.
    ASSERT_EQ(desktop->help.size(), 1u);
    EXPECT_EQ(desktop->help[0].file, Application->HelpFile);
    EXPECT_EQ(desktop->help[0].context, 0);
    EXPECT_EQ(form.events, std::vector<std::string>{});
    // F1 need not close the drop-down, so the test does it before the form is torn down.
    qtDropDown(*menu.file)->close();
}

INSTANTIATE_TEST_SUITE_P(Ways, DropDown,
                         testing::Values(DropDownOpening{"Popup",
                                                         [](TestForm& form, TestMenu& menu) {
                                                             qtDropDown(*menu.file)
                                                                 ->popup(qtWindow(form).mapToGlobal(
                                                                     QPoint(10, 10)));
                                                         }},
                                         DropDownOpening{"BarMnemonic",
                                                         [](TestForm&, TestMenu&) {
                                                             press(Qt::Key_F, Qt::AltModifier);
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
