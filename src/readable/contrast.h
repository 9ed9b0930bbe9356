// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour of a text against what it is drawn on, by WCAG 2's contrast
// ratio: black or white, whichever stands out more.
#pragma once

#include <QColor>

#include <vector>

namespace readable {

// Black or white, whichever has the higher contrast with the background.
QColor textColourOn(const QColor &background);

// Black or white, whichever stands out more from the colours behind it, taken
// together: a style may shade a face from one row to the next.
QColor textColourOn(const std::vector<QColor> &backgrounds);

} // namespace readable
