// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever four integers the band boxes 1 to 4 report, an index outside their
// lists is no colour, and the colours give exactly the readings of the colour
// code: each the value of the bands in its unit, the units in ascending order,
// the one left on screen the largest unit that the multiplier reaches.
// Input: four 32-bit little-endian integers, the boxes' indexes.
#include "conversion.h"
#include "property.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The colour code as every resistor carries it, written out here rather than
// read from the model: the digit of each list entry ("Выберите", silver and
// gold have none) and its multiplier's power of ten ("Выберите" has none).
struct Code
{
    std::optional<int> digit;
    std::optional<int> exponent;
};
constexpr std::array<Code, 13> colourCode{{
    {std::nullopt, std::nullopt}, // Выберите
    {std::nullopt, -2},           // silver
    {std::nullopt, -1},           // gold
    {0, 0},                       // black
    {1, 1},                       // brown
    {2, 2},                       // red
    {3, 3},                       // orange
    {4, 4},                       // yellow
    {5, 5},                       // green
    {6, 6},                       // blue
    {7, 7},                       // violet
    {8, 8},                       // grey
    {9, 9},                       // white
}};

// The value of the bands in ohms: digits × 10^exponent.
struct Marking
{
    long digits;
    int exponent;
};

std::optional<Marking> markingOf(const std::array<int, 4> &indexes)
{
    long digits = 0;
    for (int position = 0; position < 3; ++position) {
        const std::optional<int> digit = colourCode.at(indexes[position]).digit;
        if (!digit)
            return std::nullopt;
        digits = digits * 10 + *digit;
    }
    const std::optional<int> exponent = colourCode.at(indexes[3]).exponent;
    if (digits == 0 || !exponent)
        return std::nullopt;
    return Marking{digits, *exponent};
}

bool atLeastPowerOfTen(const Marking &value, int exponent)
{
    long threshold = 1;
    for (int power = value.exponent; power < exponent; ++power)
        threshold *= 10;
    return value.digits >= threshold;
}

// Ohm reads multipliers up to ×1 from 1 ohm on; each larger unit takes over
// from 100 ohms once the multiplier reaches its first power of ten.
struct UnitRange
{
    Unit unit;
    int lowestExponent;
    int highestExponent;
    int lowestOhmsExponent;
};
constexpr std::array<UnitRange, 4> unitRanges{{
    {Unit::ohm, -2, 0, 0},
    {Unit::kiloOhm, 1, 9, 2},
    {Unit::megaOhm, 4, 9, 2},
    {Unit::gigaOhm, 7, 9, 2},
}};

std::vector<Unit> expectedUnits(const Marking &value)
{
    std::vector<Unit> units;
    for (const UnitRange &range : unitRanges) {
        if (value.exponent >= range.lowestExponent && value.exponent <= range.highestExponent
            && atLeastPowerOfTen(value, range.lowestOhmsExponent))
            units.push_back(range.unit);
    }
    return units;
}

int thousandsOf(Unit unit)
{
    switch (unit) {
    case Unit::kiloOhm:
        return 1;
    case Unit::megaOhm:
        return 2;
    case Unit::gigaOhm:
        return 3;
    default:
        return 0;
    }
}

void checkReadings(const std::vector<Reading> &readings, const Marking &value, const QString &input)
{
    std::vector<Unit> units;
    for (const Reading &reading : readings) {
        units.push_back(reading.unit);
        require(numberText(reading.number).toDouble()
                    == decimal(value.digits, value.exponent - 3 * thousandsOf(reading.unit)),
                "the number text of a reading is the value of the bands in its unit", input);
    }
    require(units == expectedUnits(value),
            "the readings pass through the units that the multiplier reaches, in order", input);
    if (readings.empty())
        return;
    const double shown = readings.back().number;
    require(shown >= 0.01 && shown <= 999, "the number left on screen lies in 0.01 to 999", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::array<std::int32_t, 4> indexes{};
    if (size < sizeof indexes)
        return 0;
    std::memcpy(indexes.data(), data, sizeof indexes);
    const QString input = QStringLiteral("box indexes %1 %2 %3 %4")
                              .arg(indexes[0])
                              .arg(indexes[1])
                              .arg(indexes[2])
                              .arg(indexes[3]);

    ValueBands bands{};
    for (std::size_t position = 0; position < bands.size(); ++position) {
        const std::optional<band::Colour> colour = band::colourAt(indexes[position]);
        const bool inList = indexes[position] >= 0 && indexes[position] < 13;
        require(colour.has_value() == inList, "exactly the indexes of the list are colours", input);
        if (!colour)
            return 0;
        require(band::indexOf(*colour) == indexes[position], "a colour keeps its index", input);
        bands[position] = *colour;
    }

    const std::vector<Reading> readings = readingsOfBands(bands);
    const std::optional<Marking> value
        = markingOf({indexes[0], indexes[1], indexes[2], indexes[3]});
    if (!value) {
        require(readings.empty(), "no reading without three digits and a multiplier", input);
        return 0;
    }
    checkReadings(readings, *value, input);
    return 0;
}
