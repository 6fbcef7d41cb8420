#pragma once

#include "field_form.h"
#include "platform/controls/application.h"
#include "recording_desktop.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The field form under the test menu: every click of the button is written to `events` as
// "click", of a menu item as its caption.
class ContractForm : public FieldForm {
public:
    ContractForm();

    TestMenu menu;
    TMenuItem* const file;
    TMenuItem* const calculate;
    TMenuItem* const help;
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
