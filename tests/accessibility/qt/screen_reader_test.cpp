// What a screen reader finds in the window: names, roles, the announcements of the two
// result texts, and the actions it presses.
#include "accessible_event_log.h"
#include "window_fixture.h"
#include "window_lines.h"

#include "leukogram/field_table.h"
#include "leukogram/window_texts.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_conversions.h"

#include <QAccessible>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// EXPECT_NE records the failure but does not stop the test, so a null still reaches the caller,
// which has to check it before use.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(interface, nullptr) << "nothing accessible for " << object;
    return interface;
}

QAccessibleInterface* accessible(const TControl* control) {
    return accessible(&qtWidget(*control));
}

QString accessibleName(QObject* object) {
    QAccessibleInterface* interface = accessible(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// The entry of `container`'s accessible children that stands for `object` (a menu's
// action has no widget of its own).
QAccessibleInterface* accessibleChild(QObject* container, QObject* object) {
    QAccessibleInterface* parent = accessible(container);
    // Without a parent the loop does not run, and the search ends in the same failure and null as
    // when no child matches.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->object() == object)
            return parent->child(i);
    ADD_FAILURE() << "no accessible child stands for " << object;
    return nullptr;
}

// Looks depth first: the interface's own name, value and description, then each child in turn. The
// whole text must match, not a part of it, but it may sit on a descendant instead of the interface
// asked about.
bool readsText(QAccessibleInterface* interface, const QString& text) {
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        if (interface->text(kind) == text)
            return true;
    for (int i = 0; i < interface->childCount(); ++i)
        if (readsText(interface->child(i), text))
            return true;
    return false;
}

QString desktopEntryName() {
    QFile entry(TAMREL_DESKTOP_ENTRY);
    EXPECT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << TAMREL_DESKTOP_ENTRY;
    // Takes the first line that starts with "Name=". A translated entry such as "Name[ru]=" does
    // not match, because the equals sign must follow at once; mid(5) then drops those five
    // characters. Without such a line the name is empty.
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1String("Name=")))
            return line.mid(5);
    }
    return {};
}

bool contains(const std::vector<QString>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), toQString(name)) != names.end();
}

// Both tests that calculate fill the form with these values first.
const std::array<std::string, 8> workedExample{"65", "4", "1", "0", "0", "6", "22", "2"};

} // namespace

// As a member of the derived class the log is made after WindowTest's constructor has run and
// destroyed before WindowTest's destructor. Accessibility is therefore already on during SetUp,
// and what is sent there is logged too.
class ScreenReader : public WindowTest {
protected:
    AccessibleEventLog events;
};

TEST_F(ScreenReader, AnnouncesTheWindowByTheNameOfItsDesktopEntry) {
    // The expected name is read from the desktop entry itself, so changing the name in only one of
    // the two places fails here.
    EXPECT_EQ(accessibleName(&qtWindow(*form)), desktopEntryName());
}

TEST_F(ScreenReader, PresentsTheFormAsAWindowHoldingItsMenuBar) {
    QAccessibleInterface* window = accessible(&qtWindow(*form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    // The bar has to be a direct child of the window's interface; accessibleChild does not search
    // deeper.
    EXPECT_NE(accessibleChild(&qtWindow(*form), qtWindow(*form).menuBar()), nullptr);
}

TEST_F(ScreenReader, NamesEveryFieldByTheCaptionAboveIt) {
    // Pairs the widgets with the table by index, so fields() must list them in the order of
    // leukogram::fields. The trace counts from 1.
    for (std::size_t i = 0; i < fields().size(); ++i) {
        SCOPED_TRACE(i + 1);
        QAccessibleInterface* field = accessible(fields()[i]);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(field->text(QAccessible::Name).toStdString(), leukogram::fields[i].caption);
    }
}

TEST_F(ScreenReader, ReadsBothResultTextsAsLabels) {
    // Nothing has been entered yet, so the second label still shows the hint of the first field.
    const std::pair<TLabel*, std::string> labels[] = {
        {form->Label1, std::string(leukogram::instructionText)},
        {form->Label2, std::string(firstFieldHint)}};
    for (const auto& [label, text] : labels) {
        SCOPED_TRACE(text);
        QAccessibleInterface* interface = accessible(label);
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), QAccessible::StaticText);
        EXPECT_EQ(interface->text(QAccessible::Name).toStdString(), text);
    }
}

// One way to change a result text. The label is a pointer to a member, resolved against the form
// when the case runs.
struct Announcement {
    const char* what;
    std::function<void()> act;
    TLabel* TForm1::*label;
};

