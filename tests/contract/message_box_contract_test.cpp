// Message boxes are modal: the call returns when the box is answered, and the handler goes on
// from there. A chain of boxes, each shown by the handler the last one's focus change ran,
// ends where the handlers say; what the user does while a box is open reaches no control.
#include "contract_form.h"

#include "platform/rules/dialogs.h"

namespace {

using Strings = std::vector<std::string>;

class MessageBoxChain : public Contract {
protected:
    void SetUp() override {
        Contract::SetUp();
        form->calculate->OnClick = [this](TObject*) {
            ShowMessage("one");
            form->events.push_back("one answered");
            form->second->SetFocus();
        };
        form->second->OnEnter = [this](TObject*) {
            form->events.push_back("enter second");
            ShowMessage("two");
            form->events.push_back("two answered");
            form->third->SetFocus();
        };
    }

    void expectTheChainRan() {
        EXPECT_EQ(messageTexts(), (Strings{"one", "two"}));
        EXPECT_EQ(form->events,
                  (Strings{"one answered", "enter second", "two answered", "enter third"}));
        expectFocusOn(form->third);
    }

    Strings messageTexts() const {
        Strings texts;
        for (const auto& message : desktop->messages)
            texts.push_back(message.text);
        return texts;
    }
};

TEST_F(MessageBoxChain, GoesOnFromEachAnsweredBoxAndEndsOnTheLastControl) {
    driver->press(Key::B, Ctrl);
    driver->settle();
    expectTheChainRan();
    EXPECT_EQ(desktop->messages[0].title, Application->Title());
    EXPECT_EQ(desktop->messages[0].icon, MessageIcon::None);
}

TEST_F(MessageBoxChain, TakesNoInputWhileABoxIsOpen) {
    const auto meddle = [this] {
        driver->type("99");
        driver->press(Key::Return);
        driver->press(Key::Tab);
        driver->press(Key::B, Ctrl);
        driver->choose(*form->help);
    };
    desktop->whileOpen = {meddle, meddle};
    driver->press(Key::B, Ctrl);
    driver->settle();
    expectTheChainRan();
    for (const TLabeledEdit* field : {form->first, form->second, form->third})
        EXPECT_EQ(field->Text(), "") << form->nameOf(field);
}

TEST_F(MessageBoxChain, TakesInputAgainOnceTheLastBoxIsAnswered) {
    driver->press(Key::B, Ctrl);
    driver->type("5");
    EXPECT_EQ(form->third->Text(), "5");
}

} // namespace
