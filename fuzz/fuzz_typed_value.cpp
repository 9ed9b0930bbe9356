// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever text is typed in whatever unit, the bands it gives are in range and
// read back as the typed value cut to three significant digits, or there are none.
// The expected value comes from a reading of the text of this target's own,
// in decimal arithmetic on the typed digits, as a person rounds.
// Input: the unit box's index as a 32-bit little-endian integer (1 is ohm,
// 4 giga-ohm, anything else no unit), then the text in UTF-8.
#include "conversion.h"
#include "property.h"

#include <QChar>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr int ohmIndex = 1;
constexpr int gigaOhmIndex = 4;
constexpr int blackIndex = 3; // the digit 0 and the multiplier ×1
constexpr int whiteIndex = 12;

// A resistance in the decimal form that the bands carry: three digits, the
// first non-zero, times a power of ten, in ohms.
struct Marking
{
    long digits;
    int exponent;
};

bool isAsciiDigit(char character)
{
    return character >= '0' && character <= '9';
}

// A decimal number as a person types it: a sign, digits with at most one
// decimal point or comma, an exponent; blanks around it are no part of it.
std::optional<std::string> decimalText(const QString &typed)
{
    int first = 0;
    int last = static_cast<int>(typed.size());
    while (first < last && typed.at(first).isSpace())
        ++first;
    while (last > first && typed.at(last - 1).isSpace())
        --last;
    std::string text;
    for (int position = first; position < last; ++position) {
        const QChar character = typed.at(position);
        if (character.unicode() > 0x7f)
            return std::nullopt;
        text += character == QLatin1Char(',') ? '.' : static_cast<char>(character.unicode());
    }

    std::size_t position = 0;
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        ++position;
    std::size_t digits = 0;
    for (; position < text.size() && isAsciiDigit(text[position]); ++position)
        ++digits;
    if (position < text.size() && text[position] == '.')
        ++position;
    for (; position < text.size() && isAsciiDigit(text[position]); ++position)
        ++digits;
    if (digits == 0)
        return std::nullopt;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        ++position;
        if (position < text.size() && (text[position] == '+' || text[position] == '-'))
            ++position;
        const std::size_t exponentStart = position;
        while (position < text.size() && isAsciiDigit(text[position]))
            ++position;
        if (position == exponentStart)
            return std::nullopt;
    }
    if (position != text.size())
        return std::nullopt;
    return text;
}

// A positive typed number as scientific notation: its significant digits,
// the first not 0, and the power of ten of the first.
struct Scientific
{
    std::string digits;
    long long exponent;
};

std::optional<Scientific> scientificOf(const std::string &text)
{
    if (text[0] == '-')
        return std::nullopt;
    const std::size_t exponentMark = text.find_first_of("eE");
    const std::string mantissa
        = text.substr(text[0] == '+' ? 1 : 0, exponentMark - (text[0] == '+' ? 1 : 0));
    long long written = 0;
    if (exponentMark != std::string::npos) {
        const std::string exponentText = text.substr(exponentMark + 1);
        const std::size_t firstDigit = exponentText.find_first_not_of("+-0");
        // An exponent of sixteen digits or more is beyond every unit.
        const std::string significantExponent
            = firstDigit == std::string::npos ? "0" : exponentText.substr(firstDigit);
        written = significantExponent.size() > 15 ? 1'000'000'000'000'000
                                                  : std::stoll(significantExponent);
        if (exponentText[0] == '-')
            written = -written;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits = mantissa;
    if (point < digits.size())
        digits.erase(point, 1);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return std::nullopt;
    return Scientific{digits.substr(first),
                      written + static_cast<long long>(point) - static_cast<long long>(first) - 1};
}

// The marking of a typed value: its decimal digits rounded to six significant
// digits as on paper (add 5 in the seventh place, keep six), then cut to three.
std::optional<Marking> expectedMarking(const QString &typed, int unit)
{
    const std::optional<std::string> text = decimalText(typed);
    if (unit < ohmIndex || unit > gigaOhmIndex || !text)
        return std::nullopt;
    const std::optional<Scientific> number = scientificOf(*text);
    if (!number)
        return std::nullopt;

    std::string sevenDigits = number->digits.substr(0, 7);
    sevenDigits.resize(7, '0');
    long sixDigits = (std::stol(sevenDigits) + 5) / 10;
    long long exponent = number->exponent;
    if (sixDigits == 1'000'000) {
        sixDigits = 100'000;
        ++exponent;
    }
    // The decimal exponent says the unit: 0 to 2 in the unit itself, above in a
    // larger one, below in a smaller one, as far as the units go.
    while (unit < gigaOhmIndex && exponent > 2) {
        exponent -= 3;
        ++unit;
    }
    while (unit > ohmIndex && exponent < 0) {
        exponent += 3;
        --unit;
    }
    if (exponent < 0 || exponent > 2)
        return std::nullopt;
    return Marking{sixDigits / 1000, static_cast<int>(exponent) - 2 + 3 * (unit - ohmIndex)};
}

void checkBands(const ValueBands &bands, const Marking &expected, const QString &input)
{
    long digits = 0;
    for (int position = 0; position < 3; ++position) {
        const int index = band::indexOf(bands[position]);
        require(index >= blackIndex && index <= whiteIndex, "a digit band is black to white",
                input);
        digits = digits * 10 + (index - blackIndex);
    }
    require(digits == expected.digits, "the digit bands are the first three digits", input);
    require(band::indexOf(bands[3]) - blackIndex == expected.exponent,
            "the multiplier band is the power of ten of the third digit", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::int32_t unitIndex = 0;
    if (size < sizeof unitIndex)
        return 0;
    std::memcpy(&unitIndex, data, sizeof unitIndex);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + sizeof unitIndex),
                                           static_cast<int>(size - sizeof unitIndex));
    const QString input = QStringLiteral("\"%1\" in unit %2").arg(text, QString::number(unitIndex));

    const std::optional<Unit> unit = unitAt(unitIndex);
    require(unit.has_value() == (unitIndex >= 0 && unitIndex <= gigaOhmIndex),
            "exactly the indexes of the unit box are units", input);
    if (!unit)
        return 0;
    require(indexOf(*unit) == unitIndex, "a unit keeps its index", input);

    const std::optional<ValueBands> bands = bandsOfTypedValue(text, *unit);
    const std::optional<Marking> expected = expectedMarking(text, unitIndex);
    require(bands.has_value() == expected.has_value(),
            "bands exactly for a resistance of 1 ohm to below 1000 giga-ohm", input);
    if (bands)
        checkBands(*bands, *expected, input);
    return 0;
}
