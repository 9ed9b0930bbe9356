// The band boxes: which of them the band count makes usable, the swatch
// colours of their lists, and the colour each box takes on.
#include "bandtable.h"
#include "windowfixture.h"

#include <QColor>
#include <QPalette>

namespace {

QColor swatchOf(int index)
{
    return {*band::swatch(index)};
}

// The colours that a palette built from a swatch derives from it; the style
// keeps its own highlight and placeholder colours.
QStringList paletteDifferences(const QPalette &shown, const QPalette &expected)
{
    static const QList<QPalette::ColorRole> derived{
        QPalette::Button, QPalette::Light,      QPalette::Midlight, QPalette::Dark,
        QPalette::Mid,    QPalette::Window,     QPalette::Base,     QPalette::ButtonText,
        QPalette::Text,   QPalette::WindowText, QPalette::Shadow};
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
    form.bandBox(5)->setCurrentIndex(8);
    form.bandBox(6)->setCurrentIndex(9);
    const QPalette tolerancePalette = form.bandBox(5)->palette();

    form.bandCount()->setCurrentIndex(1);
    QCOMPARE(form.bandBox(5)->currentIndex(), 8);
    QCOMPARE(form.bandBox(6)->currentIndex(), 9);
    QCOMPARE(paletteDifferences(form.bandBox(5)->palette(), tolerancePalette), QStringList());
    QCOMPARE(form.bandBox(6)->palette().color(QPalette::Button), swatchOf(9));

    form.bandCount()->setCurrentIndex(0);
    QCOMPARE(form.bandBox(5)->currentIndex(), 8);
    QCOMPARE(paletteDifferences(form.bandBox(5)->palette(), tolerancePalette), QStringList());
}

void TestBandBoxes::everyColourItemCarriesItsSwatch()
{
    WindowFixture form;
    for (int band = 1; band <= 6; ++band) {
        const QComboBox *box = form.bandBox(band);
        QVERIFY2(!box->itemData(band::none, Qt::BackgroundRole).isValid(),
                 qPrintable(box->objectName()));
        for (int index = 1; index < band::count; ++index) {
            QCOMPARE(box->itemData(index, Qt::BackgroundRole).value<QColor>(), swatchOf(index));
            QCOMPARE(box->itemText(index), band::itemText(index));
        }
    }
}

void TestBandBoxes::chosenColourPaintsTheBox_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("index");
    for (int band = 1; band <= 6; ++band) {
        for (int index = 1; index < band::count; ++index)
            QTest::addRow("band %d %s", band, qPrintable(band::itemText(index))) << band << index;
    }
}

void TestBandBoxes::chosenColourPaintsTheBox()
{
    QFETCH(int, band);
    QFETCH(int, index);

    // No band count is chosen, so the box is disabled: it is painted all the same.
    WindowFixture form;
    QComboBox *box = form.bandBox(band);
    QVERIFY(!box->isEnabled());
    box->setCurrentIndex(index);
    QCOMPARE(paletteDifferences(box->palette(), QPalette(swatchOf(index))), QStringList());
}

void TestBandBoxes::choosingNothingKeepsTheLastColour()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(1);
    QComboBox *box = form.bandBox(2);
    box->setCurrentIndex(3);
    box->setCurrentIndex(band::none);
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
        QCOMPARE(form.bandBox(band)->currentIndex(), band::none);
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
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(box->palette().color(QPalette::Button), swatchOf(2));
}

QTEST_MAIN(TestBandBoxes)
#include "tst_bandboxes.moc"
