// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The band colour table, row by row, the two-way tolerance and TCR pairs, and
// the checked way in from the index of a box.
#include "bandtable.h"
#include "colournames.h"

#include <QTest>

#include <climits>

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<band::Colour>)

using namespace colours;

namespace {
const std::optional<int> no;
const std::optional<band::Colour> noColour;
} // namespace

class TestBandTable : public QObject
{
    Q_OBJECT

private slots:
    void everyColumnOfEveryColour_data();
    void everyColumnOfEveryColour();
    void toleranceAndTcrPairsAreInverse_data();
    void toleranceAndTcrPairsAreInverse();
    void integersOutsideTheListsAreNoColour_data();
    void integersOutsideTheListsAreNoColour();
};

void TestBandTable::everyColumnOfEveryColour_data()
{
    QTest::addColumn<band::Colour>("colour");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<std::optional<int>>("digit");
    QTest::addColumn<int>("multiplierExponent");
    QTest::addColumn<std::optional<int>>("tolerance");
    QTest::addColumn<std::optional<int>>("tcr");

    auto row = [](band::Colour colour, int index, const char *text, const char *swatch,
                  std::optional<int> digit, int exponent, std::optional<int> tolerance,
                  std::optional<int> tcr) {
        QTest::addRow("%s %s", band::nameOf(colour), text)
            << colour << index << QString::fromUtf8(text) << QString::fromLatin1(swatch) << digit
            << exponent << tolerance << tcr;
    };
    row(none, 0, "Выберите", "", no, -3, no, no);
    row(silver, 1, "Серебро", "#ccffff", no, -2, 1, no);
    row(gold, 2, "Золото", "#ffcc00", no, -1, 2, no);
    row(black, 3, "Черный", "#000000", 0, 0, no, no);
    row(brown, 4, "Коричневый", "#800000", 1, 1, 3, 1);
    row(red, 5, "Красный", "#ff0000", 2, 2, 4, 2);
    row(orange, 6, "Оранжевый", "#ff9900", 3, 3, no, 3);
    row(yellow, 7, "Желтый", "#ffff00", 4, 4, no, 4);
    row(green, 8, "Зеленый", "#008000", 5, 5, 5, no);
    row(blue, 9, "Голубой", "#0000ff", 6, 6, 6, 5);
    row(violet, 10, "Фиолетовый", "#800080", 7, 7, 7, 6);
    row(grey, 11, "Серый", "#cccccc", 8, 8, no, no);
    row(white, 12, "Белый", "#ffffff", 9, 9, no, 7);
}

void TestBandTable::everyColumnOfEveryColour()
{
    QFETCH(band::Colour, colour);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, swatch);
    QFETCH(std::optional<int>, digit);
    QFETCH(int, multiplierExponent);
    QFETCH(std::optional<int>, tolerance);
    QFETCH(std::optional<int>, tcr);

    QCOMPARE(band::indexOf(colour), index);
    QCOMPARE(band::colourAt(index), std::optional<band::Colour>(colour));
    QCOMPARE(band::itemText(colour), text);
    const std::optional<QLatin1String> actualSwatch = band::swatch(colour);
    QCOMPARE(actualSwatch.has_value(), !swatch.isEmpty());
    if (actualSwatch)
        QCOMPARE(QString(*actualSwatch), swatch);
    QCOMPARE(band::digit(colour), digit);
    if (digit)
        QCOMPARE(band::colourOfDigit(*digit), std::optional<band::Colour>(colour));
    QCOMPARE(band::multiplierExponent(colour), multiplierExponent);
    QCOMPARE(band::colourOfMultiplierExponent(multiplierExponent),
             std::optional<band::Colour>(colour));
    QCOMPARE(band::toleranceEntry(colour), tolerance);
    QCOMPARE(band::tcrEntry(colour), tcr);
}

void TestBandTable::toleranceAndTcrPairsAreInverse_data()
{
    QTest::addColumn<int>("entry");
    // One past the last entry is no entry either.
    for (int entry = band::noEntry; entry <= band::entryCount; ++entry)
        QTest::addRow("entry %d", entry) << entry;
}

void TestBandTable::toleranceAndTcrPairsAreInverse()
{
    QFETCH(int, entry);

    const std::optional<band::Colour> toleranceColour = band::colourOfToleranceEntry(entry);
    const std::optional<band::Colour> tcrColour = band::colourOfTcrEntry(entry);
    if (entry == band::noEntry || entry == band::entryCount) {
        QCOMPARE(toleranceColour, noColour);
        QCOMPARE(tcrColour, noColour);
        return;
    }
    QVERIFY(toleranceColour && tcrColour);
    QCOMPARE(band::toleranceEntry(*toleranceColour), entry);
    QCOMPARE(band::tcrEntry(*tcrColour), entry);
}

void TestBandTable::integersOutsideTheListsAreNoColour_data()
{
    QTest::addColumn<int>("integer");
    // Powers of ten run from -3 to 9, so -1 is gold's.
    QTest::addColumn<std::optional<band::Colour>>("colourOfExponent");
    QTest::newRow("the index of an empty box") << -1 << std::optional<band::Colour>(gold);
    QTest::newRow("one past white") << 13 << noColour;
    QTest::newRow("below the lowest power of ten") << -4 << noColour;
    QTest::newRow("far out") << 400 << noColour;
    QTest::newRow("smallest int") << INT_MIN << noColour;
    QTest::newRow("largest int") << INT_MAX << noColour;
}

// Each integer is tried as a box index, a digit, a power of ten and an entry.
void TestBandTable::integersOutsideTheListsAreNoColour()
{
    QFETCH(int, integer);
    QFETCH(std::optional<band::Colour>, colourOfExponent);

    QCOMPARE(band::colourAt(integer), noColour);
    QCOMPARE(band::colourOfDigit(integer), noColour);
    QCOMPARE(band::colourOfMultiplierExponent(integer), colourOfExponent);
    QCOMPARE(band::colourOfToleranceEntry(integer), noColour);
    QCOMPARE(band::colourOfTcrEntry(integer), noColour);
}

QTEST_GUILESS_MAIN(TestBandTable)
#include "tst_bandtable.moc"
