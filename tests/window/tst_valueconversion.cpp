// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two directions: bands shown as a value with its unit, a typed
// value shown as bands, and tolerance and TCR kept in step with bands 5 and 6.
#include "sharedcases.h"
#include "systemlocale.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>

using namespace colours;

namespace {

// The Cyrillic unit names and notices in this source are UTF-8 bytes. Decoding them here lets them
// compare equal to the text of the widgets, where a Latin-1 reading would give a different string.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Red in each box reads as 222 times 100, or 22.2 КОм. The 4.7 that several tests enter gives
// other colours in every unit, so bands still red afterwards show that no conversion wrote to
// them.
QList<band::Colour> untouchedBands()
{
    return {red, red, red, red};
}

// Four times none is how the tests spell "no value to show". The data functions use an empty list
// or this list for it, depending on the column, so read a column's note before adding a row.
QList<band::Colour> noBands()
{
    return {none, none, none, none};
}

// Bands 1 to 4 as at start: "Выберите", in the style's own colours.
void verifyUncolouredValueBands(const WindowFixture &form)
{
    QCOMPARE(form.valueBands(), noBands());
    for (int band = 1; band <= 4; ++band) {
        const QComboBox *box = form.bandBox(band);
        // Qt sets this attribute when a widget is given a palette of its own. A box painted by
        // hand in the default colour would pass a comparison of colours alone, so the attribute is
        // checked as well.
        QVERIFY2(!box->testAttribute(Qt::WA_SetPalette), qPrintable(QString::number(band)));
        QCOMPARE(box->palette().color(QPalette::Button),
                 QApplication::palette(box).color(QPalette::Button));
    }
}

#ifdef __SANITIZE_ADDRESS__
// GCC announces the sanitizer with this macro, Clang through __has_feature. The latter is called
// in a branch of its own, because a compiler that lacks it could not parse the call.
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool underAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool underAddressSanitizer = false;
#endif

// The process's resident memory as the kernel counts it; 0 where it cannot be read.
qint64 residentKiB()
{
    // The path exists on Linux; elsewhere opening it fails and the result is 0, which the caller
    // must treat as "unknown" and not as "no memory used".
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // Files under /proc report a size of 0, so a loop that asks for the end of the file could stop
    // before its first line. Reading everything at once and splitting it avoids that.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The label is six characters long, which is where mid(6) comes from. A line such as
        // "VmRSS:   51200 kB" becomes "51200 kB" after trimming, and its first word is the number
        // in KiB.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

namespace {

// The window in which a tooltip-like note shows text, if one is shown.
const QWidget *shownNote(const QString &text)
{
    // Qt lists hidden top-level widgets here too, so visibility has to be tested below. The result
    // is a borrowed pointer: the note may vanish once events run, so callers look it up again each
    // time instead of keeping it.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        // The cast gives null for windows that are not labels, and the condition below must test
        // that before it asks for the text.
        const auto *label = qobject_cast<const QLabel *>(window);
        if (window->windowType() == Qt::ToolTip && window->isVisible() && label != nullptr
            && label->text() == text)
            return window;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a test once for each row
// that its _data partner adds; the pairing is by name, so rename both together. Each test builds
// its own WindowFixture, so no window state passes from row to row. The clipboard does belong to
// the whole application, which is why tests that paste fill it first.
class TestValueConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandsShowTheirValue_data();
    void bandsShowTheirValue();
    void largeValuesPassThroughTheSmallerUnits();
    void bandsWithoutValueClearTheValue_data();
    void bandsWithoutValueClearTheValue();
    void toleranceAndTcrBandsLeaveTheValue();
    void bandsShowNothingWithoutBandCount();
    void typedValueSetsTheBands_data();
    void typedValueSetsTheBands();
    void typingKeyByKeyFollowsEachCharacter();
    void unitChosenAfterTypingSetsTheBands();
    void typingWithBandCountChangesNothing_data();
    void typingWithBandCountChangesNothing();
    void bandCountSetBackShowsWhatTheFieldGives_data();
    void bandCountSetBackShowsWhatTheFieldGives();
    void anInsertionThatDoesNotFitIsRefusedWhole_data();
    void anInsertionThatDoesNotFitIsRefusedWhole();
    void bandFiveOrSixSelectsItsEntry_data();
    void bandFiveOrSixSelectsItsEntry();
    void entrySetsBandFiveOrSix_data();
    void entrySetsBandFiveOrSix();
    void strangeTextChangesOnlyWhatTheRulesSay_data();
    void strangeTextChangesOnlyWhatTheRulesSay();
    void repeatedPastesKeepMemoryFlat();
};

// Qt Test calls this once before the other slots. A failed check here stops the run, so none of
// the tests below reports results obtained under the wrong locale.
void TestValueConversion::initTestCase()
{
    verifyTheRussianLocaleWhereAsked();
}

// Bands 1 to 3 are digits and band 4 multiplies them. Yellow, violet, black, brown is 470 times
// 10, or 4.7 КОм; with silver, 100 times 0.01 is 1 Ом. The multiplier also steers the unit: black
// shows 100 Ом as "100", while 010 times brown is the same resistance but appears as "0.1" КОм.
// The rows with an empty unit and value are combinations that must show nothing, such as 010 times
// 0.01.
void TestValueConversion::bandsShowTheirValue_data()
{
    QTest::addColumn<QList<band::Colour>>("bands");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");

    // The values are streamed in the order of the columns above, and Qt Test checks their types as
    // the rows are built. A new column therefore needs a matching change in this lambda.
    auto row = [](const char *name, const QList<band::Colour> &bands, const char *unit,
                  const char *value) { QTest::newRow(name) << bands << utf8(unit) << utf8(value); };
    row("4.7 КОм", {yellow, violet, black, brown}, "КОм", "4.7");
    row("100 Ом", {brown, black, black, black}, "Ом", "100");
    row("1 Ом", {brown, black, black, silver}, "Ом", "1");
    row("22 Ом", {red, red, black, gold}, "Ом", "22");
    row("100 Ом as 0.1 КОм", {black, brown, black, brown}, "КОм", "0.1");
    row("1 МОм", {brown, black, black, yellow}, "МОм", "1");
    row("999 ГОм", {white, white, white, white}, "ГОм", "999");
    row("0.1 Ом shows nothing", {black, brown, black, silver}, "", "");
    row("10 Ом with brown multiplier shows nothing", {black, black, brown, brown}, "", "");
    row("multiplier Выберите shows nothing", {yellow, violet, black, none}, "", "");
    row("band 1 Выберите shows nothing", {none, yellow, violet, brown}, "", "");
    row("band 2 Выберите shows nothing", {yellow, none, violet, brown}, "", "");
}

void TestValueConversion::bandsShowTheirValue()
{
    QFETCH(QList<band::Colour>, bands);
    QFETCH(QString, unit);
    QFETCH(QString, value);

    WindowFixture form;
    // A band count has to be chosen before the bands are picked; without one, picks leave the
    // value empty, as bandsShowNothingWithoutBandCount checks.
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
    form.setValueBands({brown, black, black, black});
    // The spy is made after the starting value of 100 Ом is in place, so it records just the
    // changes caused by the new multiplier. The overload is named because Qt 5 has a second signal
    // of this name that carries a string.
    QSignalSpy units(form.unit(), qOverload<int>(&QComboBox::currentIndexChanged));

    // Violet multiplies by ten million, so 100 becomes 1,000,000,000 Ом. That is 1,000,000 КОм,
    // 1,000 МОм and at last 1 ГОм, and the unit box is expected to step through each of these.
    form.setColourOfBand(4, violet);
    QStringList unitsShown;
    // Each spy entry holds the arguments of one signal, here the new index. By now the box shows
    // its last unit, so the earlier ones can be recovered only by looking up the recorded indexes.
    for (const QList<QVariant> &change : units)
        unitsShown << form.unit()->itemText(change.at(0).toInt());
    QCOMPARE(unitsShown, (QStringList{utf8("КОм"), utf8("МОм"), utf8("ГОм")}));
    QCOMPARE(form.value()->text(), QStringLiteral("1"));
    // The unit changed three times while a band count was set. Had one of those changes been
    // converted back into bands, the colours picked above would be gone.
    QCOMPARE(form.valueBands(), (QList<band::Colour>{brown, black, black, violet}));
}

void TestValueConversion::bandsWithoutValueClearTheValue_data()
{
    QTest::addColumn<QList<band::Colour>>("shown");
    QTest::addColumn<int>("band");
    QTest::addColumn<band::Colour>("colour");

    // 200 times 1 is 200 Ом, a value that is shown, so the one pick that each row adds is what
    // takes it away. The last two rows start from 020 and 001 instead, because they need smaller
    // digits to reach 0.2 Ом and 10 Ом.
    const QList<band::Colour> twoHundredOhm{red, black, black, black};
    QTest::newRow("band 1 black: all digits zero") << twoHundredOhm << 1 << black;
    QTest::newRow("band 1 Выберите") << twoHundredOhm << 1 << none;
    // Silver and gold are multipliers in band 4 but stand for no digit, so in bands 1 to 3 they
    // leave the resistor without a value.
    QTest::newRow("band 2 silver") << twoHundredOhm << 2 << silver;
    QTest::newRow("band 3 gold") << twoHundredOhm << 3 << gold;
    QTest::newRow("band 3 Выберите") << twoHundredOhm << 3 << none;
    QTest::newRow("multiplier Выберите") << twoHundredOhm << 4 << none;
    QTest::newRow("20 Ом to 0.2 Ом")
        << QList<band::Colour>{black, red, black, black} << 4 << silver;
    QTest::newRow("1 Ом to 10 Ом with the brown multiplier")
        << QList<band::Colour>{black, black, brown, black} << 4 << brown;
}

void TestValueConversion::bandsWithoutValueClearTheValue()
{
    QFETCH(QList<band::Colour>, shown);
    QFETCH(int, band);
    QFETCH(band::Colour, colour);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    form.setValueBands(shown);
    // Without this check the test would pass on a window that never showed a value at all.
    QVERIFY(!form.value()->text().isEmpty());
    form.setColourOfBand(band, colour);
    QCOMPARE(form.value()->text(), QString());
    QCOMPARE(form.unit()->currentText(), QString());
    // Clearing the value must not undo the pick that caused it.
    QCOMPARE(form.colourOfBand(band), colour);
}

void TestValueConversion::toleranceAndTcrBandsLeaveTheValue()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.setValueBands({yellow, violet, black, brown});
    // Gold in band 4 would multiply by 0.1. In band 5 it is a tolerance, so the 4.7 КОм from the
    // first four bands has to survive it, and brown in band 6 likewise.
    form.setColourOfBand(5, gold);
    form.setColourOfBand(6, brown);
    QCOMPARE(form.value()->text(), QStringLiteral("4.7"));
    QCOMPARE(form.unit()->currentText(), utf8("КОм"));
}

void TestValueConversion::bandsShowNothingWithoutBandCount()
{
    WindowFixture form;
    form.setValueBands({yellow, violet, black, brown});
    QVERIFY(form.value()->text().isEmpty());
    QCOMPARE(form.unit()->currentText(), QString());
    // Choosing a band count does not compute the value either; the next pick does.
    form.bandCount()->setCurrentIndex(fourBands);
    QVERIFY(form.value()->text().isEmpty());
    // The pick triggers the calculation with the bands already there: 471 times 10 is 4710 Ом,
    // shown as 4.71 with the unit КОм.
    form.setColourOfBand(3, brown);
    QCOMPARE(form.value()->text(), QStringLiteral("4.71"));
}

void TestValueConversion::typedValueSetsTheBands_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<band::Colour>>("bands"); // empty: no colours

    // The cases come from a shared header, so a row added there also runs here. The unit is passed
    // on as the text shown in the box, since the test picks it by text.
    const QList<TypedValue> values = typedValues();
    for (const TypedValue &value : values)
        QTest::newRow(value.name) << utf8(nameOf(value.unit).text) << value.typed << value.bands;
}

void TestValueConversion::typedValueSetsTheBands()
{
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QList<band::Colour>, bands);

