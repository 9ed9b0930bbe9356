// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A suite run under a Russian system locale proves something only if the
// locale is there: checked where the run asks for one.
#pragma once

#include <QLocale>
#include <QTest>

#include <clocale>

inline void verifyTheRussianLocaleWhereAsked()
{
    if (!qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("ru_RU")))
        return;
    // Qt's view of the system, and the C library's, which needs the locale generated.
    QCOMPARE(QLocale::system().toString(1.5), QStringLiteral("1,5"));
    QVERIFY2(
        QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)).startsWith(QLatin1String("ru_RU")),
        "ru_RU.UTF-8 is not generated; scripts/deps.sh test makes it");
}
