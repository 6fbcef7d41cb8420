#pragma once

#include "form_fields.h"
#include "modal_watchdog.h"
#include "platform/controls/application.h"
#include "platform/qt/qt_access.h"
#include "recording_desktop.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

// The real window, shown and active on the offscreen platform, with the desktop recorded.
// Tests drive it as a user does: keys go to whatever has Qt's focus, clicks to a widget.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(const TControl* control);
    void fill(const std::array<std::string, 8>& texts) { fillFields(*form, texts); }
    std::array<TLabeledEdit*, 8> fields() const { return fieldsOf(*form); }
    std::vector<std::string> messageTexts() const { return messageTextsOf(*desktop); }
    QColor label1Colour() const;
    // Fails unless the layer's active control and Qt's focus both are `control`.
    void expectFocusOn(TWinControl* control) const;

    RecordingDesktopScope desktop;
    ModalWatchdog watchdog;
    std::unique_ptr<TForm1> form;
};

inline const QColor navy(0, 0, 128);
inline const QColor red(255, 0, 0);
