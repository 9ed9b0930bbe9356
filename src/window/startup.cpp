#include "startup.h"

#include <QGuiApplication>
#include <QString>

namespace startup {

void prepare()
{
    QGuiApplication::setApplicationName(QStringLiteral(RESISTOR_APP_NAME));
    QGuiApplication::setApplicationVersion(QStringLiteral(RESISTOR_VERSION));
    // Wayland compositors take it as the window's app_id, which leads them to the entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(RESISTOR_APP_ID));
}

} // namespace startup
