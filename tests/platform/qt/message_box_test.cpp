/*
 * Opens message boxes through runMessageBox() and checks what they show: title, text, format, icon
 * and buttons. A callback that runs while the box is open copies these properties into a plain
 * struct and accepts the box, so the tests compare values after it has closed.
 */
#include "platform/qt/message_box.h"

#include "modal_watchdog.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // Starts out different from the PlainText that the test expects, so a format that was never
    // read fails.
    Qt::TextFormat format = Qt::AutoText;
};

Shown showAndRead(const std::string& text, MessageIcon icon) {
    ModalWatchdog watchdog;
    Shown shown;
    runMessageBox("Tamrel", text, icon, [&shown](QMessageBox& box) {
        shown.title = box.windowTitle();
        shown.text = box.text();
        shown.icon = box.icon();
        shown.format = box.textFormat();
        for (QAbstractButton* button : box.buttons())
            shown.buttons << button->text();
        // Ends the modal box; until then runMessageBox() does not return.
        box.accept();
    });
    return shown;
}

struct LineBreakCase {
    const char* name;
    const char* text;
    const char* shown;
};

class MessageBoxText : public testing::TestWithParam<LineBreakCase> {};

TEST_P(MessageBoxText, ShowsCarriageReturnsAsLineBreaks) {
    EXPECT_EQ(showAndRead(GetParam().text, MessageIcon::None).text.toStdString(), GetParam().shown);
}

// Each carriage return becomes one line feed, with none merged or trimmed: "a\r\rb\r" keeps its
// empty line and its trailing break.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBoxText,
    testing::Values(LineBreakCase{"OneLine", "one line", "one line"},
                    LineBreakCase{"TwoLines", "first\rsecond", "first\nsecond"},
                    LineBreakCase{"EmptyAndTrailingLines", "a\r\rb\r", "a\n\nb\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBox, HasTheTitlePlainTextOneUntranslatedOkAndTheIconAsked) {
    // The text contains markup on purpose: with automatic format detection Qt could render it as
    // bold instead of showing the tags.
    const Shown error = showAndRead("<b>x</b>", MessageIcon::Error);
    EXPECT_EQ(error.title, "Tamrel");
    EXPECT_EQ(error.format, Qt::PlainText);
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.buttons, QStringList{"OK"});
    EXPECT_EQ(showAndRead("x", MessageIcon::None).icon, QMessageBox::NoIcon);
}

} // namespace
