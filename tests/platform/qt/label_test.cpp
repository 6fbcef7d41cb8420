#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/qt/qt_access.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

struct LookCase {
    const char* name;
    TFont font;
    const char* text;
};

class SelectableLabel : public testing::TestWithParam<LookCase> {};

// The two result texts of the window, as they are laid out there.
TEST_P(SelectableLabel, LooksLikeAPlainLabelAndTakesNoFocus) {
    TForm parent;
    TLabel& plain = *new TLabel(parent.ClientArea());
    TLabel& selectable = *new TLabel(parent.ClientArea());
    // Everything that affects the drawing is set alike, so a difference between the images can
    // come only from the selectable setting.
    for (TLabel* label : {&plain, &selectable}) {
        label->SetSize(209, 153);
        label->SetWordWrap(true);
        label->SetFont(GetParam().font);
        label->SetCaption(GetParam().text);
    }
    selectable.SetSelectableByMouse(true);
    // The mouse comes over it, which readies it for selecting.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&qtLabel(selectable), &enter);
    // Without this check, a label that never became selectable would pass the comparison as a
    // second plain label.
    ASSERT_TRUE(qtLabel(selectable).textInteractionFlags() & Qt::TextSelectableByMouse);

    // grab() renders a widget into a pixmap without its window being shown.
    EXPECT_EQ(qtLabel(selectable).grab().toImage(), qtLabel(plain).grab().toImage());
    // QLabel adjusts its focus policy when its interaction flags change, so this has to be read
    // after the enter event.
    EXPECT_EQ(qtLabel(selectable).focusPolicy(), Qt::NoFocus);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SelectableLabel,
    testing::Values(LookCase{"IndexLine", TFont{"MS Sans Serif", 13, true, false, clNavy},
                             "Индекс Каль-Калифа равен 10,0 АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!"},
                    LookCase{"SumWarning", TFont{"MS Sans Serif", 11, true, true, clNavy},
                             "сумма процентов не может быть равна 98 ! проверьте правильность "
                             "введенных данных!"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
