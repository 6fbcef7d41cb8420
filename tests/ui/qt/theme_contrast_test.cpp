// Each text of the window measured from its pixels: under a dark desktop palette every one
// reads at 4.5:1 or more against what it is drawn on; under the light one the design's own
// colours are drawn.
#include "window_fixture.h"

#include "text_contrast.h"

#include <QImage>

#include <string>

namespace {

// The text in `area` of the shot.
TextContrast measure(const QImage& shot, const QRect& area) {
    std::vector<std::uint32_t> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.push_back(shot.pixel(x, y) & 0xFFFFFF);
    return textContrast(pixels);
}

QPalette darkPalette() {
    QPalette dark;
    const QColor face(53, 53, 53), field(42, 42, 42), text(255, 255, 255);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, face);
        dark.setColor(group, QPalette::Button, face);
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return dark;
}

} // namespace

class ThemeContrast : public WindowTest {
protected:
    QImage shot() const { return qtWindow(*form).grab().toImage(); }
    // A control's place in the shot; the window's client area starts below its menu bar.
    QRect areaOf(const TControl* control, int height = -1) const {
        const QWidget& widget = qtWidget(*control);
        QRect area(widget.mapTo(&qtWindow(*form), QPoint(0, 0)), widget.size());
        if (height >= 0)
            area.setHeight(height);
        return area;
    }
    void expectReadable(const char* what, const QRect& area) const {
        SCOPED_TRACE(what);
        const TextContrast found = measure(shot(), area);
        EXPECT_GE(found.contrast, readableContrast) << describe(found);
    }
    // A field's box within its frame.
    QRect inside(const TLabeledEdit* field) const { return areaOf(field).adjusted(3, 3, -3, -3); }
    // Label1's own part: Label2 lies over its foot.
    QRect label1Area() const {
        return areaOf(form->Label1, form->Label2->Top() - form->Label1->Top());
    }
};

class DarkPalette : public ThemeContrast {
protected:
    void SetUp() override {
        QApplication::setPalette(darkPalette());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(QPalette());
    }
};

TEST_F(DarkPalette, EveryTextReadsAtTheMark) {
    expectReadable("instruction", label1Area());
    expectReadable("first field's hint", areaOf(form->Label2));
    for (TLabeledEdit* field : fields())
        expectReadable("a field's caption", areaOf(field->EditLabel));
    expectReadable("расчет", areaOf(form->Button1));

    fill({"65", "4", "1", "0", "0", "6", "22", "3"});
    for (TLabeledEdit* field : fields())
        expectReadable("a field's digits", inside(field));
    click(form->Button1);
    expectReadable("index line", label1Area());
    expectReadable("sum warning", areaOf(form->Label2));
    expectReadable("очистить", areaOf(form->Button2));

    click(form->Button2);
    fill({"40", "30", "8", "4", "2", "2", "12", "2"});
    click(form->Button1);
    ASSERT_TRUE(form->Label1->Caption().ends_with("ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!"));
    expectReadable("severe line", label1Area());
    // Still told apart from the plain index line by its colour.
    const ColorParts severe = measure(shot(), label1Area()).text;
    EXPECT_GT(severe.red, std::max(severe.green, severe.blue));
}

TEST_F(ThemeContrast, TheLightPaletteDrawsTheDesignsOwnColours) {
    const auto expectDrawn = [this](const char* what, const QRect& area, QRgb designed) {
        SCOPED_TRACE(what);
        const QImage image = shot();
        int drawn = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                drawn += (image.pixel(x, y) & 0xFFFFFF) == designed;
        EXPECT_GT(drawn, 10) << std::hex << "no #" << designed << " drawn";
    };
    expectDrawn("navy instruction", label1Area(), 0x000080);
    fill({"40", "30", "8", "4", "2", "2", "12", "2"});
    expectDrawn("blue digits", inside(form->LabeledEdit1), 0x0000FF);
    click(form->Button1);
    expectDrawn("severe red", label1Area(), 0xFF0000);
}
