// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's controls by what they are for, each the form's own widget, and
// the direction and the usable bands that the band count asks for.
#include "formcontrols.h"
#include "ui_resistor.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QTest>

#include <initializer_list>

Q_DECLARE_METATYPE(Direction)

namespace {

QStringList namesOf(const QList<QComboBox *> &boxes)
{
    QStringList names;
    for (const QComboBox *box : boxes)
        names << box->objectName();
    return names;
}

QStringList latin1(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

} // namespace

class TestFormControls : public QObject
{
    Q_OBJECT

private slots:
    void eachControlIsTheFormsOwn();
    void bandCountAsksForADirection_data();
    void bandCountAsksForADirection();
};

// What each control is for, by the object names of the form as drawn.
void TestFormControls::eachControlIsTheFormsOwn()
{
    QMainWindow window;
    Ui::Resistor form{};
    form.setupUi(&window);
    const FormControls controls(form);

    QCOMPARE(controls.value->objectName(), QStringLiteral("lineEdit"));
    QCOMPARE(controls.valueLabel->objectName(), QStringLiteral("label"));
    QCOMPARE(controls.bandCountLabel->objectName(), QStringLiteral("label_2"));
    QCOMPARE(controls.hint->objectName(), QStringLiteral("textEdit"));
    QCOMPARE(controls.close->objectName(), QStringLiteral("action"));
    QCOMPARE(controls.about->objectName(), QStringLiteral("action_2"));
    QCOMPARE(namesOf({controls.unit, controls.tolerance, controls.tcr, controls.bandCount}),
             (latin1({"comboBox", "comboBox_9", "comboBox_10", "comboBox_2"})));
    QCOMPARE(namesOf({controls.bands.begin(), controls.bands.end()}),
             (latin1({"comboBox_3", "comboBox_4", "comboBox_5", "comboBox_6", "comboBox_7",
                      "comboBox_8"})));
    QCOMPARE(namesOf(controls.boxes()),
             (latin1({"comboBox", "comboBox_9", "comboBox_10", "comboBox_2", "comboBox_3",
                      "comboBox_4", "comboBox_5", "comboBox_6", "comboBox_7", "comboBox_8"})));
    QCOMPARE(controls.labels(), (QList<QLabel *>{form.label, form.label_2}));
    QCOMPARE(controls.groups(),
             (QList<QGroupBox *>{form.groupBox, form.groupBox_2, form.groupBox_3}));
}

void TestFormControls::bandCountAsksForADirection_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("usable");

    QTest::newRow("\"Выберите\": a typed value to colours") << 0 << Direction::fromValue << 0;
    QTest::newRow("\"4\"") << 1 << Direction::fromColours << 4;
    QTest::newRow("\"5\"") << 2 << Direction::fromColours << 5;
    QTest::newRow("\"6\"") << 3 << Direction::fromColours << 6;
    // A box that stands at no entry, as an emptied one does.
    QTest::newRow("no entry at all") << -1 << Direction::none << 0;
}

void TestFormControls::bandCountAsksForADirection()
{
    QFETCH(int, entry);
    QFETCH(Direction, direction);
    QFETCH(int, usable);

    QComboBox bandCount;
    bandCount.addItems({QStringLiteral("Выберите"), QStringLiteral("4"), QStringLiteral("5"),
                        QStringLiteral("6")});
    bandCount.setCurrentIndex(entry);
    QCOMPARE(bandCount.currentIndex(), entry);
    QCOMPARE(directionOf(&bandCount), direction);
    QCOMPARE(usableBands(&bandCount), usable);
}

QTEST_MAIN(TestFormControls)
#include "tst_formcontrols.moc"
