// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the controls of the window: each has a
// name of its own, and the six band boxes cannot be mistaken for each other.
#include "windowfixture.h"

#include <QAccessible>
#include <QSet>

namespace {

struct NamedControl
{
    const char *objectName;
    const char *name;
};

const QList<NamedControl> &namedControls()
{
    static const QList<NamedControl> controls{
        {"comboBox_3", "Полоса 1: первая цифра"},
        {"comboBox_4", "Полоса 2: вторая цифра"},
        {"comboBox_5", "Полоса 3: третья цифра"},
        {"comboBox_6", "Полоса 4: множитель"},
        {"comboBox_7", "Полоса 5: допуск"},
        {"comboBox_8", "Полоса 6: ТКС"},
        {"comboBox_2", "Количество полос"},
        {"comboBox", "Единица измерения"},
        {"lineEdit", "Сопротивление"},
        {"comboBox_9", "Допуск"},
        {"comboBox_10", "ТКС"},
        {"textEdit", "Подсказка"},
    };
    return controls;
}

// On Linux and macOS Qt gives a combo box its current entry as accessible name,
// the one channel through which a screen reader learns the entry there; the
// name set on the box reaches other platforms, and its description every one.
QString accessibleName(const QAccessibleInterface *control)
{
#ifdef Q_OS_UNIX
    if (control->role() == QAccessible::ComboBox)
        return qobject_cast<const QWidget *>(control->object())->accessibleName();
#endif
    return control->text(QAccessible::Name);
}

bool isControl(const QAccessibleInterface *node)
{
    return node->role() == QAccessible::ComboBox || node->role() == QAccessible::EditableText;
}

// The controls of the accessible tree under root, without the parts of each control.
QList<QAccessibleInterface *> controlsUnder(QAccessibleInterface *root)
{
    if (isControl(root))
        return {root};
    QList<QAccessibleInterface *> controls;
    for (int index = 0; index < root->childCount(); ++index)
        controls += controlsUnder(root->child(index));
    return controls;
}

QStringList duplicates(const QStringList &texts)
{
    QStringList repeated;
    QSet<QString> seen;
    for (const QString &text : texts) {
        if (seen.contains(text))
            repeated << text;
        seen.insert(text);
    }
    return repeated;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void eachControlHasItsName_data();
    void eachControlHasItsName();
    void theTreeNamesEveryControlOnce();
};

void TestAccessibility::eachControlHasItsName_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");

    for (const NamedControl &control : namedControls())
        QTest::addRow("%s", control.name)
            << QString::fromLatin1(control.objectName) << QString::fromUtf8(control.name);
}

void TestAccessibility::eachControlHasItsName()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);

    WindowFixture form;
    QAccessibleInterface *control
        = QAccessible::queryAccessibleInterface(form.widget(objectName.toLatin1().constData()));
    QVERIFY(control != nullptr);
    QVERIFY(isControl(control));
    QCOMPARE(accessibleName(control), name);
}

void TestAccessibility::theTreeNamesEveryControlOnce()
{
    WindowFixture form;
    form.window.show();
    const QList<QAccessibleInterface *> controls
        = controlsUnder(QAccessible::queryAccessibleInterface(&form.window));

    QSet<QString> found;
    QStringList names;
    QStringList comboDescriptions;
    for (const QAccessibleInterface *control : controls) {
        const QString objectName = control->object()->objectName();
        found.insert(objectName);
        names << accessibleName(control);
        QVERIFY2(!names.constLast().isEmpty(), qPrintable(objectName));
        if (control->role() == QAccessible::ComboBox) {
            comboDescriptions << control->text(QAccessible::Description);
            QVERIFY2(!comboDescriptions.constLast().isEmpty(), qPrintable(objectName));
        }
    }
    QSet<QString> expected;
    for (const NamedControl &control : namedControls())
        expected.insert(QString::fromLatin1(control.objectName));
    QCOMPARE(found, expected);
    QCOMPARE(duplicates(names), QStringList());
    QCOMPARE(duplicates(comboDescriptions), QStringList());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