    WindowFixture form;
    form.setValueBands(untouchedBands());
    // Bands 5 and 6 carry no part of the value. Green in band 5 and nothing in band 6 are checked
    // again below, to show that typing leaves both alone.
    form.setColourOfBand(5, green);
    WindowFixture::pick(form.unit(), unit);
    // Typed over a value that has colours, key by key.
    form.type(QStringLiteral("999"));
    // With the whole text selected, the first key replaces "999". Without the selection, the new
    // characters would be added to it.
    form.value()->selectAll();
    // Typing an empty string sends no key and would leave "999" in the field, so the empty case
    // deletes the selection instead.
    if (typed.isEmpty())
        QTest::keyClick(form.value(), Qt::Key_Backspace);
    else
        form.type(typed);

    QCOMPARE(form.value()->text(), typed);
    QCOMPARE(form.unit()->currentText(), unit);
    QCOMPARE(form.colourOfBand(5), green);
    QCOMPARE(form.colourOfBand(6), none);
    if (unit.isEmpty()) {
        // A number without a unit is not a resistance, so the bands keep their red whatever was
        // typed.
        QCOMPARE(form.valueBands(), untouchedBands());
    } else if (bands.isEmpty()) {
        verifyUncolouredValueBands(form);
    } else {
        QCOMPARE(form.valueBands(), bands);
        // Set while disabled, and painted all the same.
        QVERIFY(!form.bandBox(1)->isEnabled());
        QCOMPARE(form.bandBox(1)->palette().color(QPalette::Button), swatchOf(bands.at(0)));
    }
}

