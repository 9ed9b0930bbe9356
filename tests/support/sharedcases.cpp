// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sharedcases.h"

#include <QtGlobal>

using namespace colours;

const std::array<ColourItem, band::colourCount> colourItems{{
    {none, "Выберите", ""},
    {silver, "Серебро", "#ccffff"},
    {gold, "Золото", "#ffcc00"},
    {black, "Черный", "#000000"},
    {brown, "Коричневый", "#800000"},
    {red, "Красный", "#ff0000"},
    {orange, "Оранжевый", "#ff9900"},
    {yellow, "Желтый", "#ffff00"},
    {green, "Зеленый", "#008000"},
    {blue, "Голубой", "#0000ff"},
    {violet, "Фиолетовый", "#800080"},
    {grey, "Серый", "#cccccc"},
    {white, "Белый", "#ffffff"},
}};

const std::array<BandEntry, 7> toleranceEntries{{
    {1, "% - (+/-) 10", silver},
    {2, "% - (+/-) 5", gold},
    {3, "% - (+/-) 1", brown},
    {4, "% - (+/-) 2", red},
    {5, "% - (+/-) 0,5", green},
    {6, "% - (+/-) 0,25", blue},
    {7, "% - (+/-) 0,1", violet},
}};

const std::array<BandEntry, 7> tcrEntries{{
    {1, "ТКС - 100", brown},
    {2, "ТКС - 50", red},
    {3, "ТКС - 15", orange},
    {4, "ТКС - 25", yellow},
    {5, "ТКС - 10", blue},
    {6, "ТКС - 5", violet},
    {7, "ТКС - 1", white},
}};

const std::array<UnitName, 5> unitNames{{
    {Unit::none, "", 0},
    {Unit::ohm, "Ом", 0},
    {Unit::kiloOhm, "КОм", 1},
    {Unit::megaOhm, "МОм", 2},
    {Unit::gigaOhm, "ГОм", 3},
}};

const UnitName &nameOf(Unit unit)
{
    for (const UnitName &name : unitNames) {
        if (name.unit == unit)
            return name;
    }
    qFatal("a unit without a name");
}

