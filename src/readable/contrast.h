// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours against what they are drawn on, by WCAG 2's contrast ratio: a
// text's, black or white, whichever stands out more, and an edge's, as
// near to what is around it as stands out enough.
#pragma once

#include <QColor>

#include <vector>

namespace readable {

// WCAG 2's contrast ratio of two colours, from 1 to 21.
double contrast(const QColor &one, const QColor &other);

// The colour nearest to background, on the way from it to toward, that
// stands out from background by ratio; toward itself where none on the way
// does.
QColor standingOut(const QColor &background, const QColor &toward, double ratio);

// Black or white, whichever has the higher contrast with the background.
QColor textColourOn(const QColor &background);

// Black or white, whichever stands out more from the colours behind it, taken
// together: a style may shade a face from one row to the next.
QColor textColourOn(const std::vector<QColor> &backgrounds);

} // namespace readable
