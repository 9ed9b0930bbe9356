// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for Plasma around a running program: says whether this Qt has
// Plasma's platform theme, announces a change of kdeglobals as Plasma's
// settings do, and reads how a window's menu bar looks and how far its titles
// stand out.
// Usage: plasma_stand_in has-theme | announce colours|style | menu-bar window-id
#include "desktoplook.h"
#include "drawn.h"

#include <QApplication>
#include <QByteArray>
#include <QByteArrayList>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFontMetrics>
#include <QHash>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>

namespace {

using ChangedKeys = QHash<QString, QByteArrayList>;

int hasTheme()
{
    return platformThemeInstalled(QStringLiteral("KDEPlasmaPlatformTheme")) ? 0 : 77;
}

// Plasma's settings write kdeglobals, then tell every program twice: the old
// KGlobalSettings signal that the platform theme hears, and KConfig's own
// notice of the changed keys, which KDE's styles hear.
int announce(const QString &what)
{
    // KGlobalSettings' change types.
    constexpr int paletteChanged = 0;
    constexpr int styleChanged = 2;
    ChangedKeys keys;
    int type = paletteChanged;
    if (what == QLatin1String("colours")) {
        keys.insert(QStringLiteral("General"), {"ColorScheme"});
        const QStringList sets{QStringLiteral("Window"),    QStringLiteral("View"),
                               QStringLiteral("Button"),    QStringLiteral("Header"),
                               QStringLiteral("Selection"), QStringLiteral("Tooltip")};
        for (const QString &set : sets)
            keys.insert(QStringLiteral("Colors:") + set,
                        {"BackgroundNormal", "BackgroundAlternate", "ForegroundNormal"});
    } else if (what == QLatin1String("style")) {
        type = styleChanged;
        keys.insert(QStringLiteral("KDE"), {"widgetStyle"});
    } else {
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage settings = QDBusMessage::createSignal(QStringLiteral("/KGlobalSettings"),
                                                       QStringLiteral("org.kde.KGlobalSettings"),
                                                       QStringLiteral("notifyChange"));
    settings << type << 0;
    QDBusMessage config = QDBusMessage::createSignal(QStringLiteral("/kdeglobals"),
                                                     QStringLiteral("org.kde.kconfig.notify"),
                                                     QStringLiteral("ConfigChanged"));
    config << QVariant::fromValue(keys);
    return bus.send(settings) && bus.send(config) ? 0 : 1;
}

// How the menu bar looks in the window as the X server shows it, "dark" or
// "light", how far its titles stand out from it, and a checksum of its pixels,
// which tells whether a change has reached them: in the strip at the window's
// top, a little more than a line high and as wide as the two titles with their
// margins.
int menuBar(const QString &window)
{
    const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(window.toULongLong());
    if (shown.isNull())
        return 1;
    const QFontMetrics metrics(QApplication::font());
    const QRect titles(0, 0, metrics.horizontalAdvance(QStringLiteral("Файл    Справка")) + 40,
                       metrics.height() * 3 / 2);
    const QImage image = shown.toImage();
    const bool dark = qGray(mostCommonColourIn(image, titles)) < 128;
    const QImage strip = image.copy(titles).convertToFormat(QImage::Format_RGB32);
    const auto pixels = QByteArray::fromRawData(reinterpret_cast<const char *>(strip.constBits()),
                                                static_cast<int>(strip.sizeInBytes()));
    QTextStream(stdout) << (dark ? "dark " : "light ")
                        << QString::number(textContrastIn(image, titles), 'f', 2) << ' '
                        << qHash(pixels) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Asked before a display is there.
    if (argc == 2 && QByteArray(argv[1]) == "has-theme")
        return hasTheme();
    QApplication application(argc, argv);
    qDBusRegisterMetaType<QByteArrayList>();
    qDBusRegisterMetaType<ChangedKeys>();
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments.first() == QLatin1String("announce"))
        return announce(arguments.at(1));
    if (arguments.size() == 2 && arguments.first() == QLatin1String("menu-bar"))
        return menuBar(arguments.at(1));
    QTextStream(stderr) << "usage: plasma_stand_in has-theme | announce colours|style | "
                           "menu-bar window-id\n";
    return 2;
}
