// Whatever the colours of bands 1 to 4, every reading they give is the value of
// the bands in its unit, and the one that stays on screen lies in 0.01 to 999.
// Input: four bytes, the band indexes modulo 13 ("A" is "Выберите", "B"
// silver, "D" black ... "M" white).
#include "bandtable.h"
#include "conversion.h"
#include "property.h"

#include <cstdint>
#include <optional>

namespace {

// The value of the bands in ohms: digits × 10^exponent.
struct Marking
{
    long digits;
    int exponent;
};

std::optional<Marking> markingOf(const ValueBands &bands)
{
    long digits = 0;
    for (int position = 0; position < 3; ++position) {
        const std::optional<int> digit = band::digit(bands[position]);
        if (!digit)
            return std::nullopt;
        digits = digits * 10 + *digit;
    }
    if (digits == 0 || bands[3] == band::none)
        return std::nullopt;
    return Marking{digits, band::multiplierExponent(bands[3])};
}

bool atLeastPowerOfTen(const Marking &value, int exponent)
{
    long threshold = 1;
    for (int power = value.exponent; power < exponent; ++power)
        threshold *= 10;
    return value.digits >= threshold;
}

// A value below 1 ohm is never shown, nor one below 100 ohms whose multiplier
// is above ×1: no unit reads it.
bool isShown(const Marking &value)
{
    return atLeastPowerOfTen(value, 0) && (value.exponent <= 0 || atLeastPowerOfTen(value, 2));
}

void checkReadings(const std::vector<Reading> &readings, const Marking &value, const QString &input)
{
    int previousUnit = unit::none;
    for (const Reading &reading : readings) {
        require(reading.unitIndex > previousUnit && reading.unitIndex <= unit::gigaOhm,
                "each reading is in a larger unit of the unit box", input);
        previousUnit = reading.unitIndex;
        require(numberText(reading.number).toDouble()
                    == decimal(value.digits, value.exponent - 3 * (reading.unitIndex - unit::ohm)),
                "the number text of a reading is the value of the bands in its unit", input);
    }
    const double shown = readings.back().number;
    require(shown >= 0.01 && shown <= 999, "the number left on screen lies in 0.01 to 999", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    ValueBands bands{};
    for (std::size_t position = 0; position < bands.size(); ++position)
        bands[position] = data[position] % band::count;
    const QString input = QStringLiteral("bands %1 %2 %3 %4")
                              .arg(bands[0])
                              .arg(bands[1])
                              .arg(bands[2])
                              .arg(bands[3]);

    const std::vector<Reading> readings = readingsOfBands(bands);
    const std::optional<Marking> value = markingOf(bands);
    require(readings.empty() == !(value && isShown(*value)),
            "a reading exactly for three digits worth at least 1 ohm, and 100 ohms "
            "above the multiplier ×1",
            input);
    if (!readings.empty())
        checkReadings(readings, *value, input);
    return 0;
}
