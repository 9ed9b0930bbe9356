// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions: from bands 1 to 4 to the shown resistance, and from a
// typed resistance back to the bands, and that one undoes the other.
#include "colournames.h"
#include "conversion.h"
#include "systemlocale.h"

#include <QLocale>
#include <QTest>
#include <QtMath>

#include <climits>

Q_DECLARE_METATYPE(ValueBands)
Q_DECLARE_METATYPE(Unit)
Q_DECLARE_METATYPE(std::optional<Unit>)

using namespace colours;

namespace {

struct UnitName
{
    Unit unit;
    const char *name;
    int thousands; // the unit is 1000 to this power ohms
};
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

// "КОм 1000, МОм 1": each reading as the window writes it, in order.
QString described(const std::vector<Reading> &readings)
{
    QStringList parts;
    for (const Reading &reading : readings)
        parts << QString::fromUtf8(nameOf(reading.unit).name) + QLatin1Char(' ')
                + numberText(reading.number);
    return parts.join(QStringLiteral(", "));
}

double ohms(const Reading &reading)
{
    return reading.number * std::pow(1000.0, nameOf(reading.unit).thousands);
}

QString described(const ValueBands &bands)
{
    QStringList names;
    for (const band::Colour colour : bands)
        names << QString::fromLatin1(band::nameOf(colour));
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandsReadAsTheirResistance_data();
    void bandsReadAsTheirResistance();
    void typedValueGivesItsBands_data();
    void typedValueGivesItsBands();
    void unitBoxIndexesAreUnits_data();
    void unitBoxIndexesAreUnits();
    void numbersIgnoreTheLocale();
    void everyShownValueTypedBackGivesTheSameResistance();
};

void TestConversion::initTestCase()
{
    verifyTheRussianLocaleWhereAsked();
}

void TestConversion::bandsReadAsTheirResistance_data()
{
    QTest::addColumn<ValueBands>("bands");
    QTest::addColumn<QString>("readings");

    auto row = [](const char *name, ValueBands bands, const char *readings) {
        QTest::newRow(name) << bands << QString::fromUtf8(readings);
    };
    // The multiplier bands, with the smallest and largest digits that show a value.
    row("multiplier Выберите never shows", {white, white, white, none}, "");
    row("silver from 100", {brown, black, black, silver}, "Ом 1");
    row("silver below 100", {black, white, white, silver}, "");
    row("silver 999", {white, white, white, silver}, "Ом 9.99");
    row("gold from 10", {black, brown, black, gold}, "Ом 1");
    row("gold below 10", {black, black, white, gold}, "");
    row("black from 1", {black, black, brown, black}, "Ом 1");
    row("black 999", {white, white, white, black}, "Ом 999");
    row("brown from 10", {black, brown, black, brown}, "КОм 0.1");
    row("brown below 10", {black, black, white, brown}, "");
    row("red always", {black, black, brown, red}, "КОм 0.1");
    row("orange always", {black, black, brown, orange}, "КОм 1");
    row("yellow passes through КОм", {brown, black, black, yellow}, "КОм 1000, МОм 1");
    row("green passes through КОм", {yellow, violet, black, green}, "КОм 47000, МОм 47");
    row("blue passes through КОм", {black, black, brown, blue}, "КОм 1000, МОм 1");
    row("violet passes through КОм and МОм", {brown, black, black, violet},
        "КОм 1e+06, МОм 1000, ГОм 1");
    row("grey passes through КОм and МОм", {white, white, white, grey},
        "КОм 9.99e+07, МОм 99900, ГОм 99.9");
    row("white all four", {white, white, white, white}, "КОм 9.99e+08, МОм 999000, ГОм 999");
    // Markings read as three digits and a multiplier.
    row("yellow violet black brown is 4.7 КОм", {yellow, violet, black, brown}, "КОм 4.7");
    row("brown black black black is 100 Ом", {brown, black, black, black}, "Ом 100");
    row("red red black gold is 22 Ом", {red, red, black, gold}, "Ом 22");
    row("0.1 Ом shows nothing", {black, brown, black, silver}, "");
    row("10 Ом with brown multiplier shows nothing", {black, black, brown, brown}, "");
    row("all digits black shows nothing", {black, black, black, black}, "");
    // Bands that are no digit.
    row("band 1 Выберите", {none, yellow, violet, brown}, "");
    row("band 1 silver", {silver, yellow, violet, brown}, "");
    row("band 2 gold", {brown, gold, black, black}, "");
    row("band 3 Выберите", {brown, black, none, black}, "");
}

void TestConversion::bandsReadAsTheirResistance()
{
    QFETCH(ValueBands, bands);
    QFETCH(QString, readings);

    QCOMPARE(described(readingsOfBands(bands)), readings);
}

void TestConversion::typedValueGivesItsBands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("bands");

