// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions: from bands 1 to 4 to the shown resistance, and from a
// typed resistance back to the bands, and that one undoes the other.
#include "sharedcases.h"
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

// "КОм 1000, МОм 1": each reading as the window writes it, in order.
QString described(const std::vector<Reading> &readings)
{
    QStringList parts;
    for (const Reading &reading : readings)
        parts << QString::fromUtf8(nameOf(reading.unit).text) + QLatin1Char(' ')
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

// The colour code as every resistor carries it, written out here rather than
// read from the model: the digit of each list entry ("Выберите", silver and
// gold have none) and its multiplier's power of ten ("Выберите" has none).
struct Code
{
    std::optional<int> digit;
    std::optional<int> exponent;
};
constexpr std::array<Code, band::colourCount> colourCode{{
    {std::nullopt, std::nullopt}, // Выберите
    {std::nullopt, -2},           // silver
    {std::nullopt, -1},           // gold
    {0, 0},                       // black
    {1, 1},                       // brown
    {2, 2},                       // red
    {3, 3},                       // orange
    {4, 4},                       // yellow
    {5, 5},                       // green
    {6, 6},                       // blue
    {7, 7},                       // violet
    {8, 8},                       // grey
    {9, 9},                       // white
}};

// The value of bands 1 to 4 in ohms: digits × 10^exponent.
struct Marking
{
    long digits;
    int exponent;
};

std::optional<Marking> markingOf(const ValueBands &bands)
{
    long digits = 0;
    for (std::size_t position = 0; position < 3; ++position) {
        const std::optional<int> digit = colourCode.at(band::indexOf(bands[position])).digit;
        if (!digit)
            return std::nullopt;
        digits = digits * 10 + *digit;
    }
    const std::optional<int> exponent = colourCode.at(band::indexOf(bands[3])).exponent;
    if (digits == 0 || !exponent)
        return std::nullopt;
    return Marking{digits, *exponent};
}

bool atLeastPowerOfTen(const Marking &value, int exponent)
{
    long threshold = 1;
    for (int power = value.exponent; power < exponent; ++power)
        threshold *= 10;
    return value.digits >= threshold;
}

// Ohm reads multipliers up to ×1 from 1 ohm on; each larger unit takes over
// from 100 ohms once the multiplier reaches its first power of ten. The
// window writes the units in this order, and the last stays on screen.
struct UnitRange
{
    Unit unit;
    int lowestExponent;
    int highestExponent;
    int lowestOhmsExponent;
};
constexpr std::array<UnitRange, 4> unitRanges{{
    {Unit::ohm, -2, 0, 0},
    {Unit::kiloOhm, 1, 9, 2},
    {Unit::megaOhm, 4, 9, 2},
    {Unit::gigaOhm, 7, 9, 2},
}};

// The double nearest to digits × 10^exponent, as the number text of that value parses.
double decimal(long digits, int exponent)
{
    return QByteArray::number(static_cast<qlonglong>(digits))
        .append('e')
        .append(QByteArray::number(exponent))
        .toDouble();
}

// All 13^4 combinations of bands 1 to 4: few enough to check every one.
std::vector<ValueBands> everyCombination()
{
    std::vector<ValueBands> combinations;
    for (const band::Colour first : colours::all)
        for (const band::Colour second : colours::all)
            for (const band::Colour third : colours::all)
                for (const band::Colour multiplier : colours::all)
                    combinations.push_back({first, second, third, multiplier});
    return combinations;
}

// "КОм 4.7": the units that the colour code gives, each with its value.
QStringList expectedReadings(const Marking &value)
{
    QStringList readings;
    for (const UnitRange &range : unitRanges) {
        if (value.exponent >= range.lowestExponent && value.exponent <= range.highestExponent
            && atLeastPowerOfTen(value, range.lowestOhmsExponent)) {
            const UnitName &name = nameOf(range.unit);
            readings << QString::fromUtf8(name.text) + QLatin1Char(' ')
                    + QString::number(decimal(value.digits, value.exponent - 3 * name.thousands),
                                      'g', 17);
        }
    }
    return readings;
}

QStringList actualReadings(const std::vector<Reading> &readings)
{
    QStringList described;
    for (const Reading &reading : readings)
        described << QString::fromUtf8(nameOf(reading.unit).text) + QLatin1Char(' ')
                + QString::number(numberText(reading.number).toDouble(), 'g', 17);
    return described;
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
    void everyCombinationReadsAsTheColourCode();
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
    QTest::addColumn<QList<band::Colour>>("bands");

    const QList<TypedValue> values = typedValues();
    for (const TypedValue &value : values)
        QTest::newRow(value.name) << value.typed << value.unit << value.bands;
    // Pasted rather than typed: a field takes no tab or line break from the keyboard.
    QTest::newRow("a tab and a line break around")
        << QStringLiteral("\t4.7\n") << Unit::ohm
        << QList<band::Colour>{yellow, violet, black, silver};
}

void TestConversion::typedValueGivesItsBands()
{
    QFETCH(QString, typed);
    QFETCH(Unit, unit);
    QFETCH(QList<band::Colour>, bands);

    const std::optional<ValueBands> result = bandsOfTypedValue(typed, unit);
    QCOMPARE(result ? QList<band::Colour>(result->cbegin(), result->cend()) : QList<band::Colour>(),
             bands);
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

void TestConversion::everyCombinationReadsAsTheColourCode()
{
    QStringList failures;
    for (const ValueBands &bands : everyCombination()) {
        const std::optional<Marking> value = markingOf(bands);
        const QStringList expected = value ? expectedReadings(*value) : QStringList();
        const QStringList actual = actualReadings(readingsOfBands(bands));
        if (actual != expected)
            failures << described(bands) + QStringLiteral(": ") + actual.join(QStringLiteral(", "))
                    + QStringLiteral(" for ") + expected.join(QStringLiteral(", "));
    }
    QCOMPARE(failures, QStringList());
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
    for (const ValueBands &bands : everyCombination()) {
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
