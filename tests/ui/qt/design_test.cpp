/*
 * Compares the shown window with the fixed numbers of its design: sizes, positions, fonts,
 * colours, stacking, menu and bevels. The values are read from the Qt widgets behind the form's
 * controls, so they are what Qt lays out and paints. Field captions come from the table in
 * leukogram/field_table.h, in the same order as fields(). None of the tests types or clicks, so
 * they see the window as SetUp leaves it.
 */
#include "window_fixture.h"

#include "leukogram/field_table.h"

#include <QFontInfo>
#include <QMenuBar>

namespace {

QRect rect(const TControl* control) {
    // geometry() counts from the parent widget, so a field's numbers are relative to Panel1 and
    // not to the window.
    return qtWidget(*control).geometry();
}

} // namespace

TEST_F(WindowTest, TheWindowHasItsCaptionFixedClientSizeAndNoMaximise) {
    EXPECT_EQ(qtWindow(*form).windowTitle().toStdString(),
              "Расчет индекса интоксикации Каль-Калифа");
    EXPECT_EQ(qtWidget(*form->ClientArea()).size(), QSize(447, 263));
    // Equal minimum and maximum sizes are what keep a user from resizing the window.
    EXPECT_EQ(qtWindow(*form).minimumSize(), qtWindow(*form).maximumSize());
    // The menu bar lies above the client area and adds to the window's height; the frame is not
    // part of size().
    EXPECT_EQ(qtWindow(*form).size().height(), 263 + qtWindow(*form).menuBar()->height());
    EXPECT_FALSE(qtWindow(*form).windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(qtWindow(*form).windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(qtWindow(*form).windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(WindowTest, ControlsSitWhereTheDesignPutsThem) {
    EXPECT_EQ(rect(form->Panel1), QRect(0, 0, 447, 185));
    // Panel1 ends at 185 and Panel2 starts at 192, which leaves a gap of 7; 192 + 71 = 263 reaches
    // the bottom of the client area.
    EXPECT_EQ(rect(form->Panel2), QRect(0, 192, 447, 71));
    EXPECT_EQ(rect(form->Label1), QRect(224, 8, 209, 153));
    // Label1 reaches down to 8 + 153 = 161 and Label2 starts at 128, so they overlap by 33 pixels
    // and their stacking order matters.
    EXPECT_EQ(rect(form->Label2), QRect(224, 128, 209, 49));
    EXPECT_EQ(rect(form->Button1), QRect(8, 5, 433, 58));
    // Button2 lies within Button1's rectangle; the two share one place, and the form shows one of
    // them at a time.
    EXPECT_EQ(rect(form->Button2), QRect(8, 6, 432, 57));

    // In the order of fields(): the first four make the left column, the last four the right one.
    const QRect fieldRects[] = {{8, 24, 51, 24},    {8, 64, 50, 24},   {8, 104, 50, 24},
                                {8, 152, 50, 24},   {136, 24, 50, 24}, {136, 64, 50, 24},
                                {136, 104, 50, 24}, {136, 152, 50, 24}};
    const int labelWidths[] = {108, 100, 33, 67, 74, 60, 69, 75};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        const TLabeledEdit* field = fields()[i];
        EXPECT_EQ(rect(field), fieldRects[i]);
        EXPECT_EQ(qtWidget(*field).parentWidget(), &qtWidget(*form->Panel1));
        const QRect label = rect(field->EditLabel);
        // The caption starts 16 above its field and is 13 high, which leaves 3 between them. Field
        // 1 at y = 24 has its caption from 8 to 21.
        EXPECT_EQ(label, QRect(fieldRects[i].left(), fieldRects[i].top() - 16, labelWidths[i], 13));
        EXPECT_EQ(field->EditLabel->Caption(), leukogram::fields[i].caption);
        // The substitute font must fit the designed caption widths.
        EXPECT_LE(qtLabel(*field->EditLabel)
                      .fontMetrics()
                      .horizontalAdvance(qtLabel(*field->EditLabel).text()),
                  labelWidths[i]);
        EXPECT_EQ(field->Text(), "");
    }
}

// The looks expected of one control. `control` serves as the trace text of a failure, and the size
// is in pixels because pixelSize() gives -1 for a font set in points.
struct FontCase {
    const char* control;
    int pixels;
    bool bold;
    bool underline;
    QColor colour;
};

TEST_F(WindowTest, FontsAndColoursFollowTheDesign) {
    // The role is a parameter because Qt paints the text of labels, buttons and edits with
    // different palette colours.
    const auto check = [](const TControl* control, QPalette::ColorRole role, const FontCase& want) {
        SCOPED_TRACE(want.control);
        const QWidget* widget = &qtWidget(*control);
        EXPECT_EQ(widget->font().pixelSize(), want.pixels);
        EXPECT_EQ(widget->font().bold(), want.bold);
        EXPECT_EQ(widget->font().underline(), want.underline);
        EXPECT_EQ(widget->palette().color(role), want.colour);
        // QFontInfo names the font actually found; widget->font() would give the requested family
        // even if it were not installed.
        EXPECT_EQ(QFontInfo(widget->font()).family(), "Liberation Sans");
    };
    // Buttons and field captions are expected in the window's own text colour, whatever the
    // platform's palette makes it.
    const QColor windowText = qtWindow(*form).palette().color(QPalette::WindowText);
    check(form->Label1, QPalette::WindowText, {"Label1", 13, true, false, navy});
    check(form->Label2, QPalette::WindowText, {"Label2", 11, true, true, navy});
    check(form->Button1, QPalette::ButtonText, {"Button1", 16, true, false, windowText});
    check(form->Button2, QPalette::ButtonText, {"Button2", 16, true, false, windowText});
    for (const TLabeledEdit* field : fields()) {
        check(field, QPalette::Text, {"field", 13, true, false, QColor(0, 0, 255)});
        check(field->EditLabel, QPalette::WindowText, {"field label", 11, true, false, windowText});
    }
    EXPECT_EQ(qtButton(*form->Button1).cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(qtLabel(*form->Label1).wordWrap());
    EXPECT_TRUE(qtLabel(*form->Label2).wordWrap());
}

TEST_F(WindowTest, TheHintLabelLiesInFrontOfTheIndexLabel) {
    const QObjectList& children = qtWidget(*form->Panel1).children();
    // Qt keeps siblings in stacking order, the later ones painted over the earlier ones.
    EXPECT_GT(children.indexOf(&qtWidget(*form->Label2)),
              children.indexOf(&qtWidget(*form->Label1)));
    // A label paints no background of its own by default, so without this the index text would
    // show through the hint.
    EXPECT_TRUE(qtLabel(*form->Label2).autoFillBackground());
}

TEST_F(WindowTest, TheMenuHasOneDropDownWithItsShortcutsShown) {
    const QList<QAction*> bar = qtWindow(*form).menuBar()->actions();
    // The fatal checks of the sizes come first, as the lists are indexed afterwards.
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text().toStdString(), "&Меню    ");
    EXPECT_EQ(bar[0]->statusTip().toStdString(), "Alt+M рус");

    const QList<QAction*> items = qtDropDown(*form->N1)->actions();
    ASSERT_EQ(items.size(), 3);
    const char* captions[] = {"База данных", "Справка", "Выход"};
    const char* shortcuts[] = {"Ctrl+B", "F1", "Alt+F4"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->text().toStdString(), captions[i]);
        EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::NativeText).toStdString(),
                  shortcuts[i]);
    }
}

