#pragma once

#include <string>

class QWidget;

// Gives the top-level `window` the icon in `iconFile` (a PNG; ":/..." names a resource) after
// the window is first painted on the screen, so that reading it costs nothing before the
// window appears. Until then, and for an empty or unreadable file, the window keeps the
// desktop's default icon.
void setIconOnceShown(QWidget& window, const std::string& iconFile);
