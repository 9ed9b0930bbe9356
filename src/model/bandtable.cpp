#include "bandtable.h"

#include <array>

namespace band {
namespace {

constexpr int firstDigitBand = 3; // "Черный" is digit 0 and multiplier 1

struct Colour
{
    const char *text;   // the item text, UTF-8
    const char *swatch; // "#rrggbb", nullptr for no colour
    int tolerance;      // tolerance box index, noEntry for none
    int tcr;            // TCR box index, noEntry for none
};

constexpr std::array<Colour, count> colours{{
    {"Выберите", nullptr, noEntry, noEntry},
    {"Серебро", "#ccffff", 1, noEntry},
    {"Золото", "#ffcc00", 2, noEntry},
    {"Черный", "#000000", noEntry, noEntry},
    {"Коричневый", "#800000", 3, 1},
    {"Красный", "#ff0000", 4, 2},
    {"Оранжевый", "#ff9900", noEntry, 3},
    {"Желтый", "#ffff00", noEntry, 4},
    {"Зеленый", "#008000", 5, noEntry},
    {"Голубой", "#0000ff", 6, 5},
    {"Фиолетовый", "#800080", 7, 6},
    {"Серый", "#cccccc", noEntry, noEntry},
    {"Белый", "#ffffff", noEntry, 7},
}};

std::optional<int> entryOf(int index, int Colour::*role)
{
    if (!isBand(index) || colours[index].*role == noEntry)
        return std::nullopt;
    return colours[index].*role;
}

std::optional<int> bandOf(int entry, int Colour::*role)
{
    if (entry == noEntry)
        return std::nullopt;
    for (int index = 0; index < count; ++index) {
        if (colours[index].*role == entry)
            return index;
    }
    return std::nullopt;
}

} // namespace

bool isBand(int index)
{
    return index >= 0 && index < count;
}

QString itemText(int index)
{
    return isBand(index) ? QString::fromUtf8(colours[index].text) : QString();
}

std::optional<QLatin1String> swatch(int index)
{
    if (!isBand(index) || colours[index].swatch == nullptr)
        return std::nullopt;
    return QLatin1String(colours[index].swatch);
}

std::optional<int> digit(int index)
{
    if (index < firstDigitBand || index >= count)
        return std::nullopt;
    return index - firstDigitBand;
}

int bandOfDigit(int digit)
{
    return digit + firstDigitBand;
}

int multiplierExponent(int index)
{
    return index - firstDigitBand;
}

int bandOfMultiplierExponent(int exponent)
{
    return exponent + firstDigitBand;
}

std::optional<int> toleranceOfBand(int index)
{
    return entryOf(index, &Colour::tolerance);
}

std::optional<int> bandOfTolerance(int toleranceIndex)
{
    return bandOf(toleranceIndex, &Colour::tolerance);
}

std::optional<int> tcrOfBand(int index)
{
    return entryOf(index, &Colour::tcr);
}

std::optional<int> bandOfTcr(int tcrIndex)
{
    return bandOf(tcrIndex, &Colour::tcr);
}

} // namespace band
