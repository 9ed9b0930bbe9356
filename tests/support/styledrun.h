// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a run measures in the style and font it asks for: a run for a style
// (RESISTOR_STYLE) or a font (RESISTOR_FONT) whose plugin or family is
// missing would measure Qt's fallback instead.
#pragma once

#include <QString>
#include <QtGlobal>

// Why the run cannot measure what it asks for; empty where it can.
QString missingStyleOrFont();

// The application's font, the run's family, at the given size, as a desktop sets it.
void setApplicationPointSize(qreal points);

// Skips the test function that calls it where the run cannot measure what it asks for.
#define SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT()                                                     \
    do {                                                                                           \
        const QString missing = missingStyleOrFont();                                              \
        if (!missing.isEmpty())                                                                    \
            QSKIP(qPrintable(missing));                                                            \
    } while (false)
