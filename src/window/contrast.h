// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of a text against what it is drawn on, by WCAG 2's contrast
// ratio: black or white on a colour, and the palette of a box that shows a
// band's swatch, whose text is readable on the face as the style draws it.
#pragma once

#include <QColor>
#include <QPalette>
#include <QSize>

// Black or white, whichever has the higher contrast with the background.
QColor readableTextOn(const QColor &background);

// The palette of a box that shows a band's swatch: the palette that Qt derives
// from the swatch, with a button text colour in every colour group that is
// readable on the face as the application's style draws it. Made once for
// each swatch while the style and the desktop's palette stay as they are.
const QPalette &swatchPalette(const QColor &swatch, const QSize &boxSize);

// Forgets the swatch palettes made for a style or a desktop palette other than
// the application's, as a box hears of a new one; the first box to hear
// forgets them, and the others find them made anew.
void forgetSwatchPalettesOfAnotherLook();
