// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever text is typed in whatever unit, the bands it gives are in range and
// read back as the typed value cut to three significant digits, or there are none.
// The expected value comes from a reading of the text of this target's own.
// Input: the unit box's index as a 32-bit little-endian integer (1 is ohm,
// 4 giga-ohm, anything else no unit), then the text in UTF-8.
#include "conversion.h"
#include "property.h"

#include <QChar>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

std::optional<double> typedNumber(const QString &typed)
{
    const std::optional<std::string> text = decimalText(typed);
    if (!text)
        return std::nullopt;
    // from_chars takes no plus sign.
    const char *begin = text->data() + ((*text)[0] == '+' ? 1 : 0);
    const char *end = text->data() + text->size();
    double number = 0;
    const std::from_chars_result result = std::from_chars(begin, end, number);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

// The marking of a typed value: rounded to six significant digits, then cut to
// three.
std::optional<Marking> expectedMarking(const QString &typed, int unit)
{
    const std::optional<double> number = typedNumber(typed);
    if (unit < ohmIndex || unit > gigaOhmIndex || !number || !(*number > 0))
        return std::nullopt;

    // printf rounds exactly: "d.ddddde±x" is the value's six significant digits.
    char rounded[32];
    std::snprintf(rounded, sizeof rounded, "%.5e", *number);
    const long sixDigits
        = std::strtol(rounded, nullptr, 10) * 100000 + std::strtol(rounded + 2, nullptr, 10);
    int exponent = static_cast<int>(std::strtol(rounded + 8, nullptr, 10));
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
    return Marking{sixDigits / 1000, exponent - 2 + 3 * (unit - ohmIndex)};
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
    const QString input = QStringLiteral("\"%1\" in unit %2").arg(text).arg(unitIndex);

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
