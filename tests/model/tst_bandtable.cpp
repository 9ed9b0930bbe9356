// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The band colour table, row by row, the tolerance and TCR entries both ways, and
// the checked way in from the index of a box.
#include "bandtable.h"
#include "sharedcases.h"

#include <QTest>

#include <algorithm>
#include <climits>

// Checks the colour table in both directions, from a colour to its numbers and from each number
// back to the colour. Slots whose names end in _data fill rows, and Qt Test runs the slot of the
// matching name once per row, where QFETCH picks up the columns by name. Colours are looked up
// with their expected values first, then integers beyond the lists are given to the reverse
// lookups, which must answer with an empty optional unless the integer happens to be a valid power
// of ten.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<band::Colour>)

using namespace colours;

namespace {
// Typed empties rather than std::nullopt, because a value streamed into a test row must have
// exactly the type of its column.
const std::optional<int> no;
const std::optional<band::Colour> noColour;
} // namespace

class TestBandTable : public QObject
{
    Q_OBJECT

private slots:
    void everyColumnOfEveryColour_data();
    void everyColumnOfEveryColour();
    void toleranceAndTcrEntriesPairWithTheirColours_data();
    void toleranceAndTcrEntriesPairWithTheirColours();
    void emptyEntryAndOnePastTheLastAreNoColour();
    void integersOutsideTheListsAreNoColour_data();
    void integersOutsideTheListsAreNoColour();
};

void TestBandTable::everyColumnOfEveryColour_data()
{
    QTest::addColumn<band::Colour>("colour");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<std::optional<int>>("digit");
    QTest::addColumn<int>("multiplierExponent");

    // The list's order and swatches are shared with the window's tests; the
    // digits and multipliers are the colour code's.
    auto row = [](band::Colour colour, std::optional<int> digit, int exponent) {
        // The colour has to be in colourItems, as the item found is dereferenced straight away.
        const auto *const item
            = std::find_if(colourItems.begin(), colourItems.end(),
                           [colour](const ColourItem &one) { return one.colour == colour; });
        // The position in the list is the expected index, and the values must be streamed in the
        // order of the addColumn calls.
        QTest::addRow("%s %s", band::nameOf(colour), item->text)
            << colour << static_cast<int>(item - colourItems.begin())
            << QString::fromLatin1(item->swatch) << digit << exponent;
    };
    // The table gives this entry the exponent -3, so looking up -3 must return none as a colour,
    // not an empty optional.
    row(none, no, -3);
    row(silver, no, -2);
    row(gold, no, -1);
    row(black, 0, 0);
    row(brown, 1, 1);
    row(red, 2, 2);
    row(orange, 3, 3);
    row(yellow, 4, 4);
    row(green, 5, 5);
    row(blue, 6, 6);
    row(violet, 7, 7);
    row(grey, 8, 8);
    row(white, 9, 9);
}

void TestBandTable::everyColumnOfEveryColour()
{
    QFETCH(band::Colour, colour);
    QFETCH(int, index);
    QFETCH(QString, swatch);
    QFETCH(std::optional<int>, digit);
    QFETCH(int, multiplierExponent);

    QCOMPARE(band::indexOf(colour), index);
    QCOMPARE(band::colourAt(index), std::optional<band::Colour>(colour));
    const std::optional<QLatin1String> actualSwatch = band::swatch(colour);
    // An empty swatch text in the list means that the colour must have no swatch. A mismatch ends
    // the slot here, before the text is compared.
    QCOMPARE(actualSwatch.has_value(), !swatch.isEmpty());
    if (actualSwatch)
        QCOMPARE(QString(*actualSwatch), swatch);
    QCOMPARE(band::digit(colour), digit);
    if (digit)
        QCOMPARE(band::colourOfDigit(*digit), std::optional<band::Colour>(colour));
    QCOMPARE(band::multiplierExponent(colour), multiplierExponent);
    // Unlike digits, exponents exist for all the rows, so this way back needs no guard; it works
    // only while no two colours share an exponent.
    QCOMPARE(band::colourOfMultiplierExponent(multiplierExponent),
             std::optional<band::Colour>(colour));
}

void TestBandTable::toleranceAndTcrEntriesPairWithTheirColours_data()
{
    QTest::addColumn<band::Colour>("colour");
    QTest::addColumn<std::optional<int>>("tolerance");
    QTest::addColumn<std::optional<int>>("tcr");

    const auto entryOf = [](const std::array<BandEntry, 7> &entries, band::Colour colour) {
        for (const BandEntry &entry : entries) {
            if (entry.colour == colour)
                return std::optional<int>(entry.entry);
        }
        // Both returns must have the same type for the lambda's return type to be deduced, which
        // std::nullopt would prevent.
        return no;
    };
    // Going through all colours, not just the listed ones, also checks that a colour without an
    // entry reports none.
    for (const band::Colour colour : colours::all)
        QTest::addRow("%s", band::nameOf(colour))
            << colour << entryOf(toleranceEntries, colour) << entryOf(tcrEntries, colour);
}

void TestBandTable::toleranceAndTcrEntriesPairWithTheirColours()
{
    QFETCH(band::Colour, colour);
    QFETCH(std::optional<int>, tolerance);
    QFETCH(std::optional<int>, tcr);

    QCOMPARE(band::toleranceEntry(colour), tolerance);
    if (tolerance)
        QCOMPARE(band::colourOfToleranceEntry(*tolerance), std::optional<band::Colour>(colour));
    QCOMPARE(band::tcrEntry(colour), tcr);
    if (tcr)
        QCOMPARE(band::colourOfTcrEntry(*tcr), std::optional<band::Colour>(colour));
}

void TestBandTable::emptyEntryAndOnePastTheLastAreNoColour()
{
    // Entries are box indexes, so entryCount is the first index past the end.
    for (const int entry : {band::noEntry, band::entryCount}) {
        QCOMPARE(band::colourOfToleranceEntry(entry), noColour);
        QCOMPARE(band::colourOfTcrEntry(entry), noColour);
    }
}

void TestBandTable::integersOutsideTheListsAreNoColour_data()
{
    QTest::addColumn<int>("integer");
    // Powers of ten run from -3 to 9, so -1 is gold's.
    QTest::addColumn<std::optional<band::Colour>>("colourOfExponent");
    QTest::newRow("the index of an empty box") << -1 << std::optional<band::Colour>(gold);
    // Box indexes run from 0 to 12, and 13 is also above the highest digit and exponent, 9.
    QTest::newRow("one past white") << 13 << noColour;
    QTest::newRow("below the lowest power of ten") << -4 << noColour;
    QTest::newRow("far out") << 400 << noColour;
    QTest::newRow("smallest int") << INT_MIN << noColour;
    // The extremes would expose arithmetic done before the range check: shifting exponents by 3 to
    // start at 0 overflows here.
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

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestBandTable)
#include "tst_bandtable.moc"
