/*
 * Checks what a user can do with the window's texts by mouse: the entries of the context menus,
 * copying a result and selecting it by dragging. The menu tests go through withContextMenu, which
 * opens a menu, hands it to a callback and closes it again, while actionTexts and actionNamed read
 * it inside that callback. Tests that compare Qt's own Russian entries use RussianWindowTest and
 * are skipped in other locales; the dragging test needs no menu and runs in any locale.
 */
#include "window_fixture.h"

#include <QContextMenuEvent>
#include <QLocale>

#include <functional>

namespace {

// Opens `widget`'s context menu as a right click does, runs `inMenu` on it while it is
// open, then closes it. (The offscreen platform keeps no active popup: the menu is found as
// the visible top-level menu.)
void withContextMenu(const TControl* control, const std::function<void(QMenu&)>& inMenu) {
    QWidget* widget = &qtWidget(*control);
    const QPoint inside(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
    // sendEvent delivers the event before it returns, so the search below can follow at once; a
    // posted event would still be waiting in the queue.
    QApplication::sendEvent(widget, &event);
    QMenu* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<QMenu*>(top))
            menu = static_cast<QMenu*>(top);
    }
    // A fatal assertion leaves this helper but not the calling test: `inMenu` is not run then, and
    // the test goes on with its next statement.
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    inMenu(*menu);
    menu->close();
}

// Separators are left out, so the list can be compared with the entries a user reads.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// Compares the whole text, including the & that marks the access key, and returns nullptr when no
// entry matches.
QAction* actionNamed(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Drags the mouse across `label` from its top left corner, as a user selects text.
void dragAcross(const TLabel* control) {
    QLabel* label = &qtLabel(*control);
    // Both points have the same height, so the selection stays within the first line of a wrapped
    // text. For a label 209 wide the drag runs from x = 2 to x = 207.
    const QPoint from(2, 4);
    const QPoint to(label->width() - 2, 4);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
    // A move is caused by no button, but the left one is given as held down; that makes it a drag
    // and not a hover.
    QMouseEvent move(QEvent::MouseMove, to, label->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, to);
}

class RussianWindowTest : public WindowTest {
protected:
    void SetUp() override {
        // The skip returns before the window is made, so `form` stays empty and the test body does
        // not run. TearDown still runs, and resetting an empty pointer does nothing.
        if (QLocale::system().language() != QLocale::Russian)
            GTEST_SKIP() << "Qt's Russian texts show only in a Russian locale";
        WindowTest::SetUp();
    }
};

TEST_F(RussianWindowTest, TheFieldsContextMenuIsRussianAndNamesNoShortcutTheFieldsDiscard) {
    withContextMenu(form->LabeledEdit1, [](QMenu& menu) {
        const QStringList texts = actionTexts(menu);
        for (const char* expected :
             {"&Отменить действие", "&Вырезать", "&Копировать", "В&ставить", "Выделить всё"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(expected)))
                << expected << " in " << texts.join(" | ").toStdString();
        // Qt separates the shortcut shown in a menu entry from its caption by a tab, so a tab
        // would mean a shortcut is displayed.
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(QLatin1Char('\t'))) << text.toStdString();
    });
}

TEST_F(RussianWindowTest, TheResultTextsOfferOnlyCopyAndSelectAll) {
    for (TLabel* label : {form->Label1, form->Label2}) {
        withContextMenu(label, [](QMenu& menu) {
            // Comparing whole lists also fails on an extra entry or another order.
            EXPECT_EQ(actionTexts(menu), (QStringList{QString::fromUtf8("&Копировать"),
                                                      QString::fromUtf8("Выделить всё")}));
        });
    }
}

TEST_F(RussianWindowTest, TheIndexLineIsCopiedWithSelectAllAndCopy) {
    // The shares add up to 65 + 4 + 1 + 0 + 0 + 6 + 22 + 3 = 101, so both labels have something to
    // copy: the index and the sum warning.
    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    const QString indexLine = qtLabel(*form->Label1).text();
    ASSERT_TRUE(indexLine.startsWith(QString::fromUtf8("Индекс Каль-Калифа равен")));
    // Emptied first, so that text left from earlier cannot make the comparison pass.
    QApplication::clipboard()->clear();

    // Select all and Copy use two separate menus, so the selection has to outlast the closing of
    // the first one.
    withContextMenu(form->Label1, [](QMenu& menu) {
        actionNamed(menu, QString::fromUtf8("Выделить всё"))->trigger();
    });
    withContextMenu(form->Label1, [](QMenu& menu) {
        QAction* copy = actionNamed(menu, QString::fromUtf8("&Копировать"));
        EXPECT_TRUE(copy->isEnabled());
        copy->trigger();
    });
    EXPECT_EQ(QApplication::clipboard()->text(), indexLine);
    // The sum warning of a leukogram of 101 % is copied the same way.
    withContextMenu(form->Label2, [](QMenu& menu) {
        actionNamed(menu, QString::fromUtf8("Выделить всё"))->trigger();
    });
    withContextMenu(form->Label2, [](QMenu& menu) {
        actionNamed(menu, QString::fromUtf8("&Копировать"))->trigger();
    });
    // Until this copy the clipboard held the index line, so equality shows that Label2's text
    // replaced it.
    EXPECT_EQ(QApplication::clipboard()->text(), qtLabel(*form->Label2).text());
    EXPECT_TRUE(qtLabel(*form->Label2).text().contains(QLatin1String("101")));
}

TEST_F(WindowTest, DraggingTheMouseOverAResultTextSelectsItWithoutMovingTheFocus) {
    // Fields 1 and 2 are readable, so field 3 can take the focus without an error box.
    fill({"65", "4", "", "", "", "", "", ""});
    form->LabeledEdit3->SetFocus();
    const std::string hint = form->Label2->Caption();
    for (TLabel* label : {form->Label1, form->Label2}) {
        dragAcross(label);
        EXPECT_TRUE(qtLabel(*label).hasSelectedText()) << label->Caption();
        // The drag may cover just part of a text that wraps, so the selection is compared with its
        // beginning.
        EXPECT_TRUE(qtLabel(*label).text().startsWith(qtLabel(*label).selectedText()));
        expectFocusOn(form->LabeledEdit3);
    }
    // No OnEnter ran again: the hint of field 3 is still there.
    EXPECT_EQ(form->Label2->Caption(), hint);
}

} // namespace