void TestValueConversion::typingKeyByKeyFollowsEachCharacter()
{
    WindowFixture form;
    WindowFixture::pick(form.unit(), utf8("КОм"));
    // One digit is enough for a value: 4 КОм is 400 times 10, so the missing digits are filled
    // with black.
    form.type(QStringLiteral("4"));
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, black, black, brown}));
    // "4," must still read as 4, or the colours would flicker away between the comma and the next
    // digit. The other tests type a point, and both separators are accepted.
    form.type(QStringLiteral(","));
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, black, black, brown}));
    form.type(QStringLiteral("7"));
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, violet, black, brown}));
    // A letter after the number makes it no number: no colours, not those of 4.7.
    form.type(utf8("к"));
    verifyUncolouredValueBands(form);
    // Deleting is editing too: back to 4.7, then 4.
    QTest::keyClick(form.value(), Qt::Key_Backspace);
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, violet, black, brown}));
    // The first of these two keys leaves "4,", the second "4"; the comma needs a key of its own.
    QTest::keyClick(form.value(), Qt::Key_Backspace);
    QTest::keyClick(form.value(), Qt::Key_Backspace);
    QCOMPARE(form.value()->text(), QStringLiteral("4"));
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, black, black, brown}));
    // An empty field is no value.
    QTest::keyClick(form.value(), Qt::Key_Backspace);
    verifyUncolouredValueBands(form);
}

