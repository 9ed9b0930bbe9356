// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bandtable.h"

#include <array>

namespace band {
namespace {

struct Meaning
{
    const char *swatch; // "#rrggbb", nullptr for no colour
    int tolerance;      // tolerance box entry, noEntry for none
    int tcr;            // TCR box entry, noEntry for none
};

// In the order of Colour, which is that of a band box's list, "Выберите" first.
constexpr std::array<Meaning, colourCount> meanings{{
    {nullptr, noEntry, noEntry},   // none
    {"#ccffff", 1, noEntry},       // silver
    {"#ffcc00", 2, noEntry},       // gold
    {"#000000", noEntry, noEntry}, // black
    {"#800000", 3, 1},             // brown
    {"#ff0000", 4, 2},             // red
    {"#ff9900", noEntry, 3},       // orange
    {"#ffff00", noEntry, 4},       // yellow
    {"#008000", 5, noEntry},       // green
    {"#0000ff", 6, 5},             // blue
    {"#800080", 7, 6},             // violet
    {"#cccccc", noEntry, noEntry}, // grey
    {"#ffffff", noEntry, 7},       // white
}};

// Black stands at index 3 and is both the digit 0 and the multiplier 10^0.
constexpr int blackIndex = static_cast<int>(Colour::black);
constexpr int lowestExponent = -blackIndex;
constexpr int highestExponent = colourCount - 1 - blackIndex;

const Meaning &meaningOf(Colour colour)
{
    return meanings[static_cast<std::size_t>(colour)];
}

std::optional<int> entryOf(Colour colour, int Meaning::*role)
{
    const int entry = meaningOf(colour).*role;
    if (entry == noEntry)
        return std::nullopt;
    return entry;
}

std::optional<Colour> colourOfEntry(int entry, int Meaning::*role)
{
    if (entry == noEntry)
        return std::nullopt;
    for (int index = 0; index < colourCount; ++index) {
        if (meanings[index].*role == entry)
            return static_cast<Colour>(index);
    }
    return std::nullopt;
}

} // namespace

std::optional<Colour> colourAt(int index)
{
    if (index < 0 || index >= colourCount)
        return std::nullopt;
    return static_cast<Colour>(index);
}

int indexOf(Colour colour)
{
    return static_cast<int>(colour);
}

std::optional<QLatin1String> swatch(Colour colour)
{
    const char *name = meaningOf(colour).swatch;
    if (name == nullptr)
        return std::nullopt;
    return QLatin1String(name);
}

std::optional<int> digit(Colour colour)
{
    if (colour < Colour::black)
        return std::nullopt;
    return indexOf(colour) - blackIndex;
}

std::optional<Colour> colourOfDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return std::nullopt;
    return static_cast<Colour>(digit + blackIndex);
}

int multiplierExponent(Colour colour)
{
    return indexOf(colour) - blackIndex;
}

std::optional<Colour> colourOfMultiplierExponent(int exponent)
{
    if (exponent < lowestExponent || exponent > highestExponent)
        return std::nullopt;
    return static_cast<Colour>(exponent + blackIndex);
}

std::optional<int> toleranceEntry(Colour colour)
{
    return entryOf(colour, &Meaning::tolerance);
}

std::optional<Colour> colourOfToleranceEntry(int entry)
{
    return colourOfEntry(entry, &Meaning::tolerance);
}

std::optional<int> tcrEntry(Colour colour)
{
    return entryOf(colour, &Meaning::tcr);
}

std::optional<Colour> colourOfTcrEntry(int entry)
{
    return colourOfEntry(entry, &Meaning::tcr);
}

} // namespace band
