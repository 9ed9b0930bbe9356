// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cases that the band model's tests and the window's tests both check,
// written once: each colour's list entry and swatch, the tolerance and TCR
// entries with the colours they stand for, and typed resistances with the
// bands they give.
#pragma once

#include "colournames.h"
#include "conversion.h"

#include <QList>
#include <QString>

#include <array>

// Each colour's entry in a band box's list and the swatch that the entry and a
// box showing it wear, in list order; "Выберите" has none.
struct ColourItem
{
    band::Colour colour;
    const char *text;
    const char *swatch;
};
extern const std::array<ColourItem, band::colourCount> colourItems;

// An entry of the tolerance or TCR box and the colour of band 5 or 6 that
// carries it; the entries are in list order, after the empty entry 0.
struct BandEntry
{
    int entry;
    const char *text;
    band::Colour colour;
};
extern const std::array<BandEntry, 7> toleranceEntries;
extern const std::array<BandEntry, 7> tcrEntries;

// The unit box's entries, the empty one first.
struct UnitName
{
    Unit unit;
    const char *text;
    int thousands; // one of the unit is 1000 to this power ohms
};
extern const std::array<UnitName, 5> unitNames;
const UnitName &nameOf(Unit unit);

// A text typed in a unit, and bands 1 to 4 that it gives; none for no bands.
struct TypedValue
{
    const char *name;
    QString typed;
    Unit unit;
    QList<band::Colour> bands;
};
QList<TypedValue> typedValues();