// Outer bevel first, then inner: a lowered edge is dark at the top left and light at the
// bottom right, a raised one the reverse.
TEST_F(WindowTest, ThePanelsAreDrawnWithTheirBevels) {
    const QPalette& palette = qtWidget(*form->Panel1).palette();
    const QRgb light = palette.color(QPalette::Light).rgb();
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    // Holds the top left colours; the bottom right ones are expected to be the opposite. Panel1 is
    // dark then light from the top left corner inwards, so light then dark from the bottom right.
    struct Edge {
        TPanel* panel;
        QRgb outerTopLeft, innerTopLeft;
    };
    for (const Edge& edge : {Edge{form->Panel1, dark, light}, Edge{form->Panel2, light, dark}}) {
        // grab() paints child controls too, but the corner pixels tested lie outside the
        // rectangles designed for them.
        const QImage image = qtWidget(*edge.panel).grab().toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        EXPECT_EQ(image.pixel(0, 0), edge.outerTopLeft);
        EXPECT_EQ(image.pixel(1, 1), edge.innerTopLeft);
        EXPECT_EQ(image.pixel(right, bottom), edge.outerTopLeft == dark ? light : dark);
        EXPECT_EQ(image.pixel(right - 1, bottom - 1), edge.innerTopLeft == dark ? light : dark);
    }
}
