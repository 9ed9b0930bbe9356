// The window's two directions: bands shown as a value with its unit, a typed
// value shown as bands, and tolerance and TCR kept in step with bands 5 and 6.
#include "bandtable.h"
#include "conversion.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

constexpr int fourBands = 1;
constexpr int sixBands = 3;
const QList<int> untouchedBands{5, 5, 5, 5};

QList<int> bandList(const ValueBands &bands)
{
    return {bands[0], bands[1], bands[2], bands[3]};
}

} // namespace

class TestValueConversion : public QObject
{
    Q_OBJECT

private slots:
    void bandsShowTheirValue_data();
    void bandsShowTheirValue();
    void largeValuesPassThroughTheSmallerUnits();
    void bandsWithoutValueLeaveTheLastOneShown();
    void bandsShowNothingWithoutBandCount();
    void typedValueSetsTheBands_data();
    void typedValueSetsTheBands();
    void typingKeyByKeyFollowsEachCharacter();
    void unitChosenAfterTypingSetsTheBands();
    void typingWithBandCountChangesNothing_data();
    void typingWithBandCountChangesNothing();
    void bandFiveOrSixSelectsItsEntry_data();
    void bandFiveOrSixSelectsItsEntry();
    void entrySetsBandFiveOrSix_data();
    void entrySetsBandFiveOrSix();
    void strangeTextChangesOnlyWhatTheRulesSay_data();
    void strangeTextChangesOnlyWhatTheRulesSay();
};

void TestValueConversion::bandsShowTheirValue_data()
{
    QTest::addColumn<QList<int>>("bands");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");

    auto row = [](const char *name, const QList<int> &bands, const char *unit, const char *value) {
        QTest::newRow(name) << bands << utf8(unit) << utf8(value);
    };
    row("4.7 КОм", {7, 10, 3, 4}, "КОм", "4.7");
    row("100 Ом", {4, 3, 3, 3}, "Ом", "100");
    row("1 Ом", {4, 3, 3, 1}, "Ом", "1");
    row("22 Ом", {5, 5, 3, 2}, "Ом", "22");
    row("100 Ом as 0.1 КОм", {3, 4, 3, 4}, "КОм", "0.1");
    row("1 МОм", {4, 3, 3, 7}, "МОм", "1");
    row("999 ГОм", {12, 12, 12, 12}, "ГОм", "999");
    row("0.1 Ом shows nothing", {3, 4, 3, 1}, "", "");
    row("10 Ом with brown multiplier shows nothing", {3, 3, 4, 4}, "", "");
    row("multiplier Выберите shows nothing", {7, 10, 3, 0}, "", "");
    row("band 1 Выберите shows nothing", {0, 7, 10, 4}, "", "");
    row("band 2 Выберите shows nothing", {7, 0, 10, 4}, "", "");
}

void TestValueConversion::bandsShowTheirValue()
{
    QFETCH(QList<int>, bands);
    QFETCH(QString, unit);
    QFETCH(QString, value);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    form.setValueBands(bands);
    QCOMPARE(form.unit()->currentText(), unit);
    QCOMPARE(form.value()->text(), value);
    // Writing the value is not typing: the bands stay as picked.
    QCOMPARE(form.valueBands(), bands);
}

void TestValueConversion::largeValuesPassThroughTheSmallerUnits()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    form.setValueBands({4, 3, 3, 3});
    QSignalSpy units(form.unit(), qOverload<int>(&QComboBox::currentIndexChanged));

    form.bandBox(4)->setCurrentIndex(10);
    QCOMPARE(units.size(), 3);
    QCOMPARE(units.at(0).at(0).toInt(), unit::kiloOhm);
    QCOMPARE(units.at(1).at(0).toInt(), unit::megaOhm);
    QCOMPARE(units.at(2).at(0).toInt(), unit::gigaOhm);
    QCOMPARE(form.value()->text(), QStringLiteral("1"));
    QCOMPARE(form.valueBands(), (QList<int>{4, 3, 3, 10}));
}

void TestValueConversion::bandsWithoutValueLeaveTheLastOneShown()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.setValueBands({7, 10, 3, 4});
    form.bandBox(1)->setCurrentIndex(band::none);
    QCOMPARE(form.value()->text(), QStringLiteral("4.7"));
    QCOMPARE(form.unit()->currentText(), utf8("КОм"));
    // Nor do the tolerance and TCR bands touch the value.
    form.bandBox(5)->setCurrentIndex(2);
    form.bandBox(6)->setCurrentIndex(4);
    QCOMPARE(form.value()->text(), QStringLiteral("4.7"));
    QCOMPARE(form.unit()->currentText(), utf8("КОм"));
}

void TestValueConversion::bandsShowNothingWithoutBandCount()
{
    WindowFixture form;
    form.setValueBands({7, 10, 3, 4});
    QVERIFY(form.value()->text().isEmpty());
    QCOMPARE(form.unit()->currentIndex(), unit::none);
    // Choosing a band count does not compute the value either; the next pick does.
    form.bandCount()->setCurrentIndex(fourBands);
    QVERIFY(form.value()->text().isEmpty());
    form.bandBox(3)->setCurrentIndex(4);
    QCOMPARE(form.value()->text(), QStringLiteral("4.71"));
}

