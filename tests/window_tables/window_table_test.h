#pragma once

#include "form_fields.h"
#include "platform/controls/application.h"
#include "recording_desktop.h"
#include "window_driver.h"
#include "window_lines.h"

#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

// The real window, shown, with the desktop recorded, driven through the backend's driver.
// The same tables run on every backend.
class WindowTable : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void press(Key key, unsigned modifiers = NoModifier) { driver->press(key, modifiers); }
    void type(std::string_view text) { driver->type(text); }
    void click(const TControl* control) { driver->click(*control); }
    void fill(const std::array<std::string, 8>& texts) { fillFields(*form, texts); }
    std::array<TLabeledEdit*, 8> fields() const { return fieldsOf(*form); }
    std::vector<std::string> messageTexts() const { return messageTextsOf(*desktop); }
    Rgb label1Colour() const { return driver->textColour(*form->Label1); }
    // Fails unless the layer's active control and the toolkit's focus both are `control`.
    void expectFocusOn(const TWinControl* control) const;

    RecordingDesktopScope desktop;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<WindowDriver> driver;
};

inline constexpr Rgb navy{0, 0, 128};
inline constexpr Rgb red{255, 0, 0};

// Prints a colour in a failure message.
void PrintTo(const Rgb& colour, std::ostream* out);
