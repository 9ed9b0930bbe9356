// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "styledrun.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStyle>

QString missingStyleOrFont()
{
    // The run's fonts come from its fontconfig file, which names one family.
    const QString family = qEnvironmentVariable("RESISTOR_FONT");
    if (!family.isEmpty() && QFontInfo(QFont(QStringLiteral("Sans Serif"))).family() != family)
        return QStringLiteral("the font %1 is not installed").arg(family);
    const QString asked = qEnvironmentVariable("RESISTOR_STYLE");
    if (!asked.isEmpty()
        && QApplication::style()->objectName().compare(asked, Qt::CaseInsensitive) != 0)
        return QStringLiteral("the style %1 is not installed for Qt %2")
            .arg(asked, QString::fromLatin1(qVersion()));
    return {};
}

void setApplicationPointSize(qreal points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    QApplication::setFont(font);
}
