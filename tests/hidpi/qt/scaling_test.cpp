// The window at the device pixel ratio that QT_SCALE_FACTOR asks for: the same design in
// logical pixels, drawn with that many device pixels each, and no text cut off.
#include "window_fixture.h"

#include "leukogram/entry_guidance.h"
#include "leukogram/intoxication_index.h"
#include "leukogram/window_texts.h"
#include "platform/qt/qt_conversions.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <map>

namespace {

double requestedScale() {
    // An unset variable gives 1. Text that is no number gives 0, a scale the device pixel test has
    // no expectation for and stops on.
    return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
}

// Text is drawn with the font at its size in device pixels, whose hinted glyphs are not
// exactly the logical ones scaled, so fitting is judged there.
QFontMetricsF deviceMetrics(const QWidget& widget) {
    QFont font = widget.font();
    // Needs a font sized in pixels: pixelSize() is -1 for one sized in points. At ratio 2 a 12
    // pixel font is measured at 24. The change is made to a copy, so the widget's own font stays.
    font.setPixelSize(qRound(font.pixelSize() * widget.devicePixelRatioF()));
    return QFontMetricsF(font);
}

qreal devicePixels(const QWidget& widget, int logical) {
    return logical * widget.devicePixelRatioF();
}

// The height `text` takes when wrapped into `widget`'s width, in device pixels.
qreal wrappedHeight(const QWidget& widget, const std::string& text) {
    // The height of 1e6 is in effect no limit, so the width alone decides where lines break and
    // the result is the full height needed.
    const QRectF room(0, 0, devicePixels(widget, widget.width()), 1e6);
    return deviceMetrics(widget)
        .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, toQString(text))
        .height();
}

} // namespace

using Scaling = WindowTest;

TEST_F(Scaling, KeepsTheDesignedSizesInLogicalPixels) {
    // Qt geometry is in logical pixels, so these numbers do not change with the scale. The panel's
    // top 192 plus its height 71 is 263, the bottom of the client area.
    EXPECT_EQ(qtWidget(*form->ClientArea()).size(), QSize(447, 263));
    EXPECT_EQ(qtWidget(*form->Panel2).geometry(), QRect(0, 192, 447, 71));
    EXPECT_EQ(qtLabel(*form->Label2).geometry(), QRect(224, 128, 209, 49));
    EXPECT_EQ(qtEdit(*form->LabeledEdit8).geometry(), QRect(136, 152, 50, 24));
}

TEST_F(Scaling, DrawsTheClientAreaWithScaleFactorDevicePixelsPerPixel) {
    // Written out rather than computed from the scale under test: twice 447 by 263 is 894 by 526.
    const std::map<double, QSize> clientPixels{{1, QSize(447, 263)}, {2, QSize(894, 526)}};
    const double scale = requestedScale();
    ASSERT_TRUE(clientPixels.count(scale)) << "no expectation for scale " << scale;

    EXPECT_EQ(qtWindow(*form).windowHandle()->devicePixelRatio(), scale);
    const QPixmap client = qtWidget(*form->ClientArea()).grab();
    EXPECT_EQ(client.devicePixelRatio(), scale);
    // The size() of a pixmap counts device pixels, so at scale 2 it is twice the widget's logical
    // size.
    EXPECT_EQ(client.size(), clientPixels.at(scale));
}

TEST_F(Scaling, EveryCaptionFitsItsControl) {
    for (const TLabeledEdit* field : fields()) {
        const QLabel& label = qtLabel(*field->EditLabel);
        SCOPED_TRACE(label.text().toStdString());
        EXPECT_LE(deviceMetrics(label).horizontalAdvance(label.text()),
                  devicePixels(label, label.width()));
        EXPECT_LE(deviceMetrics(label).height(), devicePixels(label, label.height()));
    }
    for (const QPushButton* button : {&qtButton(*form->Button1), &qtButton(*form->Button2)}) {
        SCOPED_TRACE(button->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        // Leaves out the style's frame and margins, so the text is measured against the room it
        // really has. The rectangle is in logical pixels, hence the conversion below.
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(deviceMetrics(*button).horizontalAdvance(button->text()),
                  devicePixels(*button, contents.width()));
    }
}

TEST_F(Scaling, EveryResultTextFitsTheVisiblePartOfItsLabel) {
    // The shares add up to 98, which makes calculate give a sumWarning; the dereference below
    // relies on that.
    const leukogram::FieldTexts sumOf98{"60", "5", "1", "0", "0", "5", "25", "2"};
    const leukogram::FieldTexts severe{"40", "30", "8", "4", "2", "2", "12", "2"};
    // Seven shares that add up to 97,4, so the hint for the eighth field has the remainder 2,6 to
    // show.
    const leukogram::FieldTexts longRemainder{"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9"};

    // Label2 lies in front of the lower part of Label1.
    const int label1Visible = qtLabel(*form->Label2).y() - qtLabel(*form->Label1).y();
    std::vector<std::string> label1Texts{
        std::string(leukogram::instructionText), std::string(leukogram::plasmaCellNote),
        leukogram::calculate(sumOf98, ',').indexLine, leukogram::calculate(severe, ',').indexLine};
    for (const std::string& text : label1Texts) {
        SCOPED_TRACE(text);
        EXPECT_LE(wrappedHeight(qtLabel(*form->Label1), text),
                  devicePixels(qtLabel(*form->Label1), label1Visible));
    }

    std::vector<std::string> label2Texts{*leukogram::calculate(sumOf98, ',').sumWarning};
    for (int field = 1; field <= 8; ++field)
        label2Texts.push_back(leukogram::enterHint(field, longRemainder, ','));
    for (const std::string& text : label2Texts) {
        SCOPED_TRACE(text);
        EXPECT_LE(wrappedHeight(qtLabel(*form->Label2), text),
                  devicePixels(qtLabel(*form->Label2), qtLabel(*form->Label2).height()));
    }
}
