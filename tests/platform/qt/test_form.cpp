#include "test_form.h"

#include "settled_form.h"

#include <QApplication>

#include <utility>

namespace {

TLabeledEdit* fieldAt(TControl* parent, int top) {
    auto* field = new TLabeledEdit(parent);
    field->SetBounds(16, top, 120, 21);
    return field;
}

} // namespace

TestForm::TestForm()
    : first(fieldAt(ClientArea(), 24))
    , second(fieldAt(ClientArea(), 64))
    , third(fieldAt(ClientArea(), 104))
    , button(new TButton(ClientArea())) {
    SetClientSize(240, 180);
    button->SetBounds(16, 140, 90, 25);
    button->SetCaption("Go");
    SetTabOrder({first, second, third, button});
    for (TWinControl* control : std::initializer_list<TWinControl*>{first, second, third, button})
        control->OnEnter = [this](TObject* sender) {
            events.push_back(std::string("enter ") + nameOf(dynamic_cast<TWinControl*>(sender)));
        };
}

const char* TestForm::nameOf(const TWinControl* control) const {
    if (control == first)
        return "first";
    if (control == second)
        return "second";
    if (control == third)
        return "third";
    if (control == button)
        return "button";
    return control ? "another control" : "no control";
}

const TWinControl* TestForm::withQtFocus() const {
    for (const TWinControl* control :
         std::initializer_list<const TWinControl*>{first, second, third, button}) {
        if (QApplication::focusWidget() == &qtWidget(*control))
            return control;
    }
    return nullptr;
}

TestMenu::TestMenu(TForm& form)
    : bar(*new TMainMenu(form))
    , file(bar.Add("&File", 16461))
    , calculate(file->Add("Calculate", 16450))
    , help(file->Add("Help", 112)) {}

void FormTest::SetUp() {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&qtWindow(form)));
    settle();
    eventsOfShow = std::exchange(form.events, {});
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    press({key, modifiers});
}

void press(const KeyStroke& stroke) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
    if (stroke.text.isEmpty())
        QTest::keyClick(target, stroke.key, stroke.modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
}

void click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void click(const TControl& control) {
    click(qtWidget(control));
}

void FormTest::settle() {
    waitUntilSettled(form);
}

void FormTest::expectFocusOn(const TWinControl* control) {
    EXPECT_STREQ(form.nameOf(form.ActiveControl()), form.nameOf(control)) << "active control";
    EXPECT_EQ(QApplication::focusWidget(), control ? &qtWidget(*control) : nullptr)
        << "Qt's focus widget";
}
