// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a group's title finds room beside its controls, measured on the
// geometry alone, without painting.
#include "titleroom.h"

#include "styledrun.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QTest>

#include <cmath>

class TestTitleRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleRoomStopsAtTheControls_data();
    void titleRoomStopsAtTheControls();
    void aControlJustInsideTheMarginStopsTheRoomBelow_data();
    void aControlJustInsideTheMarginStopsTheRoomBelow();
};

void TestTitleRoom::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
}

void TestTitleRoom::titleRoomStopsAtTheControls_data()
{
    QTest::addColumn<QList<QRect>>("controls");
    QTest::addColumn<bool>("stopsBelow");
    QTest::addColumn<bool>("stopsRight");
    QTest::newRow("no controls: the whole top edge") << QList<QRect>{} << false << false;
    QTest::newRow("a label at the left edge, low: above it")
        << QList<QRect>{{4, 12, 100, 16}} << true << false;
    QTest::newRow("a field beside the title: left of it")
        << QList<QRect>{{120, 4, 60, 25}} << false << true;
    QTest::newRow("both, as the resistance group has them")
        << QList<QRect>{{4, 12, 100, 16}, {120, 4, 60, 25}} << true << true;
}

void TestTitleRoom::titleRoomStopsAtTheControls()
{
    QFETCH(QList<QRect>, controls);
    QFETCH(bool, stopsBelow);
    QFETCH(bool, stopsRight);

    QGroupBox group(QStringLiteral("Сопротивление"));
    group.setFont(QFont(QStringLiteral("Sans Serif"), 10));
    group.resize(300, 60);
    for (const QRect &place : controls)
        (new QWidget(&group))->setGeometry(place);
    const QRectF room = readable::titleRoom(&group);
    const qreal lineHeight = QFontMetricsF(group.font()).height();
    const qreal margin = std::floor(lineHeight / 2);
    QCOMPARE(room.left(), margin);
    QCOMPARE(room.top(), 0.0);
    QCOMPARE(room.bottom(), stopsBelow ? 12.0 : lineHeight);
    QCOMPARE(room.right(), stopsRight ? 120 - margin : 300 - margin);
    for (const QRect &place : controls)
        QVERIFY(!QRectF(place).intersects(room));
}

void TestTitleRoom::aControlJustInsideTheMarginStopsTheRoomBelow_data()
{
    QTest::addColumn<int>("past"); // the control's left, in pixels past the margin
    QTest::addColumn<bool>("stopsBelow");
    QTest::newRow("at the margin") << 0 << true;
    QTest::newRow("a pixel past it, as a frame's pixel leaves it") << 1 << true;
    QTest::newRow("two pixels past it: beside the title") << 2 << false;
}

// A control at the group's left edge stands under the title's place, and the
// room ends above it; one further right stands beside the title.
void TestTitleRoom::aControlJustInsideTheMarginStopsTheRoomBelow()
{
    QFETCH(int, past);
    QFETCH(bool, stopsBelow);

    QGroupBox group(QStringLiteral("Сопротивление"));
    group.setFont(QFont(QStringLiteral("Sans Serif"), 10));
    group.resize(300, 60);
    const qreal margin = std::floor(QFontMetricsF(group.font()).height() / 2);
    (new QWidget(&group))->setGeometry(static_cast<int>(margin) + past, 12, 100, 16);
    const QRectF room = readable::titleRoom(&group);
    QCOMPARE(room.bottom() == 12.0, stopsBelow);
}

QTEST_MAIN(TestTitleRoom)
#include "tst_titleroom.moc"
