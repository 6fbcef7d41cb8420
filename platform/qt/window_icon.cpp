#include "platform/qt/window_icon.h"

#include "platform/qt/qt_conversions.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

// Waits for the window's first paint, which comes once it is on the screen, and sets the
// icon from the event loop after that frame.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, QString iconFile)
        : QObject(&window)
        , window_(window)
        , iconFile_(std::move(iconFile)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // Read as PNG, which Qt reads itself: detecting the format would load every
                // image format plugin, and libjpeg with one, to ask each of them.
                QImageReader reader(iconFile_, "png");
                reader.setAutoDetectImageFormat(false);
                const QImage icon = reader.read();
                if (!icon.isNull())
                    window_.setWindowIcon(QIcon(QPixmap::fromImage(icon)));
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    QString iconFile_;
};

} // namespace

void setIconOnceShown(QWidget& window, const std::string& iconFile) {
    if (!iconFile.empty())
        window.installEventFilter(new FirstPaint(window, toQString(iconFile)));
}
