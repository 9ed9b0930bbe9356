// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "qtdirectories.h"
#include "resistorconfig.h"

#include <QApplication>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {

constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// Sends a window that is maximized or made fullscreen straight back to its
// one size: Qt's own title bar on Wayland draws a maximize button whatever
// the window's flags say, a compositor may maximize a window on its own, and
// window managers such as xfwm4 and kwin make any window fullscreen when asked.
class ResizeRefusal : public QObject
{
    Q_OBJECT

public:
    explicit ResizeRefusal(QWidget *window)
        : QObject(window)
        , window(window)
    {
        restore.setSingleShot(true);
        restore.setInterval(0);
        connect(&restore, &QTimer::timeout, this,
                [window] { window->setWindowState(window->windowState() & ~enlarged); });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::WindowStateChange
            && (window->windowState() & enlarged) != 0)
            restore.start();
        return false;
    }

private:
    QWidget *window;
    // Not inside the change of state itself, which is still under way.
    QTimer restore;
};

} // namespace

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

#include "startup.moc"
