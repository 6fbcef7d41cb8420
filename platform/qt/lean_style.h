#pragma once

#include <QProxyStyle>

// The application's style, less one start-up cost: the menu bar asks for the icon of its
// overflow button as soon as it is created, and loading that icon loads every image
// format plugin. The menu has one item and never overflows, so the icon is never shown.
class LeanStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
