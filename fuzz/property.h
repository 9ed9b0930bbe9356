// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a fuzz target checks with: a failed property is a finding, reported
// with the values that broke it.
#pragma once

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
