// Whatever text is typed in whatever unit, the bands it gives are in range and
// read back as the typed value cut to three significant digits, or there are none.
// Input: one byte for the unit index (its value modulo 6, so "1" is ohm, "2"
// kilo-ohm, "5" a unit the box does not have), then the text in UTF-8.
#include "bandtable.h"
#include "conversion.h"
#include "property.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr int unitSpan = 5; // the unit box's entries, and one beyond

// A resistance in the decimal form that the bands carry: three digits, the
// first non-zero, times a power of ten, in ohms.
struct Marking
{
    long digits;
    int exponent;
};

// Russian users write a decimal comma; a text with two separators is no number.
std::optional<double> typedNumber(QString text)
{
    if (text.count(QLatin1Char('.')) + text.count(QLatin1Char(',')) > 1)
        return std::nullopt;
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The marking of a typed value: rounded to six significant digits, then cut to
// three; a value below 1 in a unit above ohm counts in the next smaller unit.
std::optional<Marking> expectedMarking(const QString &text, int unit)
{
    const std::optional<double> number = typedNumber(text);
    if (unit < unit::ohm || unit > unit::gigaOhm || !number || !std::isfinite(*number)
        || !(*number > 0))
        return std::nullopt;

    // printf rounds exactly: "d.ddddde±x" is the value's six significant digits.
    char text6[32];
    std::snprintf(text6, sizeof text6, "%.5e", *number);
    const long sixDigits
        = std::strtol(text6, nullptr, 10) * 100000 + std::strtol(text6 + 2, nullptr, 10);
    int exponent = static_cast<int>(std::strtol(text6 + 8, nullptr, 10));
    while (unit > unit::ohm && exponent < 0) {
        exponent += 3;
        --unit;
    }
    if (exponent < 0 || exponent > 2)
        return std::nullopt;
    return Marking{sixDigits / 1000, exponent - 2 + 3 * (unit - unit::ohm)};
}

void checkBands(const ValueBands &bands, const Marking &expected, const QString &input)
{
    for (int position = 0; position < 3; ++position)
        require(bands[position] >= band::bandOfDigit(0) && bands[position] < band::count,
                "a digit band is black to white", input);
    require(bands[0] != band::bandOfDigit(0), "the first digit is not zero", input);
    require(bands[3] > band::none && bands[3] < band::count, "the multiplier band is a colour",
            input);

    const std::vector<Reading> readings = readingsOfBands(bands);
    require(!readings.empty(), "the bands give a reading", input);
    const Reading &shown = readings.back();
    require(numberText(shown.number).toDouble()
                == decimal(expected.digits, expected.exponent - 3 * (shown.unitIndex - unit::ohm)),
            "the bands read back as the value cut to three digits", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int unit = data[0] % (unitSpan + 1);
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    const QString input = QStringLiteral("\"%1\" in unit %2").arg(text).arg(unit);

    const std::optional<ValueBands> bands = bandsOfTypedValue(text, unit);
    const std::optional<Marking> expected = expectedMarking(text, unit);
    require(bands.has_value() == expected.has_value(),
            "bands exactly for a number of 1 ohm to below 1000 in a unit", input);
    if (bands)
        checkBands(*bands, *expected, input);
    return 0;
}
