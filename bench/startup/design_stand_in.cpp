// The limit the window's design sets on start-up: the same window as tamrel shows it when it
// starts (controls, places, fonts, colours, texts, menu), built from plain Qt widgets, with
// none of the program's layer and no program logic. Its options take one part of the design
// away or change how it is built, to weigh that part:
//   --no-menu       without the menu bar
//   --no-text       every text empty
//   --main-window   in a QMainWindow instead of a plain QWidget
//   --no-global-menu-check  the menu bar never asks the session bus for a global menu
//   --plugin-icons  the style's own icons, so the menu bar's overflow icon loads the image
//                   plugins (shown nowhere; by default, as in tamrel, it is not loaded)
#include "leukogram/field_table.h"
#include "leukogram/window_texts.h"
#include "ui/field_places.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

struct Variant {
    bool menu = true;
    bool text = true;
    bool mainWindow = false;
    bool pluginIcons = false;
    bool globalMenuCheck = true;
};

Variant variantOf(int argc, char* argv[]) {
    constexpr std::array<std::string_view, 5> known{"--no-menu", "--no-text", "--main-window",
                                                    "--plugin-icons", "--no-global-menu-check"};
    Variant variant;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (std::find(known.begin(), known.end(), option) == known.end()) {
            std::fprintf(stderr, "design_stand_in: unknown option %s\n", argv[i]);
            std::exit(2);
        }
        variant.menu = variant.menu && option != "--no-menu";
        variant.text = variant.text && option != "--no-text";
        variant.mainWindow = variant.mainWindow || option == "--main-window";
        variant.pluginIcons = variant.pluginIcons || option == "--plugin-icons";
        variant.globalMenuCheck = variant.globalMenuCheck && option != "--no-global-menu-check";
    }
    return variant;
}

bool showText = true;

// The menu bar's overflow button is shown nowhere in this window, and loading its icon loads
// every image format plugin; tamrel does not load it either.
class WithoutOverflowIcon : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        const bool overflow = icon == SP_ToolBarHorizontalExtensionButton ||
                              icon == SP_ToolBarVerticalExtensionButton;
        return overflow ? QIcon() : QProxyStyle::standardIcon(icon, option, widget);
    }
};

// A panel of two one-pixel bevels, the outer one lowered or raised, the inner the reverse.
class BevelPanel : public QWidget {
public:
    BevelPanel(QWidget* parent, bool outerLowered)
        : QWidget(parent)
        , outerLowered_(outerLowered) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), outerLowered_, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), !outerLowered_, 1);
    }

private:
    bool outerLowered_;
};

QFont designFont(int pixels, bool underline = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setUnderline(underline);
    return font;
}

void paint(QWidget& widget, const QFont& font, QPalette::ColorRole role, const QColor& color) {
    widget.setFont(font);
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

QString text(std::string_view utf8) {
    if (!showText)
        return {};
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QLabel* label(QWidget* parent, QRect bounds, std::string_view caption, const QFont& font,
              const QColor& color) {
    auto* result = new QLabel(text(caption), parent);
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    result->setAutoFillBackground(true);
    result->setGeometry(bounds);
    paint(*result, font, QPalette::WindowText, color);
    return result;
}

QPushButton* button(QWidget* parent, QRect bounds, std::string_view caption) {
    auto* result = new QPushButton(text(caption), parent);
    result->setAutoDefault(false);
    result->setGeometry(bounds);
    paint(*result, designFont(16), QPalette::ButtonText,
          result->palette().color(QPalette::WindowText));
    return result;
}

// The client area, with field 1 to take the focus.
QLineEdit* buildClient(QWidget* client) {
    client->setFixedSize(447, 263);
    client->setAutoFillBackground(true);
    QPalette face = client->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    client->setPalette(face);

    auto* panel1 = new BevelPanel(client, true);
    panel1->setGeometry(0, 0, 447, 185);
    const QColor navy(0, 0, 128);
    label(panel1, {224, 8, 209, 153}, leukogram::instructionText, designFont(13), navy)
        ->setWordWrap(true);
    QLineEdit* first = nullptr;
    for (std::size_t i = 0; i < fieldPlaces.size(); ++i) {
        const FieldPlace& place = fieldPlaces[i];
        label(panel1,
              {place.left, place.top - fieldLabelHeight - fieldLabelSpacing, place.labelWidth,
               fieldLabelHeight},
              leukogram::fields[i].caption, designFont(11), face.color(QPalette::WindowText));
        auto* edit = new QLineEdit(panel1);
        edit->setGeometry(place.left, place.top, place.width, fieldHeight);
        paint(*edit, designFont(13), QPalette::Text, Qt::blue);
        if (!first)
            first = edit;
    }
    // As the window shows it once field 1 has the focus.
    label(panel1, {224, 128, 209, 49}, "в норме сегментоядерных 65-67%", designFont(11, true), navy)
        ->setWordWrap(true);

    auto* panel2 = new BevelPanel(client, false);
    panel2->setGeometry(0, 192, 447, 71);
    button(panel2, {8, 6, 432, 57}, "очистить")->hide();
    button(panel2, {8, 5, 433, 58}, "расчет")->setCursor(Qt::PointingHandCursor);
    return first;
}

QMenuBar* buildMenu(QWidget* window) {
    auto* menuBar = new QMenuBar(window);
    QMenu* menu = menuBar->addMenu(QStringLiteral("&Меню    "));
    menu->addAction(QStringLiteral("База данных"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    menu->addAction(QStringLiteral("Справка"))->setShortcut(QKeySequence(Qt::Key_F1));
    menu->addAction(QStringLiteral("Выход"))->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    auto* menuShortcut = new QAction(window);
    menuShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    window->addAction(menuShortcut);
    return menuBar;
}

} // namespace

int main(int argc, char* argv[]) {
    const Variant variant = variantOf(argc, argv);
    QApplication application(argc, argv);
    showText = variant.text;
    if (!variant.pluginIcons)
        QApplication::setStyle(new WithoutOverflowIcon);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, !variant.globalMenuCheck);

    std::unique_ptr<QWidget> window;
    QLineEdit* first = nullptr;
    if (variant.mainWindow) {
        auto* mainWindow = new QMainWindow;
        window.reset(mainWindow);
        auto* client = new QWidget(mainWindow);
        first = buildClient(client);
        mainWindow->setCentralWidget(client);
        if (variant.menu)
            mainWindow->setMenuBar(buildMenu(mainWindow));
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window = std::make_unique<QWidget>();
        auto* client = new QWidget(window.get());
        first = buildClient(client);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (variant.menu)
            layout->setMenuBar(buildMenu(window.get()));
        layout->addWidget(client);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint);
    window->setWindowTitle(QStringLiteral("Расчет индекса интоксикации Каль-Калифа"));
    window->move(356, 216);
    window->show();
    window->activateWindow();
    first->setFocus();
    return QApplication::exec();
}