void TestValueConversion::typedValueSetsTheBands_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("bands");

    auto row = [](const char *unit, const char *typed, const QList<int> &bands) {
        QTest::addRow("%s %s", typed, unit) << utf8(unit) << utf8(typed) << bands;
    };
    row("Ом", "4.7", {7, 10, 3, 1});
    row("Ом", "4,7", {7, 10, 3, 1});
    row("Ом", "10", {4, 3, 3, 2});
    row("Ом", "999", {12, 12, 12, 3});
    row("Ом", "4.759996", {7, 10, 9, 1});
    row("Ом", "9.999996", {4, 3, 3, 2});
    row("КОм", "470", {7, 10, 3, 6});
    row("КОм", "9.9995", {12, 12, 12, 4});
    row("КОм", "0.47", {7, 10, 3, 3});
    row("МОм", "2.2", {5, 5, 3, 7});
    row("МОм", "0.0022", {5, 5, 3, 4});
    row("ГОм", "1", {4, 3, 3, 10});
}

void TestValueConversion::typedValueSetsTheBands()
{
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QList<int>, bands);

    WindowFixture form;
    WindowFixture::pick(form.unit(), unit);
    form.type(typed);
    QCOMPARE(form.valueBands(), bands);
    QCOMPARE(form.value()->text(), typed);
    QCOMPARE(form.unit()->currentText(), unit);
    QCOMPARE(form.bandBox(5)->currentIndex(), band::none);
    QCOMPARE(form.bandBox(6)->currentIndex(), band::none);
    // Set while disabled, and painted all the same.
    QVERIFY(!form.bandBox(1)->isEnabled());
    QCOMPARE(form.bandBox(1)->palette().color(QPalette::Button),
             QColor(*band::swatch(bands.at(0))));
}

void TestValueConversion::typingKeyByKeyFollowsEachCharacter()
{
    WindowFixture form;
    WindowFixture::pick(form.unit(), utf8("Ом"));
    form.type(QStringLiteral("4"));
    QCOMPARE(form.valueBands(), (QList<int>{7, 3, 3, 1}));
    form.type(QStringLiteral("."));
    QCOMPARE(form.valueBands(), (QList<int>{7, 3, 3, 1}));
    form.type(QStringLiteral("7"));
    QCOMPARE(form.valueBands(), (QList<int>{7, 10, 3, 1}));
    // Deleting is editing too: back to 4.
    QTest::keyClick(form.value(), Qt::Key_Backspace);
    QTest::keyClick(form.value(), Qt::Key_Backspace);
    QCOMPARE(form.value()->text(), QStringLiteral("4"));
    QCOMPARE(form.valueBands(), (QList<int>{7, 3, 3, 1}));
    // An empty field is no value and leaves the bands.
    QTest::keyClick(form.value(), Qt::Key_Backspace);
    QCOMPARE(form.valueBands(), (QList<int>{7, 3, 3, 1}));
}

void TestValueConversion::unitChosenAfterTypingSetsTheBands()
{
    WindowFixture form;
    form.type(QStringLiteral("4.7"));
    QCOMPARE(form.valueBands(), (QList<int>{0, 0, 0, 0}));
    WindowFixture::pick(form.unit(), utf8("КОм"));
    QCOMPARE(form.valueBands(), (QList<int>{7, 10, 3, 4}));
    WindowFixture::pick(form.unit(), utf8("Ом"));
    QCOMPARE(form.valueBands(), (QList<int>{7, 10, 3, 1}));
    // The empty unit changes nothing.
    form.unit()->setCurrentIndex(unit::none);
    QCOMPARE(form.valueBands(), (QList<int>{7, 10, 3, 1}));
    QCOMPARE(form.value()->text(), QStringLiteral("4.7"));
}

void TestValueConversion::typingWithBandCountChangesNothing_data()
{
    QTest::addColumn<int>("bandCount");
    QTest::newRow("4") << 1;
    QTest::newRow("5") << 2;
    QTest::newRow("6") << 3;
}

