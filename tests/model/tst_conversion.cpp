// The two conversions: from bands 1 to 4 to the shown resistance, and from a
// typed resistance back to the bands, and that one undoes the other.
#include "conversion.h"

#include <QLocale>
#include <QTest>
#include <QtMath>

Q_DECLARE_METATYPE(ValueBands)

namespace {

const QStringList unitNames{QString(), QString::fromUtf8("Ом"), QString::fromUtf8("КОм"),
                            QString::fromUtf8("МОм"), QString::fromUtf8("ГОм")};

// "КОм 1000, МОм 1": each reading as the window writes it, in order.
QString described(const std::vector<Reading> &readings)
{
    QStringList parts;
    for (const Reading &reading : readings)
        parts << unitNames.value(reading.unitIndex, QStringLiteral("?")) + QLatin1Char(' ')
                + numberText(reading.number);
    return parts.join(QStringLiteral(", "));
}

double ohms(const Reading &reading)
{
    return reading.number * std::pow(1000.0, reading.unitIndex - unit::ohm);
}

QString described(const ValueBands &bands)
{
    return QStringLiteral("%1 %2 %3 %4").arg(bands[0]).arg(bands[1]).arg(bands[2]).arg(bands[3]);
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void bandsReadAsTheirResistance_data();
    void bandsReadAsTheirResistance();
    void typedValueGivesItsBands_data();
    void typedValueGivesItsBands();
    void numbersIgnoreTheLocale();
    void everyShownValueTypedBackGivesTheSameResistance();
};

void TestConversion::bandsReadAsTheirResistance_data()
{
    QTest::addColumn<ValueBands>("bands");
    QTest::addColumn<QString>("readings");

    auto row = [](const char *name, ValueBands bands, const char *readings) {
        QTest::newRow(name) << bands << QString::fromUtf8(readings);
    };
    // The multiplier bands, with the smallest and largest digits that show a value.
    row("multiplier Выберите never shows", {12, 12, 12, 0}, "");
    row("silver from 100", {4, 3, 3, 1}, "Ом 1");
    row("silver below 100", {3, 12, 12, 1}, "");
    row("silver 999", {12, 12, 12, 1}, "Ом 9.99");
    row("gold from 10", {3, 4, 3, 2}, "Ом 1");
    row("gold below 10", {3, 3, 12, 2}, "");
    row("black from 1", {3, 3, 4, 3}, "Ом 1");
    row("black 999", {12, 12, 12, 3}, "Ом 999");
    row("brown from 10", {3, 4, 3, 4}, "КОм 0.1");
    row("brown below 10", {3, 3, 12, 4}, "");
    row("red always", {3, 3, 4, 5}, "КОм 0.1");
    row("orange always", {3, 3, 4, 6}, "КОм 1");
    row("yellow passes through КОм", {4, 3, 3, 7}, "КОм 1000, МОм 1");
    row("green passes through КОм", {7, 10, 3, 8}, "КОм 47000, МОм 47");
    row("blue passes through КОм", {3, 3, 4, 9}, "КОм 1000, МОм 1");
    row("violet passes through КОм and МОм", {4, 3, 3, 10}, "КОм 1e+06, МОм 1000, ГОм 1");
    row("grey passes through КОм and МОм", {12, 12, 12, 11}, "КОм 9.99e+07, МОм 99900, ГОм 99.9");
    row("white all four", {12, 12, 12, 12}, "КОм 9.99e+08, МОм 999000, ГОм 999");
    // Markings read as three digits and a multiplier.
    row("yellow violet black brown is 4.7 КОм", {7, 10, 3, 4}, "КОм 4.7");
    row("brown black black black is 100 Ом", {4, 3, 3, 3}, "Ом 100");
    row("red red black gold is 22 Ом", {5, 5, 3, 2}, "Ом 22");
    row("0.1 Ом shows nothing", {3, 4, 3, 1}, "");
    row("10 Ом with brown multiplier shows nothing", {3, 3, 4, 4}, "");
    row("all digits black shows nothing", {3, 3, 3, 3}, "");
    // Bands that are no digit.
    row("band 1 Выберите", {0, 7, 10, 4}, "");
    row("band 1 silver", {1, 7, 10, 4}, "");
    row("band 2 gold", {4, 2, 3, 3}, "");
    row("band 3 Выберите", {4, 3, 0, 3}, "");
    row("bands past the list", {4, 3, 13, 3}, "");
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
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("bands");

    auto row = [](const char *name, const char *typed, int unit, const char *bands) {
        QTest::newRow(name) << QString::fromUtf8(typed) << unit << QString::fromLatin1(bands);
    };
    row("4.7 Ом", "4.7", unit::ohm, "7 10 3 1");
    row("10 Ом is the second range", "10", unit::ohm, "4 3 3 2");
    row("100 Ом is the third range", "100", unit::ohm, "4 3 3 3");
    row("999 Ом", "999", unit::ohm, "12 12 12 3");
    row("1000 Ом is no range", "1000", unit::ohm, "");
    row("4.7 КОм", "4.7", unit::kiloOhm, "7 10 3 4");
    row("47 КОм", "47", unit::kiloOhm, "7 10 3 5");
    row("470 КОм", "470", unit::kiloOhm, "7 10 3 6");
    row("9.9995 КОм stays below 10", "9.9995", unit::kiloOhm, "12 12 12 4");
    row("2.2 МОм", "2.2", unit::megaOhm, "5 5 3 7");
    row("1 ГОм", "1", unit::gigaOhm, "4 3 3 10");
    row("999 ГОм", "999", unit::gigaOhm, "12 12 12 12");
    row("1 Ом", "1", unit::ohm, "4 3 3 1");
    row("fourth digit is cut off", "4.756", unit::ohm, "7 10 8 1");
    row("sixth digit rounds up", "4.759996", unit::ohm, "7 10 9 1");
    row("exponent", "1e2", unit::ohm, "4 3 3 3");
    row("blanks around", " 4.7 ", unit::ohm, "7 10 3 1");
    row("plus sign", "+47", unit::ohm, "7 10 3 2");
    // A decimal comma is a decimal point; two separators make no number.
    row("decimal comma", "4,7", unit::ohm, "7 10 3 1");
    row("comma and point", "4,7.1", unit::ohm, "");
    row("two commas", "1,2,3", unit::ohm, "");
    // Rounding to six digits decides the range.
    row("9.999996 Ом rounds to 10", "9.999996", unit::ohm, "4 3 3 2");
    row("99.99999 КОм rounds to 100", "99.99999", unit::kiloOhm, "4 3 3 6");
    row("999.9999 Ом rounds to 1000", "999.9999", unit::ohm, "");
    row("999.9999 ГОм rounds to 1000", "999.9999", unit::gigaOhm, "");
    // Below 1 in a larger unit is the same resistance in the smaller one.
    row("0.47 КОм is 470 Ом", "0.47", unit::kiloOhm, "7 10 3 3");
    row("0.0022 МОм is 2.2 КОм", "0.0022", unit::megaOhm, "5 5 3 4");
    row("0.000001 ГОм is 1 КОм", "0.000001", unit::gigaOhm, "4 3 3 4");
    row("0.47 КОм in comma", "0,47", unit::kiloOhm, "7 10 3 3");
    row("0.0009999999 КОм rounds to 1 Ом", "0.0009999999", unit::kiloOhm, "4 3 3 1");
    // Nothing to show.
    row("0.47 Ом is below every range", "0.47", unit::ohm, "");
    row("0.0001 КОм is below 1 Ом", "0.0001", unit::kiloOhm, "");
    row("zero", "0", unit::ohm, "");
    row("empty field", "", unit::kiloOhm, "");
    row("letters", "abc", unit::ohm, "");
    row("negative", "-5", unit::ohm, "");
    row("negative below one in КОм", "-0.47", unit::kiloOhm, "");
    row("nan", "nan", unit::ohm, "");
    row("infinity", "inf", unit::megaOhm, "");
    row("huge", "1e308", unit::gigaOhm, "");
    row("hexadecimal", "0x10", unit::ohm, "");
    row("no unit", "4.7", unit::none, "");
    row("unit past the list", "4.7", 5, "");
    row("negative unit", "4.7", -1, "");
}

void TestConversion::typedValueGivesItsBands()
{
    QFETCH(QString, typed);
    QFETCH(int, unit);
    QFETCH(QString, bands);

    const std::optional<ValueBands> result = bandsOfTypedValue(typed, unit);
    QCOMPARE(result ? described(*result) : QString(), bands);
}

void TestConversion::numbersIgnoreTheLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString written = numberText(4.7);
    const std::optional<ValueBands> read = bandsOfTypedValue(QStringLiteral("4.7"), unit::ohm);
    QLocale::setDefault(previous);

    QCOMPARE(written, QStringLiteral("4.7"));
    QVERIFY(read);
    QCOMPARE(described(*read), QStringLiteral("7 10 3 1"));
}

void TestConversion::everyShownValueTypedBackGivesTheSameResistance()
{
    QStringList failures;
    int shown = 0;
    ValueBands bands{};
    for (bands[0] = 0; bands[0] < 13; ++bands[0])
        for (bands[1] = 0; bands[1] < 13; ++bands[1])
            for (bands[2] = 0; bands[2] < 13; ++bands[2])
                for (bands[3] = 0; bands[3] < 13; ++bands[3]) {
                    const std::vector<Reading> readings = readingsOfBands(bands);
                    if (readings.empty())
                        continue;
                    ++shown;
                    const Reading &last = readings.back();
                    const std::optional<ValueBands> typedBack
                        = bandsOfTypedValue(numberText(last.number), last.unitIndex);
                    const bool firstDigitIsNotZero = typedBack && (*typedBack)[0] > 3;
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
