// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The band colour table: what each colour of a band means as swatch, digit,
// multiplier, tolerance and TCR, and where it stands in a band box's list,
// whose texts the form holds. Every mapping between bands and the other
// boxes of the window is read here.
#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

namespace band {

// The colours in the order of a band box's list; none is "Выберите".
enum class Colour {
    none,
    silver,
    gold,
    black,
    brown,
    red,
    orange,
    yellow,
    green,
    blue,
    violet,
    grey,
    white
};
constexpr int colourCount = static_cast<int>(Colour::white) + 1;

// A band box's index as a colour: nothing for an index outside the list.
std::optional<Colour> colourAt(int index);
int indexOf(Colour colour);

std::optional<QLatin1String> swatch(Colour colour);

// Black to white are the digits 0 to 9; none, silver and gold are no digit.
std::optional<int> digit(Colour colour);
std::optional<Colour> colourOfDigit(int digit);
// The multiplier of a band is 10 to this power: from -3 for none to 9 for white.
int multiplierExponent(Colour colour);
std::optional<Colour> colourOfMultiplierExponent(int exponent);

// Positions in the tolerance and TCR boxes: 0 is their empty entry, then one
// entry for each colour that carries a tolerance or a TCR.
constexpr int noEntry = 0;
constexpr int entryCount = 8;

std::optional<int> toleranceEntry(Colour colour);
std::optional<Colour> colourOfToleranceEntry(int entry);
std::optional<int> tcrEntry(Colour colour);
std::optional<Colour> colourOfTcrEntry(int entry);

} // namespace band