void TestValueConversion::unitChosenAfterTypingSetsTheBands()
{
    WindowFixture form;
    // No unit is chosen yet, so the number waits in the field and the bands stay as they were at
    // the start.
    form.type(QStringLiteral("4.7"));
    QCOMPARE(form.valueBands(), (QList<band::Colour>{none, none, none, none}));
    WindowFixture::pick(form.unit(), utf8("КОм"));
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, violet, black, brown}));
    // Changing the unit reads the same text anew instead of converting the number: 4.7 КОм was 470
    // times 10, and 4.7 Ом is 470 times 0.01, so only the multiplier changes colour.
    WindowFixture::pick(form.unit(), utf8("Ом"));
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, violet, black, silver}));
    // The empty unit changes nothing.
    form.unit()->setCurrentIndex(0);
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, violet, black, silver}));
    QCOMPARE(form.value()->text(), QStringLiteral("4.7"));
}

void TestValueConversion::typingWithBandCountChangesNothing_data()
{
    // The numbers are positions in the band count box, not band counts: position 1 is the entry
    // for 4 bands. Position 0 is "Выберите".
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
    // With a band count set, these picks also write their own value, 22.2 КОм, into the field.
    // That is why the text is selected below before 4.7 is typed.
    form.setValueBands(untouchedBands());
    WindowFixture::pick(form.unit(), utf8("Ом"));
    form.value()->selectAll();
    form.type(QStringLiteral("4.7"));
    WindowFixture::pick(form.unit(), utf8("КОм"));
    QCOMPARE(form.valueBands(), untouchedBands());
    QCOMPARE(form.value()->text(), QStringLiteral("4.7"));
    // Nor does a text without colours take the colours away.
    form.type(QStringLiteral("x"));
    QCOMPARE(form.valueBands(), untouchedBands());
    QCOMPARE(form.bandBox(1)->palette().color(QPalette::Button), swatchOf(red));
    // Back to no band count, the bands show what the field gives: "4.7x" none.
    form.bandCount()->setCurrentIndex(0);
    verifyUncolouredValueBands(form);
    // Deleting the "x" leaves 4.7 with the unit КОм, and with no band count the field sets the
    // bands again: 470 times 10.
    QTest::keyClick(form.value(), Qt::Key_Backspace);
    QCOMPARE(form.valueBands(), (QList<band::Colour>{yellow, violet, black, brown}));
}