TEST_F(ScreenReader, HearsTheNewTextWheneverAResultTextChanges) {
    // The cases share one form and run in this order, so the second starts from the state the
    // first left behind.
    const Announcement cases[] = {
        {"Enter in field 1 shows the hint of field 2",
         [this] {
             type("65");
             press(Qt::Key_Return);
         },
         &TForm1::Label2},
        {"Calculate shows the index",
         [this] {
             fill(workedExample);
             click(form->Button1);
         },
         &TForm1::Label1},
    };
    for (const Announcement& announcement : cases) {
        SCOPED_TRACE(announcement.what);
        TLabel* label = form.get()->*announcement.label;
        const std::string before = label->Caption();
        announcement.act();
        // An unchanged caption would make the next check meaningless, as there would be nothing
        // new to announce.
        ASSERT_NE(label->Caption(), before);
        // The log holds the name as it read when the event came, so an event sent before the new
        // text was in place does not count. Other announcements by the same label are allowed.
        EXPECT_TRUE(contains(events.namesAnnounced(&qtWidget(*label), QAccessible::NameChanged),
                             label->Caption()));
    }
}

// Orca reads no label without the focus: the control the focus lands on describes what the
// result texts said since they were last told, once the handlers it ran have returned.
TEST_F(ScreenReader, TheControlTheFocusLandsOnDescribesTheNewResultTexts) {
    const auto description = [](const TControl* control) {
        return accessible(control)->text(QAccessible::Description);
    };
    type("65");
    press(Qt::Key_Return);
    QTRY_COMPARE(description(form->LabeledEdit2), toQString(form->Label2->Caption()));

    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    click(form->Button1);
    ASSERT_TRUE(form->Button2->Visible());
    ASSERT_NE(form->Label2->Caption(), "") << "no sum warning";
    QTRY_COMPARE(description(form->Button2),
                 toQString(form->Label1->Caption() + " " + form->Label2->Caption()));

    // Told once: a field entered now tells its hint, not the index again.
    click(form->LabeledEdit8);
    QTRY_COMPARE(description(form->LabeledEdit8), toQString(form->Label2->Caption()));
}

TEST_F(ScreenReader, NamesTheButtonsAndPressesCalculateWithItsPressAction) {
    const std::pair<TButton*, const char*> buttons[] = {{form->Button1, "расчет"},
                                                        {form->Button2, "очистить"}};
    for (const auto& [button, caption] : buttons) {
        SCOPED_TRACE(caption);
        QAccessibleInterface* interface = accessible(button);
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), QAccessible::Button);
        EXPECT_EQ(interface->text(QAccessible::Name).toStdString(), caption);
    }

    fill(workedExample);
    // Pressed through the accessible action, as a reader does it, not with a mouse click.
    accessible(form->Button1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Runs the event loop until the button shows or the time is up, since the press may take
    // effect only after doAction has returned.
    QTRY_VERIFY(form->Button2->Visible());
    EXPECT_NE(form->Label1->Caption(), leukogram::instructionText);
}

// The expected name and keys of one menu item, as a reader is given them.
struct MenuEntry {
    TMenuItem* TForm1::*item;
    const char* name;
    const char* shortcut;
};

TEST_F(ScreenReader, NamesEveryMenuItemWithItsKeysAndChoosesOneByItsAction) {
    // The bar item's name drops the accelerator mark and keeps the designed trailing spaces.
    const MenuEntry entries[] = {{&TForm1::N1, "Меню    ", "Alt+М"},
                                 {&TForm1::N2, "База данных", "Ctrl+B"},
                                 {&TForm1::N3, "Справка", "F1"},
                                 {&TForm1::N4, "Выход", "Alt+F4"}};
    for (const MenuEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        TMenuItem* item = form.get()->*entry.item;
        // N1 sits on the menu bar itself, the other items in N1's drop-down, so each is looked for
        // among the children of its own container.
        QObject* container = item == form->N1 ? static_cast<QObject*>(qtWindow(*form).menuBar())
                                              : qtDropDown(*form->N1);
        QAccessibleInterface* interface = accessibleChild(container, &qtAction(*item));
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), QAccessible::MenuItem);
        EXPECT_EQ(interface->text(QAccessible::Name).toStdString(), entry.name);
        EXPECT_EQ(interface->text(QAccessible::Accelerator).toStdString(), entry.shortcut);
    }

    // Choosing the item through its action must run its command: the recorded desktop then lists
    // exactly one opened program.
    accessibleChild(qtDropDown(*form->N1), &qtAction(*form->N2))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(desktop->opened, std::vector<std::string>{"vosta.exe"});
}

TEST_F(ScreenReader, ReadsTheTextOfAMessageBox) {
    QString shown = toQString(leukogram::inputErrorMessage);
    // The message breaks its lines with '\r', while the box is expected to present them with '\n'.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bool read = false;
    runMessageBox("Tamrel", std::string(leukogram::inputErrorMessage), MessageIcon::None,
                  [&](QMessageBox& box) {
                      // The text is looked for while the box is open, and the result is carried
                      // out in `read`. The box is accepted even when the text is not found, so
                      // that a failure does not leave it waiting.
                      QAccessibleInterface* interface = accessible(&box);
                      read = interface && readsText(interface, shown);
                      box.accept();
                  });
    EXPECT_TRUE(read);
}