    auto row = [](const char *name, const char *typed, Unit unit, const char *bands) {
        QTest::newRow(name) << QString::fromUtf8(typed) << unit << QString::fromLatin1(bands);
    };
    row("4.7 Ом", "4.7", Unit::ohm, "yellow violet black silver");
    row("10 Ом is the second range", "10", Unit::ohm, "brown black black gold");
    row("100 Ом is the third range", "100", Unit::ohm, "brown black black black");
    row("999 Ом", "999", Unit::ohm, "white white white black");
    row("4.7 КОм", "4.7", Unit::kiloOhm, "yellow violet black brown");
    row("47 КОм", "47", Unit::kiloOhm, "yellow violet black red");
    row("470 КОм", "470", Unit::kiloOhm, "yellow violet black orange");
    row("9.9995 КОм stays below 10", "9.9995", Unit::kiloOhm, "white white white brown");
    row("2.2 МОм", "2.2", Unit::megaOhm, "red red black yellow");
    row("1 ГОм", "1", Unit::gigaOhm, "brown black black violet");
    row("999 ГОм", "999", Unit::gigaOhm, "white white white white");
    row("1 Ом", "1", Unit::ohm, "brown black black silver");
    row("fourth digit is cut off", "4.756", Unit::ohm, "yellow violet green silver");
    row("sixth digit rounds up", "4.759996", Unit::ohm, "yellow violet blue silver");
    row("exponent", "1e2", Unit::ohm, "brown black black black");
    row("blanks around", " 4.7 ", Unit::ohm, "yellow violet black silver");
    row("plus sign", "+47", Unit::ohm, "yellow violet black gold");
    // A decimal comma is a decimal point; two separators make no number.
    row("decimal comma", "4,7", Unit::ohm, "yellow violet black silver");
    row("comma and point", "4,7.1", Unit::ohm, "");
    row("two commas", "1,2,3", Unit::ohm, "");
    // Rounding to six digits, not fewer, decides the range.
    row("9.999996 Ом rounds to 10", "9.999996", Unit::ohm, "brown black black gold");
    row("9.999951 Ом stays below 10", "9.999951", Unit::ohm, "white white white silver");
    row("99.99999 КОм rounds to 100", "99.99999", Unit::kiloOhm, "brown black black orange");
    row("999.9951 Ом stays below 1000", "999.9951", Unit::ohm, "white white white black");
    row("999.9999 Ом rounds to 1000, which is 1 КОм", "999.9999", Unit::ohm,
        "brown black black brown");
    row("999.9999 ГОм rounds to 1000, beyond every range", "999.9999", Unit::gigaOhm, "");
    // 1000 and more in a unit is the same resistance in the next larger one.
    row("1000 Ом is 1 КОм", "1000", Unit::ohm, "brown black black brown");
    row("4700 Ом is 4.7 КОм", "4700", Unit::ohm, "yellow violet black brown");
    row("4700 МОм is 4.7 ГОм", "4700", Unit::megaOhm, "yellow violet black violet");
    row("999999.5 Ом rounds to 1 МОм", "999999.5", Unit::ohm, "brown black black yellow");
    row("4700000 КОм is 4.7 ГОм", "4700000", Unit::kiloOhm, "yellow violet black violet");
    row("1000 ГОм is beyond every range", "1000", Unit::gigaOhm, "");
    row("1e12 Ом is 1000 ГОм", "1e12", Unit::ohm, "");
    // Below 1 in a larger unit is the same resistance in the smaller one.
    row("0.47 КОм is 470 Ом", "0.47", Unit::kiloOhm, "yellow violet black black");
    row("0.0022 МОм is 2.2 КОм", "0.0022", Unit::megaOhm, "red red black brown");
    row("0.000001 ГОм is 1 КОм", "0.000001", Unit::gigaOhm, "brown black black brown");
    row("0.47 КОм in comma", "0,47", Unit::kiloOhm, "yellow violet black black");
    row("0.0009999999 КОм rounds to 1 Ом", "0.0009999999", Unit::kiloOhm,
        "brown black black silver");
    // Each step down is rounded again: unrounded, 1e-7 * 1000 * 1000 * 1000 is
    // 99.99999999999999.
    row("0.0000001 ГОм is 100 Ом", "0.0000001", Unit::gigaOhm, "brown black black black");
    // Nothing to show.
    row("0.47 Ом is below every range", "0.47", Unit::ohm, "");
    row("0.0001 КОм is below 1 Ом", "0.0001", Unit::kiloOhm, "");
    row("zero", "0", Unit::ohm, "");
    row("empty field", "", Unit::kiloOhm, "");
    row("letters", "abc", Unit::ohm, "");
    row("negative", "-5", Unit::ohm, "");
    row("negative below one in КОм", "-0.47", Unit::kiloOhm, "");
    row("nan", "nan", Unit::ohm, "");
    row("infinity", "inf", Unit::megaOhm, "");
    row("huge", "1e308", Unit::gigaOhm, "");
    row("hexadecimal", "0x10", Unit::ohm, "");
    row("no unit", "4.7", Unit::none, "");
}

