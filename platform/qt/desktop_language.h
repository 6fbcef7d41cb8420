#pragma once

// Qt's own texts (the fields' and labels' context menus) in the desktop's language, from
// the translations in Qt's translations folder (Debian's qt6-translations-l10n); where
// there are none for that language they stay in English. Context menus show no shortcut
// hints: the fields discard every Ctrl+letter they would name, and the labels take no keys.
// Call once, after the Qt application exists.
//   LC_ALL=ru_RU.UTF-8: a field's menu offers "&Копировать", not "&Copy\tCtrl+C"
void speakDesktopLanguage();
