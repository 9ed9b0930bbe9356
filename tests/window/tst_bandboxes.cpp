// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The band boxes: which of them the band count makes usable, the swatch
// colours of their lists, and the colour each box takes on.
#include "windowfixture.h"

#include <QColor>
#include <QPalette>
#include <QTest>

using namespace colours;

namespace {

// The colours that a palette built from a swatch derives from it; the style
// keeps its own highlight and placeholder colours, and the button text is
// chosen against the face as drawn (its contrast is measured on screen).
QStringList paletteDifferences(const QPalette &shown, const QPalette &expected)
{
    static const QList<QPalette::ColorRole> derived{
        QPalette::Button,     QPalette::Light,  QPalette::Midlight, QPalette::Dark,
        QPalette::Mid,        QPalette::Window, QPalette::Base,     QPalette::Text,
        QPalette::WindowText, QPalette::Shadow};
    QStringList differences;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : derived) {
            if (shown.color(group, role) != expected.color(group, role))
                differences << QStringLiteral("group %1 role %2").arg(group).arg(role);
        }
    }
    return differences;
}

QList<bool> enabledBandBoxes(const WindowFixture &form)
{
    QList<bool> enabled;
    for (int band = 1; band <= 6; ++band)
        enabled << form.bandBox(band)->isEnabled();
    return enabled;
}

} // namespace

class TestBandBoxes : public QObject
{
    Q_OBJECT

private slots:
    void bandCountEnablesItsBoxes_data();
    void bandCountEnablesItsBoxes();
    void fewerBandsKeepTheColoursOfTheBoxesTheyDisable();
    void everyColourItemCarriesItsSwatch();
    void chosenColourPaintsTheBox_data();
    void chosenColourPaintsTheBox();
    void choosingNothingKeepsTheLastColour();
    void disabledBoxesIgnoreTheKeyboard();
    void keyboardPickInAnEnabledBoxPaintsIt();
};

void TestBandBoxes::bandCountEnablesItsBoxes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QList<bool>>("enabled");

    const bool on = true;
    const bool off = false;
    QTest::newRow("4 from nothing") << 0 << 1 << QList<bool>{on, on, on, on, off, off};
    QTest::newRow("5 from nothing") << 0 << 2 << QList<bool>{on, on, on, on, on, off};
    QTest::newRow("6 from nothing") << 0 << 3 << QList<bool>{on, on, on, on, on, on};
    QTest::newRow("4 from 6") << 3 << 1 << QList<bool>{on, on, on, on, off, off};
    QTest::newRow("5 from 4") << 1 << 2 << QList<bool>{on, on, on, on, on, off};
    QTest::newRow("Выберите from 6") << 3 << 0 << QList<bool>{off, off, off, off, off, off};
    QTest::newRow("Выберите from 4") << 1 << 0 << QList<bool>{off, off, off, off, off, off};
}

void TestBandBoxes::bandCountEnablesItsBoxes()
{
    QFETCH(int, from);
    QFETCH(int, bandCount);
    QFETCH(QList<bool>, enabled);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(from);
    form.bandCount()->setCurrentIndex(bandCount);
    QCOMPARE(enabledBandBoxes(form), enabled);
}

void TestBandBoxes::fewerBandsKeepTheColoursOfTheBoxesTheyDisable()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(3);
    form.setColourOfBand(5, green);
    form.setColourOfBand(6, blue);
    const QPalette tolerancePalette = form.bandBox(5)->palette();

    form.bandCount()->setCurrentIndex(1);
    QCOMPARE(form.colourOfBand(5), green);
    QCOMPARE(form.colourOfBand(6), blue);
    QCOMPARE(paletteDifferences(form.bandBox(5)->palette(), tolerancePalette), QStringList());
    QCOMPARE(form.bandBox(6)->palette().color(QPalette::Button), swatchOf(blue));

    form.bandCount()->setCurrentIndex(0);
    QCOMPARE(form.colourOfBand(5), green);
    QCOMPARE(paletteDifferences(form.bandBox(5)->palette(), tolerancePalette), QStringList());
}

void TestBandBoxes::everyColourItemCarriesItsSwatch()
{
    WindowFixture form;
    for (int band = 1; band <= 6; ++band) {
        const QComboBox *box = form.bandBox(band);
        QVERIFY2(!box->itemData(0, Qt::BackgroundRole).isValid(), qPrintable(box->objectName()));
        for (int index = 1; index < band::colourCount; ++index) {
            QCOMPARE(box->itemData(index, Qt::BackgroundRole).value<QColor>(),
                     swatchOf(colours::all[index]));
            QCOMPARE(box->itemText(index), bandItemTexts().at(index));
        }
    }
}

void TestBandBoxes::chosenColourPaintsTheBox_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<band::Colour>("colour");
    for (int band = 1; band <= 6; ++band) {
        for (const band::Colour colour : colours::all) {
            if (colour != none)
                QTest::addRow("band %d %s", band, band::nameOf(colour)) << band << colour;
        }
    }
}

void TestBandBoxes::chosenColourPaintsTheBox()
{
    QFETCH(int, band);
    QFETCH(band::Colour, colour);

    // No band count is chosen, so the box is disabled: it is painted all the same.
    WindowFixture form;
    QComboBox *box = form.bandBox(band);
    QVERIFY(!box->isEnabled());
    form.setColourOfBand(band, colour);
    QCOMPARE(paletteDifferences(box->palette(), QPalette(swatchOf(colour))), QStringList());
}

void TestBandBoxes::choosingNothingKeepsTheLastColour()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(1);
    QComboBox *box = form.bandBox(2);
    form.setColourOfBand(2, black);
    form.setColourOfBand(2, none);
    QCOMPARE(box->palette().color(QPalette::Button), QColor(Qt::black));
    // A box in which no colour was ever chosen keeps the style's palette.
    QVERIFY(!form.bandBox(1)->testAttribute(Qt::WA_SetPalette));
}

void TestBandBoxes::disabledBoxesIgnoreTheKeyboard()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(1);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    for (int band = 5; band <= 6; ++band) {
        QTest::keyClick(form.bandBox(band), Qt::Key_Down);
        QCOMPARE(form.colourOfBand(band), none);
    }
}

void TestBandBoxes::keyboardPickInAnEnabledBoxPaintsIt()
{
    WindowFixture form;
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    QComboBox *box = form.bandBox(6);
    QTest::keyClick(form.bandCount(), Qt::Key_End);
    QCOMPARE(form.bandCount()->currentIndex(), 3);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(form.colourOfBand(6), gold);
    QCOMPARE(box->palette().color(QPalette::Button), swatchOf(gold));
}

QTEST_MAIN(TestBandBoxes)
#include "tst_bandboxes.moc"
