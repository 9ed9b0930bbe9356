// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "qtdirectories.h"
#include "resistorconfig.h"
#include "resizerefusal.h"

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <QWidget>

namespace startup {

void introduce()
{
    QGuiApplication::setApplicationName(QString::fromLatin1(config::appName));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(config::version));
    // Wayland compositors take it as the window's app_id, which leads them to the entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(config::appId));
}

void prepare(QApplication &application)
{
    // The whole window is Russian, so Qt's own texts are too, whatever the desktop's language.
    installQtTranslation(application, qtDirectory(QLibraryInfo::TranslationsPath));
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

void keepOneSize(QWidget &window)
{
    // A window with no hint at all gets every button; naming the others leaves maximizing out.
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowMaximizeButtonHint)
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new ResizeRefusal(&window); // owned by the window
}

} // namespace startup
