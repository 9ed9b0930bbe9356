// The two conversions of the calculator: from the colours of bands 1 to 4 to
// the resistance shown in the value field and unit box, and from a typed
// resistance in a unit back to those four colours.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace unit {
// Positions in the unit box; 0 is its empty entry.
constexpr int none = 0;
constexpr int ohm = 1;
constexpr int kiloOhm = 2;
constexpr int megaOhm = 3;
constexpr int gigaOhm = 4;
} // namespace unit

// Band indexes of the three digit bands and the multiplier band, in that order.
using ValueBands = std::array<int, 4>;

struct Reading
{
    int unitIndex;
    double number; // the resistance in that unit
};

// The readings that the bands give, in the order in which the window writes
// them: a marking of a megohm or more first passes through the smaller units,
// and the last reading is what stays on screen. Empty when the bands give no
// value, which leaves the window as it was.
std::vector<Reading> readingsOfBands(const ValueBands &bands);

// Numbers written into the value field: six significant digits, a full stop.
QString numberText(double number);

// The bands of a resistance typed as chislo in the unit kiloom, cut to three
// significant digits; nothing for no unit, for text that is no number or a
// value outside 1 ohm to below 1000 giga-ohm.
std::optional<ValueBands> bandsOfTypedValue(const QString &chislo, int kiloom);
