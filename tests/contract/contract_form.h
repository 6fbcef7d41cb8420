#pragma once

#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/labeled_edit.h"
#include "platform/main_menu.h"
#include "recording_desktop.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Three fields and a button, in that tab order, under a menu bar: "&File" (Ctrl+M) holding
// "Calculate" (Ctrl+B) and "Help" (F1). Every OnEnter is written to `events` as
// "enter <name>", every click of the button as "click", of a menu item as its caption; tests
// add their own entries from the handlers they install.
class ContractForm : public TForm {
public:
    ContractForm();

    TLabeledEdit* const first;
    TLabeledEdit* const second;
    TLabeledEdit* const third;
    TButton* const button;
    TMenuItem* file = nullptr;
    TMenuItem* calculate = nullptr;
    TMenuItem* help = nullptr;
    std::vector<std::string> events;

    const char* nameOf(const TWinControl* control) const;
};

// The form shown, with the desktop recorded, driven through the backend's driver.
class Contract : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fails unless the layer's active control and the toolkit's focus both are `control`.
    void expectFocusOn(const TWinControl* control) const;

    RecordingDesktopScope desktop;
    std::unique_ptr<ContractForm> form;
    std::unique_ptr<WindowDriver> driver;
    // What showing the form ran, before the test began.
    std::vector<std::string> eventsOfShow;
};