QList<TypedValue> typedValues()
{
    const auto ohm = Unit::ohm;
    const auto kiloOhm = Unit::kiloOhm;
    const auto megaOhm = Unit::megaOhm;
    const auto gigaOhm = Unit::gigaOhm;
    const QList<band::Colour> noBands;
    const auto utf8 = [](const char *text) { return QString::fromUtf8(text); };
    return {
        {"4.7 Ом", utf8("4.7"), ohm, {yellow, violet, black, silver}},
        {"10 Ом is the second range", utf8("10"), ohm, {brown, black, black, gold}},
        {"100 Ом is the third range", utf8("100"), ohm, {brown, black, black, black}},
        {"999 Ом", utf8("999"), ohm, {white, white, white, black}},
        {"4.7 КОм", utf8("4.7"), kiloOhm, {yellow, violet, black, brown}},
        {"47 КОм", utf8("47"), kiloOhm, {yellow, violet, black, red}},
        {"470 КОм", utf8("470"), kiloOhm, {yellow, violet, black, orange}},
        {"9.9995 КОм stays below 10", utf8("9.9995"), kiloOhm, {white, white, white, brown}},
        {"2.2 МОм", utf8("2.2"), megaOhm, {red, red, black, yellow}},
        {"1 ГОм", utf8("1"), gigaOhm, {brown, black, black, violet}},
        {"999 ГОм", utf8("999"), gigaOhm, {white, white, white, white}},
        {"1 Ом", utf8("1"), ohm, {brown, black, black, silver}},
        {"fourth digit is cut off", utf8("4.756"), ohm, {yellow, violet, green, silver}},
        {"sixth digit rounds up", utf8("4.759996"), ohm, {yellow, violet, blue, silver}},
        {"exponent", utf8("1e2"), ohm, {brown, black, black, black}},
        {"negative exponent", utf8("4700E-3"), kiloOhm, {yellow, violet, black, brown}},
        {"blanks around", utf8(" 4.7 "), ohm, {yellow, violet, black, silver}},
        {"a plus in the exponent", utf8("1e+3"), ohm, {brown, black, black, brown}},
        {"plus sign", utf8("+47"), ohm, {yellow, violet, black, gold}},
        {"leading zeros", utf8("0047"), ohm, {yellow, violet, black, gold}},
        {"point without fraction", utf8("47."), ohm, {yellow, violet, black, gold}},
        {"fraction without whole digits", utf8(".47"), kiloOhm, {yellow, violet, black, black}},
        // A decimal comma is a decimal point; two separators make no number.
        {"decimal comma", utf8("4,7"), ohm, {yellow, violet, black, silver}},
        {"comma and point", utf8("4,7.1"), ohm, noBands},
        {"two commas", utf8("1,2,3"), kiloOhm, noBands},
        // Six digits of the decimal text, not of the nearest double, decide
        // the bands: 2.009995 is 2.00999499... as a double.
        {"a tie at the seventh digit rounds up",
         utf8("2.009995"),
         ohm,
         {red, black, brown, silver}},
        {"a tie after a 9 carries", utf8("1.099995"), kiloOhm, {brown, brown, black, brown}},
        {"below a tie rounds down", utf8("2.0099949999"), ohm, {red, black, black, silver}},
        {"a tie far past the point", utf8("0.000002009995"), megaOhm, {red, black, brown, silver}},
        // Rounding to six digits, not fewer, decides the range.
        {"9.999996 Ом rounds to 10", utf8("9.999996"), ohm, {brown, black, black, gold}},
        {"9.999951 Ом stays below 10", utf8("9.999951"), ohm, {white, white, white, silver}},
        {"99.99999 КОм rounds to 100", utf8("99.99999"), kiloOhm, {brown, black, black, orange}},
        {"999.9951 Ом stays below 1000", utf8("999.9951"), ohm, {white, white, white, black}},
        {"999.9999 Ом rounds to 1000, which is 1 КОм",
         utf8("999.9999"),
         ohm,
         {brown, black, black, brown}},
        {"999.9999 ГОм rounds to 1000, beyond every range", utf8("999.9999"), gigaOhm, noBands},
        // 1000 and more in a unit is the same resistance in the next larger one.
        {"1000 Ом is 1 КОм", utf8("1000"), ohm, {brown, black, black, brown}},
        {"4700 Ом is 4.7 КОм", utf8("4700"), ohm, {yellow, violet, black, brown}},
        {"4700 МОм is 4.7 ГОм", utf8("4700"), megaOhm, {yellow, violet, black, violet}},
        {"999999.5 Ом rounds to 1 МОм", utf8("999999.5"), ohm, {brown, black, black, yellow}},
        {"4700000 КОм is 4.7 ГОм", utf8("4700000"), kiloOhm, {yellow, violet, black, violet}},
        {"1000 ГОм is beyond every range", utf8("1000"), gigaOhm, noBands},
        {"1e12 Ом is 1000 ГОм", utf8("1e12"), ohm, noBands},
        // Below 1 in a larger unit is the same resistance in the smaller one.
        {"0.47 КОм is 470 Ом", utf8("0.47"), kiloOhm, {yellow, violet, black, black}},
        {"0.0022 МОм is 2.2 КОм", utf8("0.0022"), megaOhm, {red, red, black, brown}},
        {"0.000001 ГОм is 1 КОм", utf8("0.000001"), gigaOhm, {brown, black, black, brown}},
        {"0.47 КОм in comma", utf8("0,47"), kiloOhm, {yellow, violet, black, black}},
        {"0.0009999999 КОм rounds to 1 Ом",
         utf8("0.0009999999"),
         kiloOhm,
         {brown, black, black, silver}},
        {"0.0000001 ГОм is 100 Ом", utf8("0.0000001"), gigaOhm, {brown, black, black, black}},
        // Nothing to show.
        {"0.47 Ом is below every range", utf8("0.47"), ohm, noBands},
        {"0.5 Ом is below every range", utf8("0,5"), ohm, noBands},
        {"0.0001 КОм is below 1 Ом", utf8("0.0001"), kiloOhm, noBands},
        {"zero", utf8("0"), ohm, noBands},
        {"minus zero", utf8("-0"), kiloOhm, noBands},
        {"empty field", utf8(""), kiloOhm, noBands},
        {"letters", utf8("abc"), ohm, noBands},
        {"negative", utf8("-5"), ohm, noBands},
        {"negative below one in КОм", utf8("-0.47"), kiloOhm, noBands},
        {"nan", utf8("nan"), ohm, noBands},
        {"infinity", utf8("inf"), megaOhm, noBands},
        {"huge", utf8("1e308"), gigaOhm, noBands},
        {"tiny", utf8("1e-308"), ohm, noBands},
        {"an exponent past every integer", utf8("1e99999999999999999999"), ohm, noBands},
        // 2^64, which a 64-bit count would wrap round to 0.
        {"an exponent of 2 to the 64", utf8("1e18446744073709551616"), ohm, noBands},
        {"an exponent without digits", utf8("4.7e"), ohm, noBands},
        {"an exponent without a number", utf8("e3"), ohm, noBands},
        {"a point alone", utf8("."), ohm, noBands},
        {"a sign alone", utf8("+"), ohm, noBands},
        // Only the digits, separators and signs of the C locale are read.
        {"thousands apart", utf8("1 000"), ohm, noBands},
        {"a Cyrillic е for the exponent", utf8("1е3"), ohm, noBands},
        {"a typographic minus", utf8("1e−3"), kiloOhm, noBands},
        {"hexadecimal", utf8("0x10"), ohm, noBands},
        {"a value in the Russian shorthand", utf8("4k7"), kiloOhm, noBands},
        {"a unit letter after it", utf8("4,7к"), kiloOhm, noBands},
        {"no unit", utf8("4.7"), Unit::none, noBands},
    };
}
