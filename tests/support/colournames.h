// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The band colours by name, so that test tables and benchmarks read as the
// colours on a resistor, and as a failed comparison prints them.
#pragma once

#include "bandtable.h"

#include <QMetaType>

#include <array>

namespace colours {
using band::Colour;
constexpr Colour none = Colour::none;
constexpr Colour silver = Colour::silver;
constexpr Colour gold = Colour::gold;
constexpr Colour black = Colour::black;
constexpr Colour brown = Colour::brown;
constexpr Colour red = Colour::red;
constexpr Colour orange = Colour::orange;
constexpr Colour yellow = Colour::yellow;
constexpr Colour green = Colour::green;
constexpr Colour blue = Colour::blue;
constexpr Colour violet = Colour::violet;
constexpr Colour grey = Colour::grey;
constexpr Colour white = Colour::white;

// Every colour, "Выберите" first, in the order of a band box's list.
constexpr std::array<Colour, band::colourCount> all{
    none, silver, gold, black, brown, red, orange, yellow, green, blue, violet, grey, white};
} // namespace colours

namespace band {
// The English name, as QTest prints a value; found by argument-dependent lookup.
char *toString(Colour colour);
const char *nameOf(Colour colour);
} // namespace band

Q_DECLARE_METATYPE(band::Colour)
