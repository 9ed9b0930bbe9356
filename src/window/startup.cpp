#include "startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace startup {

void prepare(QApplication &application)
{
    QGuiApplication::setApplicationName(QStringLiteral(RESISTOR_APP_NAME));
    QGuiApplication::setApplicationVersion(QStringLiteral(RESISTOR_VERSION));
    // Wayland compositors take it as the window's app_id, which leads them to the entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(RESISTOR_APP_ID));
    // The whole window is Russian, so Qt's own texts are too, whatever the desktop's language.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    installQtTranslation(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
#else
    installQtTranslation(application, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
#endif
}

bool installQtTranslation(QApplication &application, const QString &directory)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ru"), directory)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace startup
