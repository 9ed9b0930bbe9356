// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions of the calculator: from the colours of bands 1 to 4 to
// the resistance shown in the value field and unit box, and from a typed
// resistance in a unit back to those four colours.
#pragma once

#include "bandtable.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The units in the order of the unit box's list; none is its empty entry.
enum class Unit { none, ohm, kiloOhm, megaOhm, gigaOhm };

// A unit box's index as a unit: nothing for an index outside the list.
std::optional<Unit> unitAt(int index);
int indexOf(Unit unit);

// The three digit bands and the multiplier band, in that order.
using ValueBands = std::array<band::Colour, 4>;

struct Reading
{
    Unit unit;
    double number; // the resistance in that unit
};

// The readings that the bands give, in the order in which the window writes
// them: a marking of a megohm or more first passes through the smaller units,
// and the last reading is what stays on screen. Empty when the bands give no
// value, and the window then shows none.
std::vector<Reading> readingsOfBands(const ValueBands &bands);

// Numbers written into the value field: six significant digits, a full stop.
QString numberText(double number);

// The bands of a resistance typed in a unit: the decimal number that the text
// says (a decimal point or comma, an exponent such as 1e3), rounded to six
// significant digits, a tie up, and cut to three; the value counts in
// whichever unit holds it as 1 to below 1000. Nothing for no unit, for text
// that is no such number or a value outside 1 ohm to below 1000 giga-ohm.
std::optional<ValueBands> bandsOfTypedValue(const QString &typed, Unit unit);
