// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktops a readability test measures the window on: their palettes and
// font, and the styles a run may switch to while the window runs.
#pragma once

#include <QFont>
#include <QMetaType>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The desktops' palettes: the style's own, a dark one with a dark highlight,
// and Breeze Dark's, whose highlight is light.
enum class Look { light, dark, darkWithLightHighlight };
Q_DECLARE_METATYPE(Look)

QPalette darkDesktop();
QPalette breezeDarkDesktop();
std::vector<std::pair<Look, const char *>> desktopLooks();

// Sets the desktop's palette and font for as long as it lives.
class Desktop
{
public:
    Desktop(Look look, int pointSize);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

private:
    QPalette palette;
    QFont font;
};

// The styles this Qt has that a run may switch to, other than the run's own.
QStringList otherStyles();

// Whether this Qt has a platform theme plugin whose file name holds name,
// such as KDEPlasmaPlatformTheme or gtk3.
bool platformThemeInstalled(const QString &name);

// Switches the application's style for as long as it lives, then back.
class StyleSwitch
{
public:
    explicit StyleSwitch(const QString &style);
    ~StyleSwitch();
    StyleSwitch(const StyleSwitch &) = delete;
    StyleSwitch &operator=(const StyleSwitch &) = delete;

private:
    QString own;
};