void TestValueConversion::typingWithBandCountChangesNothing()
{
    QFETCH(int, bandCount);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(bandCount);
    WindowFixture::pick(form.unit(), utf8("Ом"));
    form.type(QStringLiteral("4.7"));
    WindowFixture::pick(form.unit(), utf8("КОм"));
    QCOMPARE(form.valueBands(), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(form.value()->text(), QStringLiteral("4.7"));
    // Back to no band count: the next edit sets the bands from the field.
    form.bandCount()->setCurrentIndex(0);
    QCOMPARE(form.valueBands(), (QList<int>{0, 0, 0, 0}));
    form.type(QStringLiteral("1"));
    QCOMPARE(form.valueBands(), (QList<int>{7, 10, 4, 4}));
}

void TestValueConversion::bandFiveOrSixSelectsItsEntry_data()
{
    QTest::addColumn<int>("bandBox");
    QTest::addColumn<int>("index");

    for (int bandBox = 5; bandBox <= 6; ++bandBox) {
        for (int index = 0; index < band::count; ++index)
            QTest::addRow("band %d %s", bandBox, qPrintable(band::itemText(index)))
                << bandBox << index;
    }
}

void TestValueConversion::bandFiveOrSixSelectsItsEntry()
{
    QFETCH(int, bandBox);
    QFETCH(int, index);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    QComboBox *box = form.bandBox(bandBox);
    QComboBox *entries = form.entriesOf(bandBox);
    const auto entryOf = bandBox == 5 ? band::toleranceOfBand : band::tcrOfBand;
    // Brown has an entry in both lists, which a colour without one leaves shown.
    const int brown = 4;
    box->setCurrentIndex(brown);
    const int brownEntry = entries->currentIndex();
    QVERIFY(brownEntry != band::noEntry);

    box->setCurrentIndex(index);
    QCOMPARE(entries->currentIndex(), entryOf(index).value_or(brownEntry));
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(form.value()->text(), QString());
}

void TestValueConversion::entrySetsBandFiveOrSix_data()
{
    QTest::addColumn<int>("bandBox");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("entry");

    for (int bandBox = 5; bandBox <= 6; ++bandBox) {
        for (int bandCount : {0, sixBands}) {
            for (int entry = 0; entry < band::entryCount; ++entry)
                QTest::addRow("band %d, band count %d, entry %d", bandBox, bandCount, entry)
                    << bandBox << bandCount << entry;
        }
    }
}

void TestValueConversion::entrySetsBandFiveOrSix()
{
    QFETCH(int, bandBox);
    QFETCH(int, bandCount);
    QFETCH(int, entry);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(bandCount);
    QComboBox *box = form.bandBox(bandBox);
    QComboBox *entries = form.entriesOf(bandBox);
    const auto bandOf = bandBox == 5 ? band::bandOfTolerance : band::bandOfTcr;
    // Black has no entry in either list, so no entry is selected for it.
    const int black = 3;
    box->setCurrentIndex(black);

    entries->setCurrentIndex(entry);
    QCOMPARE(box->currentIndex(), bandOf(entry).value_or(black));
    QCOMPARE(entries->currentIndex(), entry);
    QCOMPARE(box->isEnabled(), bandCount == sixBands);
    QCOMPARE(box->palette().color(QPalette::Button), QColor(*band::swatch(box->currentIndex())));
    QCOMPARE(form.valueBands(), (QList<int>{0, 0, 0, 0}));
}

void TestValueConversion::strangeTextChangesOnlyWhatTheRulesSay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");

    const QList<QPair<const char *, QString>> texts{
        {"long number", QStringLiteral("4.7") + QString(20000, QLatin1Char('0'))},
        {"long digits", QString(20000, QLatin1Char('9'))},
        {"long letters", QString(20000, QChar(0x0416))},
        {"Arabic-Indic digits", utf8("٤٫٧")},
        {"full-width digits", utf8("４．７")},
        {"emoji", utf8("4.7🙂")},
        {"nan", QStringLiteral("nan")},
        {"inf", QStringLiteral("inf")},
        {"minus inf", QStringLiteral("-inf")},
        {"1e308", QStringLiteral("1e308")},
        {"1e-308", QStringLiteral("1e-308")},
        {"hexadecimal", QStringLiteral("0x10")},
        {"whitespace only", QStringLiteral(" \t ")},
        {"whitespace around", QStringLiteral("\t4.7 ")},
        {"several commas", QStringLiteral("4,,7")},
        {"minus zero", QStringLiteral("-0")},
        {"unit typed in", utf8("4.7 КОм")},
    };
    for (const auto &[name, text] : texts) {
        for (int unit = unit::none; unit <= unit::gigaOhm; ++unit)
            QTest::addRow("%s, unit %d", name, unit) << text << unit;
    }
}

void TestValueConversion::strangeTextChangesOnlyWhatTheRulesSay()
{
    QFETCH(QString, text);
    QFETCH(int, unit);

    WindowFixture form;
    form.setValueBands(untouchedBands);
    form.bandBox(5)->setCurrentIndex(8);
    form.unit()->setCurrentIndex(unit);
    // Pasted in one piece, as one edit.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(form.value(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(form.value()->text(), text);
    const std::optional<ValueBands> expected = bandsOfTypedValue(text, unit);
    QCOMPARE(form.valueBands(), expected ? bandList(*expected) : untouchedBands);
    QCOMPARE(form.unit()->currentIndex(), unit);
    QCOMPARE(form.bandBox(5)->currentIndex(), 8);
    QCOMPARE(form.tolerance()->currentIndex(), 5);
}

QTEST_MAIN(TestValueConversion)
#include "tst_valueconversion.moc"
