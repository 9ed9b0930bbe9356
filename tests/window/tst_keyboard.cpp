// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a person reaches from the keyboard alone: the menus by their
// mnemonics, and closing by the desktop's quit keys.
#include "sharedcases.h"
#include "windowfixture.h"

#include <QMenu>

using namespace colours;

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void menusOpenFromTheKeyboard_data();
    void menusOpenFromTheKeyboard();
    void quitKeyCloses();
};

void TestKeyboard::menusOpenFromTheKeyboard_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+Ф opens Файл") << QStringLiteral("Ф") << QStringLiteral("menu");
    QTest::newRow("Alt+С opens Справка") << QStringLiteral("С") << QStringLiteral("menu_2");
}

// Pressed while a band box has the focus, where a letter also picks a colour.
void TestKeyboard::menusOpenFromTheKeyboard()
{
    QFETCH(QString, key);
    QFETCH(QString, menu);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    form.setColourOfBand(1, brown);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.bandBox(1)->setFocus(Qt::TabFocusReason);
    QTest::sendKeyEvent(QTest::Click, form.bandBox(1), Qt::Key(key.at(0).unicode()), key.toLower(),
                        Qt::AltModifier);
    auto *opened = form.widget<QMenu>(menu.toLatin1().constData());
    QTRY_VERIFY(opened->isVisible());
    QCOMPARE(form.colourOfBand(1), brown);
    opened->close();
}

void TestKeyboard::quitKeyCloses()
{
    WindowFixture form;
    form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.value()->setFocus();
    QTest::keyClick(form.value(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.window.isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
