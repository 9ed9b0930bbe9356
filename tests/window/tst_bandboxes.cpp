// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The band boxes: which of them the band count makes usable, the swatch
// colours of their lists, and the colour each box shows on screen.
#include "desktoplook.h"
#include "drawn.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QColor>
#include <QPalette>
#include <QTest>

#include <cstdlib>
#include <limits>

using namespace colours;

namespace {

// The face that the style draws for a box of the same size and state, in
// the palette made of a colour's swatch, or in the desktop's for none.
QRgb faceOfABoxLike(const QComboBox *box, band::Colour colour)
{
    QComboBox reference(box->parentWidget());
    if (colour != none)
        reference.setPalette(QPalette(swatchOf(colour)));
    reference.setEnabled(box->isEnabled());
    reference.setGeometry(box->geometry());
    return faceOf(&reference);
}

QString named(band::Colour colour)
{
    return QString::fromUtf8(band::nameOf(colour));
}

int distance(QRgb one, QRgb other)
{
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other))
        + std::abs(qBlue(one) - qBlue(other));
}

// The colour whose face, as the style draws it, is nearest to the face the
// box shows: none for the desktop's own face. A style may shade a face by
// its size or its text, so the faces are near rather than equal.
QString colourShownBy(QComboBox *box)
{
    const QRgb face = faceOf(box);
    band::Colour nearest = none;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const band::Colour colour : colours::all) {
        const int away = distance(face, faceOfABoxLike(box, colour));
        if (away < nearestDistance) {
            nearest = colour;
            nearestDistance = away;
        }
    }
    return named(nearest);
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
    void aBoxThatShowsNoColourWearsNoneAfterANewStyle_data();
    void aBoxThatShowsNoColourWearsNoneAfterANewStyle();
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
    form.bandCount()->setCurrentIndex(sixBands);
    form.setColourOfBand(5, green);
    form.setColourOfBand(6, blue);

    form.bandCount()->setCurrentIndex(fourBands);
    QCOMPARE(form.colourOfBand(5), green);
    QCOMPARE(form.colourOfBand(6), blue);
    QCOMPARE(colourShownBy(form.bandBox(5)), named(green));
    QCOMPARE(colourShownBy(form.bandBox(6)), named(blue));

    form.bandCount()->setCurrentIndex(0);
    QCOMPARE(form.colourOfBand(5), green);
    QCOMPARE(colourShownBy(form.bandBox(5)), named(green));
}

// Once its list is shown.
void TestBandBoxes::everyColourItemCarriesItsSwatch()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    for (int band = 1; band <= 6; ++band) {
        QComboBox *box = form.bandBox(band);
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        box->hidePopup();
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
    addEveryColourOfEveryBandBox();
}

void TestBandBoxes::chosenColourPaintsTheBox()
{
    QFETCH(int, band);
    QFETCH(band::Colour, colour);
    QFETCH(bool, enabled);

    // Six bands enable every box; without a band count they are disabled,
    // and show the colours of a typed value all the same.
    WindowFixture form;
    form.bandCount()->setCurrentIndex(enabled ? sixBands : noBandCount);
    QComboBox *box = form.bandBox(band);
    QCOMPARE(box->isEnabled(), enabled);
    form.setColourOfBand(band, colour);
    QCOMPARE(colourShownBy(box), named(colour));
}

void TestBandBoxes::choosingNothingKeepsTheLastColour()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    QComboBox *box = form.bandBox(2);
    form.setColourOfBand(2, black);
    form.setColourOfBand(2, none);
    QCOMPARE(colourShownBy(box), named(black));
    // A box in which no colour was ever chosen shows the desktop's face.
    QCOMPARE(colourShownBy(form.bandBox(1)), named(none));
}

void TestBandBoxes::disabledBoxesIgnoreTheKeyboard()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    form.show();
    for (int band = 5; band <= 6; ++band) {
        QTest::keyClick(form.bandBox(band), Qt::Key_Down);
        QCOMPARE(form.colourOfBand(band), none);
    }
}

void TestBandBoxes::keyboardPickInAnEnabledBoxPaintsIt()
{
    WindowFixture form;
    form.show();
    QComboBox *box = form.bandBox(6);
    QTest::keyClick(form.bandCount(), Qt::Key_End);
    QCOMPARE(form.bandCount()->currentIndex(), int(sixBands));
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(form.colourOfBand(6), gold);
    QCOMPARE(colourShownBy(box), named(gold));
}

void TestBandBoxes::aBoxThatShowsNoColourWearsNoneAfterANewStyle_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("no style sheet") << QString();
    // A sheet that sets a box's colour gives every box a palette of its own.
    QTest::newRow("a style sheet with a box colour")
        << QStringLiteral("QComboBox { color: blue; }");
}

// Bands that a typed text takes off show no colour, nor do they after a new
// style, which wears again only what a box wears.
void TestBandBoxes::aBoxThatShowsNoColourWearsNoneAfterANewStyle()
{
    QFETCH(QString, styleSheet);

    qApp->setStyleSheet(styleSheet);
    const QStringList styles = otherStyles();
    {
        WindowFixture form;
        form.show();
        WindowFixture::pick(form.unit(), QStringLiteral("КОм"));
        form.type(QStringLiteral("4.7"));
        QCOMPARE(form.colourOfBand(1), yellow);
        form.eraseAll();
        form.type(QStringLiteral("x"));
        QCOMPARE(form.colourOfBand(1), none);
        const StyleSwitch switched(styles.value(0));
        const QComboBox *box = form.bandBox(1);
        QTRY_COMPARE(box->palette().color(QPalette::Button),
                     QApplication::palette(box).color(QPalette::Button));
    }
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(TestBandBoxes)
#include "tst_bandboxes.moc"
