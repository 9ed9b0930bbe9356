// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktoplook.h"

#include "qtdirectories.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QStyleFactory>

QPalette darkDesktop()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    dark.setColor(QPalette::Highlight, QColor(0x1d, 0x3b, 0x6e));
    dark.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    return dark;
}

QPalette breezeDarkDesktop()
{
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(role, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return dark;
}

std::vector<std::pair<Look, const char *>> desktopLooks()
{
    return {{Look::light, "light"},
            {Look::dark, "dark"},
            {Look::darkWithLightHighlight, "Breeze Dark"}};
}

Desktop::Desktop(Look look, int pointSize)
    : palette(QApplication::palette())
    , font(QApplication::font())
{
    if (look == Look::dark)
        QApplication::setPalette(darkDesktop());
    else if (look == Look::darkWithLightHighlight)
        QApplication::setPalette(breezeDarkDesktop());
    QFont desktopFont(QStringLiteral("Sans Serif"));
    desktopFont.setPointSize(pointSize);
    QApplication::setFont(desktopFont);
}

Desktop::~Desktop()
{
    QApplication::setPalette(palette);
    QApplication::setFont(font);
}

QStringList otherStyles()
{
    QStringList others;
    const QStringList measured = QStringLiteral(RESISTOR_STYLES).split(QLatin1Char(','));
    for (const QString &style : measured) {
        if (QStyleFactory::keys().contains(style, Qt::CaseInsensitive)
            && QApplication::style()->objectName().compare(style, Qt::CaseInsensitive) != 0)
            others << style;
    }
    return others;
}

bool platformThemeInstalled(const QString &name)
{
    const QDir themes(qtDirectory(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes"));
    return !themes.entryList({QStringLiteral("*%1*").arg(name)}, QDir::Files).isEmpty();
}

StyleSwitch::StyleSwitch(const QString &style)
    : own(QApplication::style()->objectName())
{
    QApplication::setStyle(style);
}

StyleSwitch::~StyleSwitch()
{
    QApplication::setStyle(own);
}