void TestValueConversion::bandCountSetBackShowsWhatTheFieldGives_data()
{
    QTest::addColumn<QList<band::Colour>>("picked");
    QTest::addColumn<QString>("typed"); // typed over the whole field; empty: nothing typed
    QTest::addColumn<QList<band::Colour>>("bands"); // empty: no colours

    // 470 times 10 also puts КОм in the unit box, and it stays there when the number is typed
    // over. The 10 in the first row is therefore 10 КОм, 100 times 100, which gives a red
    // multiplier.
    const QList<band::Colour> fourPointSevenKiloOhm{yellow, violet, black, brown};
    QTest::newRow("10 typed over 4.7 КОм") << fourPointSevenKiloOhm << QStringLiteral("10")
                                           << QList<band::Colour>{brown, black, black, red};
    QTest::newRow("4.7 КОм as the bands showed it")
        << fourPointSevenKiloOhm << QString() << fourPointSevenKiloOhm;
    QTest::newRow("no number typed over 4.7 КОм")
        << fourPointSevenKiloOhm << QStringLiteral("x") << QList<band::Colour>{};
    // No value, so no unit either: as at start.
    QTest::newRow("bands that give no value")
        << QList<band::Colour>{yellow, none, violet, brown} << QString() << QList<band::Colour>{};
    QTest::newRow("nothing picked")
        << QList<band::Colour>{none, none, none, none} << QString() << QList<band::Colour>{};
}

// The field and the bands never give two answers: back at "Выберите" the
// bands take the colours of what the field and unit hold then.
void TestValueConversion::bandCountSetBackShowsWhatTheFieldGives()
{
    QFETCH(QList<band::Colour>, picked);
    QFETCH(QString, typed);
    QFETCH(QList<band::Colour>, bands);

    WindowFixture form;
    WindowFixture::pick(form.bandCount(), QStringLiteral("4"));
    form.setValueBands(picked);
    form.setColourOfBand(5, gold);
    if (!typed.isEmpty()) {
        form.value()->selectAll();
        form.type(typed);
    }
    // Text and unit are noted before the switch, as going back to no band count may recolour the
    // bands but must not rewrite what the person sees in the field.
    const QString field = form.value()->text();
    const QString unit = form.unit()->currentText();

    WindowFixture::pick(form.bandCount(), utf8("Выберите"));
    QCOMPARE(form.value()->text(), field);
    QCOMPARE(form.unit()->currentText(), unit);
    QCOMPARE(form.colourOfBand(5), gold);
    if (bands.isEmpty()) {
        verifyUncolouredValueBands(form);
        // The expected list is empty here, so reading it by index further down would run past its
        // end.
        return;
    }
    QCOMPARE(form.valueBands(), bands);
    for (int band = 1; band <= 4; ++band)
        QCOMPARE(form.bandBox(band)->palette().color(QPalette::Button),
                 swatchOf(bands.at(band - 1)));
}

void TestValueConversion::anInsertionThatDoesNotFitIsRefusedWhole_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected"); // the insertion replaces the whole text
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after"); // empty: refused

    // 29 characters of mantissa and 4 of exponent make 33, one more than fits. Cut to 32 it would
    // end in "e+0", still a valid number but a thousand times smaller, which is the misreading
    // these rows guard against.
    const QString exponent33 = QStringLiteral("1.234567890123456789012345678e+03");
    // Three characters and 29 blanks fill the field to exactly 32.
    const QString fullField = QStringLiteral("4,7") + QString(29, QLatin1Char(' '));
    // 28 characters of the mantissa and the 4 of the exponent make 32, the longest text that is
    // accepted.
    const QString fits32 = exponent33.left(28) + QStringLiteral("e+03");
    // Text can enter a line edit by several routes, and each must keep to the same limit. The
    // names are compared as strings in the test, where an unknown one would fall through to the
    // drop branch.
    for (const char *how : {"paste", "context menu", "Menu key", "drop", "middle click"}) {
        QTest::addRow("%s: 33 characters", how)
            << QString() << false << how << exponent33 << QString();
        // These are 33 characters as well. Cut at 32, the text would lose its last digit and read
        // as 4.
        QTest::addRow("%s: 30 blanks and 4,7", how)
            << QString() << false << how << QString(30, QLatin1Char(' ')) + QStringLiteral("4,7")
            << QString();
        QTest::addRow("%s: 20,000 characters after 4,7", how)
            << QStringLiteral("4,7") << false << how << QString(20000, QLatin1Char('7'))
            << QString();
        QTest::addRow("%s: 32 characters fit", how)
            << QString() << false << how << fits32 << fits32;
    }
    // A selection makes room for its own length only: 33 characters are too many even when they
    // replace the whole text.
    QTest::newRow("paste: 33 characters over 4,7")
        << QStringLiteral("4,7") << true << "paste" << exponent33 << QString();
    QTest::newRow("paste: 32 characters over 4,7 fit")
        << QStringLiteral("4,7") << true << "paste" << fits32 << fits32;
    QTest::newRow("key: a character into a full field")
        << fullField << false << "key" << QStringLiteral("0") << QString();
    // The field is full, but the 32 selected characters go as the one comes in, so the limit has
    // to be applied to the result and not to the text before.
    QTest::newRow("key: a character over a selection fits")
        << fullField << true << "key" << QStringLiteral("9") << QStringLiteral("9");
}

