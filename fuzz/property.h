// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a failed property is a finding, reported with
// the values that broke it, and the decimal arithmetic their expectations use.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// libFuzzer keeps the input of any abort as a finding.
inline void require(bool holds, const char *property, const QString &input)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n  input: %s\n", property,
                 input.toUtf8().constData());
    std::abort();
}

// The double nearest to digits × 10^exponent, rounded once, as the number
// text of that value parses.
inline double decimal(long digits, int exponent)
{
    return std::strtod(QByteArray::number(static_cast<qlonglong>(digits))
                           .append('e')
                           .append(QByteArray::number(exponent))
                           .constData(),
                       nullptr);
}
