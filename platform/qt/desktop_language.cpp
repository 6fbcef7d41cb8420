#include "platform/qt/desktop_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void speakDesktopLanguage() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    // Qt sets this attribute from the desktop's style hints when the application starts.
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus);
}