// Never a shortened text read as a value: what would not fit is refused
// whole, and the person is told why beside the field.
void TestValueConversion::anInsertionThatDoesNotFitIsRefusedWhole()
{
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, how);
    QFETCH(QString, inserted);
    QFETCH(QString, after);

    WindowFixture form;
    form.show();
    // With a unit chosen, an accepted number would recolour the bands, so unchanged bands below do
    // show that the text was refused.
    WindowFixture::pick(form.unit(), utf8("КОм"));
    QLineEdit *field = form.value();
    field->setFocus();
    form.type(before);
    const QList<band::Colour> bandsBefore = form.valueBands();
    if (selected)
        field->selectAll();
    // Created after the starting text was typed, so a refused insertion must leave the count at 0.
    // A text that was taken and then put back would still be counted.
    QSignalSpy edits(field, &QLineEdit::textEdited);

    if (how == QLatin1String("key")) {
        form.type(inserted);
    } else if (how == QLatin1String("paste")) {
        QApplication::clipboard()->setText(inserted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("context menu") || how == QLatin1String("Menu key")) {
        QApplication::clipboard()->setText(inserted);
        form.pasteFromTheContextMenu(how == QLatin1String("Menu key"));
    } else if (how == QLatin1String("middle click")) {
        // A selection clipboard for the middle button exists on X11 but not on all platforms.
        // QSKIP ends this row alone, and the others go on.
        if (!QApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste");
        QApplication::clipboard()->setText(inserted, QClipboard::Selection);
        // The click also places the cursor. Close to the right edge it lands behind the existing
        // text, so the insertion follows "4,7" instead of splitting it.
        QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(field->width() - 2, 5));
    } else {
        QMimeData dropped;
        dropped.setText(inserted);
        const QPoint at(field->width() - 2, field->height() / 2);
        // The drag is played by sending the two events straight to the field, the entry before the
        // drop as in a real drag. Both point to the mime data, which must outlive them.
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
    }

    // shownNote compares the whole text, so this has to match the notice in the window letter by
    // letter.
    const QString notice = utf8("Не принято: в поле помещается не больше 32 знаков");
    const auto noticeShown = [&notice] { return shownNote(notice) != nullptr; };
    if (!after.isEmpty()) {
        // The QTRY macros let events run until the condition holds or time runs out, so a route
        // that finishes after control returns here is covered too.
        QTRY_COMPARE(field->text(), after);
        QVERIFY(!noticeShown());
        return;
    }
    QTRY_VERIFY(noticeShown());
    QCOMPARE(field->text(), before);
    QCOMPARE(edits.count(), 0);
    QCOMPARE(form.valueBands(), bandsBefore);
    // Under the field: its top just below the field's foot.
    const QRect fieldOnScreen(field->mapToGlobal(QPoint()), field->size());
    const QRect note = shownNote(notice)->geometry();
    // QRect::bottom() is the last row of pixels inside the rectangle. For a field whose bottom is
    // 100, the note's top may therefore lie from 101 to 104.
    QVERIFY2(note.top() > fieldOnScreen.bottom() && note.top() <= fieldOnScreen.bottom() + 4,
             qPrintable(QStringLiteral("the note's top at %1, the field's foot at %2")
                            .arg(note.top())
                            .arg(fieldOnScreen.bottom())));
    // Still there once the context menu's closing has been heard.
    QTest::qWait(0);
    QVERIFY(noticeShown());
    // It covers no other control while it is shown, where the screen leaves
    // room for it beside them: Qt 5's offscreen font grows the form so far
    // that the note reaches the screen's edge.
    if (note.right() >= field->screen()->availableGeometry().right())
        return;
    const QList<QWidget *> controls = form.window.findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (control->isVisible() && control->focusPolicy() != Qt::NoFocus && control != field
            && qobject_cast<const QComboBox *>(control) != nullptr)
            QVERIFY2(!note.intersects(QRect(control->mapToGlobal(QPoint()), control->size())),
                     qPrintable(control->objectName()));
    }
}

