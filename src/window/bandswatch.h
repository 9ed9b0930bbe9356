// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A band box's colours: each entry of its list in its colour's swatch, and
// its face in the colour of its band, worn as the band is picked, taken off
// where a box shows no colour, and worn anew, with its text colours found
// again, when the style changes.
#pragma once

#include "bandtable.h"

class QComboBox;

namespace swatch {

// Each entry of the box's list that has a colour shows it, with a text
// readable on it, from the list's first showing.
void colourEntries(QComboBox *box);

// The box wears the colour's swatch: the palette that Qt derives from it,
// with a button text colour in every colour group that is readable on the
// face as the box's style draws it at the box's size. A colour without a
// swatch ("Выберите") leaves the box as it is.
void wear(QComboBox *box, band::Colour colour);
// The box shows no colour: it takes the desktop's palette again.
void takeOff(QComboBox *box);

} // namespace swatch
