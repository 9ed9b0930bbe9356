// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QString>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {

// Qt's own title bar on Wayland draws a maximize button whatever the window's
// flags say, and a compositor may maximize a window on its own; the window
// goes straight back to its one size.
class MaximizeRefusal : public QObject
{
public:
    explicit MaximizeRefusal(QWidget *window)
        : QObject(window)
        , window(window)
    {
        // Not inside the change of state itself, which is still under way.
        restore.setSingleShot(true);
        restore.setInterval(0);
        connect(&restore, &QTimer::timeout, this, &MaximizeRefusal::unmaximize);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::WindowStateChange
            && window->windowState().testFlag(Qt::WindowMaximized))
            restore.start();
        return false;
    }

private:
    void unmaximize() { window->setWindowState(window->windowState() & ~Qt::WindowMaximized); }

    QWidget *window;
    QTimer restore;
};

} // namespace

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

void withoutMaximizing(QWidget &window)
{
    // A window with no hint at all gets every button; naming the others leaves maximizing out.
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowMaximizeButtonHint)
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new MaximizeRefusal(&window); // owned by the window
}

} // namespace startup