void TestValueConversion::bandFiveOrSixSelectsItsEntry_data()
{
    QTest::addColumn<int>("bandBox");
    QTest::addColumn<band::Colour>("colour");
    QTest::addColumn<QString>("entry"); // empty: the empty entry

    // A colour that carries no entry, "Выберите" among them, shows the empty
    // entry: never one that the band does not carry.
    const auto entryOf = [](const std::array<BandEntry, 7> &entries, band::Colour colour) {
        for (const BandEntry &entry : entries) {
            if (entry.colour == colour)
                return utf8(entry.text);
        }
        return QString();
    };
    // Going through the full list of colours also covers those without an entry, so each box is
    // tested with picks that must select something and picks that must select nothing.
    for (const band::Colour colour : colours::all) {
        QTest::addRow("band 5 %s", band::nameOf(colour))
            << 5 << colour << entryOf(toleranceEntries, colour);
        QTest::addRow("band 6 %s", band::nameOf(colour))
            << 6 << colour << entryOf(tcrEntries, colour);
    }
}

void TestValueConversion::bandFiveOrSixSelectsItsEntry()
{
    QFETCH(int, bandBox);
    QFETCH(band::Colour, colour);
    QFETCH(QString, entry);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    QComboBox *entries = form.entriesOf(bandBox);
    // Brown has an entry in both lists, which a colour without one takes away.
    form.setColourOfBand(bandBox, brown);
    QVERIFY(!entries->currentText().isEmpty());

    form.setColourOfBand(bandBox, colour);
    QCOMPARE(entries->currentText(), entry);
    QCOMPARE(form.colourOfBand(bandBox), colour);
    // Bands 1 to 4 were never picked, so a pick in band 5 or 6 has no value to show and must not
    // write one.
    QCOMPARE(form.value()->text(), QString());
}

void TestValueConversion::entrySetsBandFiveOrSix_data()
{
    QTest::addColumn<int>("bandBox");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<band::Colour>("colour");

    // The rows run with the band boxes disabled and enabled, because choosing a tolerance or TCR
    // must colour the band in both cases.
    for (int bandCount : {noBandCount, sixBands}) {
        // Black carries neither a tolerance nor a TCR, which the empty entries leave.
        QTest::addRow("band count %d, tolerance \"\"", bandCount)
            << 5 << bandCount << QString() << black;
        QTest::addRow("band count %d, TCR \"\"", bandCount) << 6 << bandCount << QString() << black;
        for (const BandEntry &entry : toleranceEntries)
            QTest::addRow("band count %d, tolerance \"%s\"", bandCount, entry.text)
                << 5 << bandCount << utf8(entry.text) << entry.colour;
        for (const BandEntry &entry : tcrEntries)
            QTest::addRow("band count %d, TCR \"%s\"", bandCount, entry.text)
                << 6 << bandCount << utf8(entry.text) << entry.colour;
    }
}

void TestValueConversion::entrySetsBandFiveOrSix()
{
    QFETCH(int, bandBox);
    QFETCH(int, bandCount);
    QFETCH(QString, entry);
    QFETCH(band::Colour, colour);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(bandCount);
    // Black has no entry in either list, so the empty entry leaves it.
    form.setColourOfBand(bandBox, black);

    WindowFixture::pick(form.entriesOf(bandBox), entry);
    QCOMPARE(form.colourOfBand(bandBox), colour);
    QCOMPARE(form.entriesOf(bandBox)->currentText(), entry);
    // Bands 5 and 6 can be picked by hand with six bands but not without a band count. The colour
    // is checked next for both, since a disabled box must still be painted.
    QCOMPARE(form.bandBox(bandBox)->isEnabled(), bandCount == sixBands);
    QCOMPARE(form.bandBox(bandBox)->palette().color(QPalette::Button), swatchOf(colour));
    // The entries describe bands 5 and 6 alone, so the four value bands stay empty.
    QCOMPARE(form.valueBands(), (QList<band::Colour>{none, none, none, none}));
}

