// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversion.h"

#include <algorithm>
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

bool isAsciiDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

bool isSign(QChar character)
{
    return character == QLatin1Char('+') || character == QLatin1Char('-');
}

// A positive number exactly as its decimal text says: its digits from the
// first that is not 0, and the power of ten of that first digit.
struct Decimal
{
    QString digits;
    long long exponent;
};

// Far beyond every unit, and far from overflowing when a long text moves it.
constexpr long long exponentBeyondEveryUnit = 1'000'000'000'000'000;

// The exponent written from position on ("e-3"), 0 where none is written;
// position moves past it. Nothing for an "e" without digits.
std::optional<long long> writtenExponent(const QString &text, qsizetype &position)
{
    const auto at
        = [&text](qsizetype where) { return where < text.size() ? text.at(where) : QChar(); };
    if (at(position).toLower() != QLatin1Char('e'))
        return 0;
    ++position;
    const bool negative = at(position) == QLatin1Char('-');
    if (isSign(at(position)))
        ++position;
    if (!isAsciiDigit(at(position)))
        return std::nullopt;
    long long exponent = 0;
    for (; isAsciiDigit(at(position)); ++position)
        exponent = std::min(exponent * 10 + at(position).digitValue(), exponentBeyondEveryUnit);
    return negative ? -exponent : exponent;
}

// A sign, digits with at most one decimal point or comma (Russian users write
// a comma), an exponent, blanks around it; nothing for any other text, nor
// for zero or a negative number.
std::optional<Decimal> typedDecimal(const QString &typed)
{
    const QString text = typed.trimmed();
    qsizetype position = 0;
    bool negative = false;
    if (!text.isEmpty() && isSign(text.front()))
        negative = text.at(position++) == QLatin1Char('-');
    QString digits;
    qsizetype wholeDigits = -1; // the digits before the separator
    for (; position < text.size(); ++position) {
        const QChar character = text.at(position);
        if (isAsciiDigit(character))
            digits.append(character);
        else if (wholeDigits < 0
                 && (character == QLatin1Char('.') || character == QLatin1Char(',')))
            wholeDigits = digits.size();
        else
            break;
    }
    if (wholeDigits < 0)
        wholeDigits = digits.size();
    const std::optional<long long> exponent = writtenExponent(text, position);
    const qsizetype leadingZeros
        = std::find_if(digits.cbegin(), digits.cend(),
                       [](QChar digit) { return digit != QLatin1Char('0'); })
        - digits.cbegin();
    if (!exponent || position != text.size() || negative || leadingZeros == digits.size())
        return std::nullopt;
    return Decimal{digits.mid(leadingZeros), *exponent + wholeDigits - leadingZeros - 1};
}

// A number rounded to six significant digits: significand × 10^(exponent - 5),
// the significand from 100000 to 999999.
struct SixDigits
{
    long long significand;
    long long exponent;
};

SixDigits roundedToSixDigits(const Decimal &number)
{
    constexpr int kept = 6;
    long long significand = 0;
    for (int place = 0; place < kept; ++place)
        significand = significand * 10
            + (place < number.digits.size() ? number.digits.at(place).digitValue() : 0);
    // A tie rounds up, as does anything above it.
    if (number.digits.size() > kept && number.digits.at(kept) >= QLatin1Char('5'))
        ++significand;
    if (significand == 1'000'000)
        return {100'000, number.exponent + 1};
    return {significand, number.exponent};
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
    const std::optional<Decimal> typedNumber = typedDecimal(typed);
    if (!typedNumber)
        return std::nullopt;
    const SixDigits number = roundedToSixDigits(*typedNumber);
    // 4700 ohm is 4.7 kilo-ohm and 0.47 kilo-ohm is 470 ohm: the bands say the
    // resistance in ohms, from 1 (10^0) to below 1000 giga-ohm (10^12).
    const long long ohmsExponent = number.exponent + powerOfTen(unit);
    if (ohmsExponent < 0 || ohmsExponent > 11)
        return std::nullopt;

    // Of the six significant digits, the first three are the digit bands.
    ValueBands bands{};
    long long rest = number.significand / 1000;
    for (int position = digitBandCount - 1; position >= 0; --position) {
        bands[position] = band::colourOfDigit(static_cast<int>(rest % 10)).value();
        rest /= 10;
    }
    bands[digitBandCount]
        = band::colourOfMultiplierExponent(static_cast<int>(ohmsExponent) - (digitBandCount - 1))
              .value();
    return bands;
}
