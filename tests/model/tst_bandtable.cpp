// The band colour table, row by row, and the two-way tolerance and TCR pairs.
#include "bandtable.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {
const std::optional<int> no;
}

class TestBandTable : public QObject
{
    Q_OBJECT

private slots:
    void everyColumnOfEveryBand_data();
    void everyColumnOfEveryBand();
    void toleranceAndTcrPairsAreInverse_data();
    void toleranceAndTcrPairsAreInverse();
    void indexesOutsideTheListsHaveNoMeaning_data();
    void indexesOutsideTheListsHaveNoMeaning();
};

void TestBandTable::everyColumnOfEveryBand_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<std::optional<int>>("digit");
    QTest::addColumn<int>("multiplierExponent");
    QTest::addColumn<std::optional<int>>("tolerance");
    QTest::addColumn<std::optional<int>>("tcr");

    auto row = [](int index, const char *text, const char *swatch, std::optional<int> digit,
                  int exponent, std::optional<int> tolerance, std::optional<int> tcr) {
        QTest::addRow("%d %s", index, text)
            << index << QString::fromUtf8(text) << QString::fromLatin1(swatch) << digit << exponent
            << tolerance << tcr;
    };
    row(0, "Выберите", "", no, -3, no, no);
    row(1, "Серебро", "#ccffff", no, -2, 1, no);
    row(2, "Золото", "#ffcc00", no, -1, 2, no);
    row(3, "Черный", "#000000", 0, 0, no, no);
    row(4, "Коричневый", "#800000", 1, 1, 3, 1);
    row(5, "Красный", "#ff0000", 2, 2, 4, 2);
    row(6, "Оранжевый", "#ff9900", 3, 3, no, 3);
    row(7, "Желтый", "#ffff00", 4, 4, no, 4);
    row(8, "Зеленый", "#008000", 5, 5, 5, no);
    row(9, "Голубой", "#0000ff", 6, 6, 6, 5);
    row(10, "Фиолетовый", "#800080", 7, 7, 7, 6);
    row(11, "Серый", "#cccccc", 8, 8, no, no);
    row(12, "Белый", "#ffffff", 9, 9, no, 7);
}

void TestBandTable::everyColumnOfEveryBand()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, swatch);
    QFETCH(std::optional<int>, digit);
    QFETCH(int, multiplierExponent);
    QFETCH(std::optional<int>, tolerance);
    QFETCH(std::optional<int>, tcr);

    QCOMPARE(band::itemText(index), text);
    const std::optional<QLatin1String> actualSwatch = band::swatch(index);
    QCOMPARE(actualSwatch.has_value(), !swatch.isEmpty());
    if (actualSwatch)
        QCOMPARE(QString(*actualSwatch), swatch);
    QCOMPARE(band::digit(index), digit);
    if (digit)
        QCOMPARE(band::bandOfDigit(*digit), index);
    QCOMPARE(band::multiplierExponent(index), multiplierExponent);
    QCOMPARE(band::bandOfMultiplierExponent(multiplierExponent), index);
    QCOMPARE(band::toleranceOfBand(index), tolerance);
    QCOMPARE(band::tcrOfBand(index), tcr);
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

    const std::optional<int> toleranceBand = band::bandOfTolerance(entry);
    const std::optional<int> tcrBand = band::bandOfTcr(entry);
    if (entry == band::noEntry || entry == band::entryCount) {
        QCOMPARE(toleranceBand, no);
        QCOMPARE(tcrBand, no);
        return;
    }
    QVERIFY(toleranceBand && tcrBand);
    QCOMPARE(band::toleranceOfBand(*toleranceBand), entry);
    QCOMPARE(band::tcrOfBand(*tcrBand), entry);
}

void TestBandTable::indexesOutsideTheListsHaveNoMeaning_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("the index of an empty box") << -1;
    QTest::newRow("one past white") << band::count;
    QTest::newRow("far out") << 1000000;
}

void TestBandTable::indexesOutsideTheListsHaveNoMeaning()
{
    QFETCH(int, index);

    QVERIFY(band::itemText(index).isEmpty());
    QVERIFY(!band::swatch(index));
    QVERIFY(!band::digit(index));
    QVERIFY(!band::toleranceOfBand(index));
    QVERIFY(!band::tcrOfBand(index));
    QVERIFY(!band::bandOfTolerance(index));
    QVERIFY(!band::bandOfTcr(index));
}

QTEST_GUILESS_MAIN(TestBandTable)
#include "tst_bandtable.moc"