void TestValueConversion::strangeTextChangesOnlyWhatTheRulesSay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QList<band::Colour>>("bands");

    // Only two texts are numbers, both 4.7; the rest give no colours, which
    // with no unit chosen leaves the bands untouched. The long ones do not
    // fit in the field's 32 characters: they are refused, and change nothing.
    struct Text
    {
        const char *name;
        QString text;
        // Says how the text reads, not whether it fits: "long number" is 4.7 in value and yet is
        // refused for its length.
        bool isFourPointSeven;
    };
    const QList<Text> texts{
        {"long number", QStringLiteral("4.7") + QString(20000, QLatin1Char('0')), true},
        {"long digits", QString(20000, QLatin1Char('9')), false},
        {"long letters", QString(20000, QChar(0x0416)), false},
        {"Arabic-Indic digits", utf8("٤٫٧"), false},
        {"full-width digits", utf8("４．７"), false},
        {"emoji", utf8("4.7🙂"), false},
        {"nan", QStringLiteral("nan"), false},
        {"inf", QStringLiteral("inf"), false},
        {"minus inf", QStringLiteral("-inf"), false},
        {"1e308", QStringLiteral("1e308"), false},
        {"1e-308", QStringLiteral("1e-308"), false},
        {"hexadecimal", QStringLiteral("0x10"), false},
        {"whitespace only", QStringLiteral(" \t "), false},
        {"whitespace around", QStringLiteral("\t4.7 "), true},
        {"several commas", QStringLiteral("4,,7"), false},
        {"minus zero", QStringLiteral("-0"), false},
        {"unit typed in", utf8("4.7 КОм"), false},
    };
    // In each unit the digits are 470 and the multiplier makes up the rest: 0.01 for Ом, 10 for
    // КОм, ten thousand for МОм and ten million for ГОм. The empty unit converts nothing, so its
    // bands are those set before the paste.
    const QList<QPair<const char *, QList<band::Colour>>> bandsOfFourPointSeven{
        {"", untouchedBands()},
        {"Ом", {yellow, violet, black, silver}},
        {"КОм", {yellow, violet, black, brown}},
        {"МОм", {yellow, violet, black, yellow}},
        {"ГОм", {yellow, violet, black, violet}},
    };
    for (const Text &text : texts) {
        for (const auto &[unit, bands] : bandsOfFourPointSeven) {
            QList<band::Colour> shown = noBands();
            // Length is tested first because a text that is too long never reaches the field,
            // whatever it would read as. Of those that fit, "nan" with КОм gives no colours, while
            // "nan" with the empty unit takes the untouched bands from the pair.
            if (text.text.size() > 32)
                shown = untouchedBands();
            else if (text.isFourPointSeven || *unit == '\0')
                shown = bands;
            QTest::addRow("%s, unit %s", text.name, unit) << text.text << utf8(unit) << shown;
        }
    }
}

void TestValueConversion::strangeTextChangesOnlyWhatTheRulesSay()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QList<band::Colour>, bands);

    WindowFixture form;
    WindowFixture::pick(form.unit(), unit);
    // Red is set after the unit is picked, so whatever that pick did to the bands, they are red
    // when the paste arrives.
    form.setValueBands(untouchedBands());
    form.setColourOfBand(5, green);
    // Pasted in one piece, as one edit.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(form.value(), Qt::Key_V, Qt::ControlModifier);

    // An accepted text stays exactly as pasted, tabs and blanks included, even when it is read as
    // 4.7.
    QCOMPARE(form.value()->text(), text.size() <= 32 ? text : QString());
    if (bands == noBands())
        verifyUncolouredValueBands(form);
    else
        QCOMPARE(form.valueBands(), bands);
    QCOMPARE(form.unit()->currentText(), unit);
    QCOMPARE(form.colourOfBand(5), green);
    // This is the entry that green in band 5 selects. It was set by the pick above and must
    // outlast the paste.
    QCOMPARE(form.tolerance()->currentText(), utf8("% - (+/-) 0,5"));
}

// Each paste into the field is kept in its undo history; cut to the field's
// length, a long paste costs no more than a short one.
void TestValueConversion::repeatedPastesKeepMemoryFlat()
{
    // Freed blocks that are held back count as resident, so the difference measured below would
    // say nothing about the undo history.
    if (underAddressSanitizer)
        QSKIP("AddressSanitizer keeps freed memory in quarantine, so resident memory grows");
    WindowFixture form;
    // At two bytes a character this text takes 80,000 bytes, so 300 copies kept whole would need
    // about 23 MiB, well over the 16 MiB allowed below.
    QApplication::clipboard()->setText(QString(40000, QLatin1Char('7')));
    const auto pasteOver = [&form](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // Selecting everything first makes each paste replace the last one, so the text in the
            // field cannot pile up and growth would have to come from what is kept behind it.
            QTest::keyClick(form.value(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(form.value(), Qt::Key_V, Qt::ControlModifier);
        }
    };
    // The first rounds let one-time allocations happen before the first measurement, so that they
    // are not taken for growth.
    pasteOver(20);
    const qint64 after20 = residentKiB();
    pasteOver(300);
    const qint64 after320 = residentKiB();
    qInfo("resident memory after 20 pastes %lld KiB, after 320 %lld KiB", after20, after320);
    // Where the memory cannot be read both figures are 0, and a growth of 0 would pass the next
    // check without having measured anything.
    QVERIFY(after20 > 0);
    QVERIFY2(after320 - after20 < qint64{16} * 1024,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(after320 - after20)));
}

// The macro supplies main() with the QApplication that the widgets need. The moc output is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestValueConversion)
#include "tst_valueconversion.moc"