void TestConversion::typedValueGivesItsBands()
{
    QFETCH(QString, typed);
    QFETCH(Unit, unit);
    QFETCH(QString, bands);

    const std::optional<ValueBands> result = bandsOfTypedValue(typed, unit);
    QCOMPARE(result ? described(*result) : QString(), bands);
}

void TestConversion::unitBoxIndexesAreUnits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<std::optional<Unit>>("unit");

    const std::optional<Unit> no;
    QTest::newRow("the empty entry") << 0 << std::optional<Unit>(Unit::none);
    QTest::newRow("Ом") << 1 << std::optional<Unit>(Unit::ohm);
    QTest::newRow("КОм") << 2 << std::optional<Unit>(Unit::kiloOhm);
    QTest::newRow("МОм") << 3 << std::optional<Unit>(Unit::megaOhm);
    QTest::newRow("ГОм") << 4 << std::optional<Unit>(Unit::gigaOhm);
    QTest::newRow("the index of an empty box") << -1 << no;
    QTest::newRow("one past ГОм") << 5 << no;
    QTest::newRow("smallest int") << INT_MIN << no;
    QTest::newRow("largest int") << INT_MAX << no;
}

void TestConversion::unitBoxIndexesAreUnits()
{
    QFETCH(int, index);
    QFETCH(std::optional<Unit>, unit);

    QCOMPARE(unitAt(index), unit);
    if (unit)
        QCOMPARE(indexOf(*unit), index);
}

void TestConversion::numbersIgnoreTheLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString written = numberText(4.7);
    const std::optional<ValueBands> read = bandsOfTypedValue(QStringLiteral("4.7"), Unit::ohm);
    QLocale::setDefault(previous);

    QCOMPARE(written, QStringLiteral("4.7"));
    QVERIFY(read);
    QCOMPARE(described(*read), QStringLiteral("yellow violet black silver"));
}

void TestConversion::everyShownValueTypedBackGivesTheSameResistance()
{
    QStringList failures;
    int shown = 0;
    for (const band::Colour first : colours::all)
        for (const band::Colour second : colours::all)
            for (const band::Colour third : colours::all)
                for (const band::Colour multiplier : colours::all) {
                    const ValueBands bands{first, second, third, multiplier};
                    const std::vector<Reading> readings = readingsOfBands(bands);
                    if (readings.empty())
                        continue;
                    ++shown;
                    const Reading &last = readings.back();
                    const std::optional<ValueBands> typedBack
                        = bandsOfTypedValue(numberText(last.number), last.unit);
                    const bool firstDigitIsNotZero = typedBack && (*typedBack)[0] != black;
                    // 100 ohm shown as 0.1 КОм comes back as 100 Ом: the same resistance.
                    if (!firstDigitIsNotZero
                        || !qFuzzyCompare(ohms(readingsOfBands(*typedBack).back()), ohms(last)))
                        failures << described(bands);
                }
    QCOMPARE(failures, QStringList());
    QVERIFY(shown > 0);
}

QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
