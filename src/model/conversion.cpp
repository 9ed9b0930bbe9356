// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversion.h"

#include <cmath>

namespace {

constexpr int digitBandCount = 3;
constexpr int unitCount = static_cast<int>(Unit::gigaOhm) + 1;

// The units above ohm take over from a reading of 100 or more, once the
// multiplier band reaches the unit's range.
struct LargerUnit
{
    Unit unit;
    double lowestMultiplier;
};
constexpr std::array<LargerUnit, 3> largerUnits{{
    {Unit::kiloOhm, 1e1},
    {Unit::megaOhm, 1e4},
    {Unit::gigaOhm, 1e7},
}};

// Russian users write a decimal comma; a text with two separators is no number.
double parsedNumber(const QString &text)
{
    if (text.count(QLatin1Char('.')) + text.count(QLatin1Char(',')) > 1)
        return 0;
    QString withPoint = text;
    withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
    return withPoint.toDouble();
}

double roundedToSixDigits(double number)
{
    return numberText(number).toDouble();
}

// The unit a thousand times larger (step +1) or smaller (step -1).
Unit nextUnit(Unit unit, int step)
{
    return static_cast<Unit>(indexOf(unit) + step);
}

// Ohm is 10^0, each larger unit a thousand times the one before.
int powerOfTen(Unit unit)
{
    return 3 * (indexOf(unit) - indexOf(Unit::ohm));
}

// The ohms in one of the unit, exact: 1, 1000, 10^6, 10^9.
double ohmsIn(Unit unit)
{
    double ohms = 1;
    for (int step = 0; step < powerOfTen(unit); step += 3)
        ohms *= 1000;
    return ohms;
}

} // namespace

std::optional<Unit> unitAt(int index)
{
    if (index < 0 || index >= unitCount)
        return std::nullopt;
    return static_cast<Unit>(index);
}

int indexOf(Unit unit)
{
    return static_cast<int>(unit);
}

QString numberText(double number)
{
    return QString::number(number, 'g', 6);
}

std::vector<Reading> readingsOfBands(const ValueBands &bands)
{
    int digits = 0;
    for (int position = 0; position < digitBandCount; ++position) {
        const std::optional<int> digit = band::digit(bands[position]);
        if (!digit)
            return {};
        digits = digits * 10 + *digit;
    }
    const double multiplier = std::pow(10.0, band::multiplierExponent(bands[digitBandCount]));
    const double ohms = digits * multiplier;

    std::vector<Reading> readings;
    if (ohms >= 1 && multiplier <= 1)
        readings.push_back({Unit::ohm, ohms});
    for (const LargerUnit &larger : largerUnits) {
        if (ohms >= 100 && multiplier >= larger.lowestMultiplier)
            readings.push_back({larger.unit, ohms / ohmsIn(larger.unit)});
    }
    return readings;
}

std::optional<ValueBands> bandsOfTypedValue(const QString &typed, Unit unit)
{
    if (unit == Unit::none)
        return std::nullopt;

    // Rounding first, as the number text rounds, keeps a value such as
    // 9.999996 out of a range that its text has already left.
    double number = roundedToSixDigits(parsedNumber(typed));
    // 4700 ohm is 4.7 kilo-ohm and 0.47 kilo-ohm is 470 ohm: a value outside 1
    // to below 1000 is read in the next larger or smaller unit while there is one.
    while (unit < Unit::gigaOhm && number >= 1000) {
        number = roundedToSixDigits(number / 1000);
        unit = nextUnit(unit, +1);
    }
    while (unit > Unit::ohm && number > 0 && number < 1) {
        number = roundedToSixDigits(number * 1000);
        unit = nextUnit(unit, -1);
    }
    // Also false for NaN.
    if (!(number >= 1 && number < 1000))
        return std::nullopt;

    // Values from 1 to 10, 10 to 100 and 100 to 1000 are scaled by 100, 10 and 1
    // to three integer digits; of the six significant digits that the number
    // has, the first three are kept.
    const int scaleExponent = number < 10 ? 2 : number < 100 ? 1 : 0;
    const long long sixDigits = std::llround(number * std::pow(10.0, scaleExponent + 3));
    const int threeDigits = static_cast<int>(sixDigits / 1000);

    ValueBands bands{};
    int rest = threeDigits;
    for (int position = digitBandCount - 1; position >= 0; --position) {
        bands[position] = band::colourOfDigit(rest % 10).value();
        rest /= 10;
    }
    bands[digitBandCount]
        = band::colourOfMultiplierExponent(powerOfTen(unit) - scaleExponent).value();
    return bands;
}
