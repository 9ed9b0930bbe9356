// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts painted to fit their place: a box's entry, a label and a group's
// title, each whole, slightly smaller or shortened, and whole in its tooltip
// where it is shortened.
#pragma once

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;

namespace readable {

// Each box paints itself as its own paint event would, except that it writes
// its entry in its button text colour, at least 3 px inside the box's edge
// and 2 px clear of the frame its style draws, an entry too wide for its place in a smaller font
// or shortened, never like another of its entries; and a box
// with the focus wears a ring in its text colour instead of the style's
// highlight, which would hide its face's colour.
void fitEntries(const QList<QComboBox *> &boxes);

// Each one-line label too wide for its place is shown whole in a smaller
// font or shortened; a label that fits, or wraps its lines, paints itself.
void fitLabels(const QList<QLabel *> &labels);

// Each group whose style would draw its title under one of its controls
// draws it in the room that its controls leave (titleroom.h), fitted to it.
void keepTitlesClear(const QList<QGroupBox *> &groups);

} // namespace readable
