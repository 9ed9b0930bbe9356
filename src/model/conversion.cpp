#include "conversion.h"

#include "bandtable.h"

#include <cmath>

namespace {

constexpr int digitBandCount = 3;

// The units above ohm take over from a reading of 100 or more, once the
// multiplier band reaches the unit's range.
struct LargerUnit
{
    int unitIndex;
    double minStepen;
    double ohms;
};
constexpr std::array<LargerUnit, 3> largerUnits{{
    {unit::kiloOhm, 1e1, 1e3},
    {unit::megaOhm, 1e4, 1e6},
    {unit::gigaOhm, 1e7, 1e9},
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

} // namespace

QString numberText(double number)
{
    return QString::number(number, 'g', 6);
}

std::vector<Reading> readingsOfBands(const ValueBands &bands)
{
    const std::optional<int> cb1 = band::digit(bands[0]);
    const std::optional<int> cb2 = band::digit(bands[1]);
    const std::optional<int> cb3 = band::digit(bands[2]);
    if (!cb1 || !cb2 || !cb3)
        return {};
    const double stepen = std::pow(10.0, band::multiplierExponent(bands[3]));
    const QString a = QString::number(*cb1) + QString::number(*cb2) + QString::number(*cb3);
    const double b = a.toInt() * stepen;

    std::vector<Reading> readings;
    if (b >= 1 && stepen <= 1)
        readings.push_back({unit::ohm, b});
    for (const LargerUnit &larger : largerUnits) {
        if (b >= 100 && stepen >= larger.minStepen)
            readings.push_back({larger.unitIndex, b / larger.ohms});
    }
    return readings;
}

std::optional<ValueBands> bandsOfTypedValue(const QString &chislo, int kiloom)
{
    if (kiloom < unit::ohm || kiloom > unit::gigaOhm)
        return std::nullopt;

    // Rounding first, as the number text rounds, keeps a value such as
    // 9.999996 out of a range that its text has already left.
    double double_chislo = roundedToSixDigits(parsedNumber(chislo));
    // 0.47 kilo-ohm is 470 ohm: such values are read in the next smaller unit.
    while (kiloom > unit::ohm && double_chislo > 0 && double_chislo < 1) {
        double_chislo = roundedToSixDigits(double_chislo * 1000);
        --kiloom;
    }
    // Also false for NaN.
    if (!(double_chislo >= 1 && double_chislo < 1000))
        return std::nullopt;

    // Values from 1 to 10, 10 to 100 and 100 to 1000 are scaled by 100, 10 and 1
    // to three integer digits.
    const int scaleExponent = double_chislo < 10 ? 2 : double_chislo < 100 ? 1 : 0;
    const QString string_chislo = numberText(double_chislo * std::pow(10.0, scaleExponent));
    const QString str1 = string_chislo.left(digitBandCount);

    ValueBands bands{};
    for (int position = 0; position < digitBandCount; ++position)
        bands[position] = band::bandOfDigit(str1.at(position).digitValue());
    const int unitExponent = 3 * (kiloom - unit::ohm);
    bands[digitBandCount] = band::bandOfMultiplierExponent(unitExponent - scaleExponent);
    return bands;
}
