// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Black or white text by WCAG 2's contrast ratio, on one background and on
// the rows of a shaded face.
#include "contrast.h"

#include <QTest>

#include <vector>

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void textColourOnABackground_data();
    void textColourOnABackground();
    void textColourOnAShadedFace_data();
    void textColourOnAShadedFace();
};

void TestContrast::textColourOnABackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");

    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::newRow("white") << white << black;
    QTest::newRow("black") << black << white;
    // The two ratios meet at a luminance of 0.179, which the flare term of
    // 0.05 in both places sets: 0x75 lies just below it, 0x76 just above.
    QTest::newRow("grey 0x75, just darker than the middle") << QColor(0x75, 0x75, 0x75) << white;
    QTest::newRow("grey 0x76, just lighter than the middle") << QColor(0x76, 0x76, 0x76) << black;
    // Each channel by its own weight, on the linear scale: red 0.2126,
    // green 0.7152, blue 0.0722.
    QTest::newRow("red") << QColor(0xff, 0, 0) << black;
    QTest::newRow("green") << QColor(0, 0xff, 0) << black;
    QTest::newRow("dark green") << QColor(0, 0x80, 0) << white;
    QTest::newRow("blue") << QColor(0, 0, 0xff) << white;
    QTest::newRow("brown") << QColor(0x80, 0, 0) << white;
    QTest::newRow("orange") << QColor(0xff, 0x99, 0) << black;
    QTest::newRow("violet") << QColor(0x80, 0, 0x80) << white;
    QTest::newRow("grey 0x80") << QColor(0x80, 0x80, 0x80) << black;
    // Dark colours lie on the straight part of the curve, below 0.04045.
    QTest::newRow("grey 0x0a") << QColor(0x0a, 0x0a, 0x0a) << white;
}

void TestContrast::textColourOnABackground()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QCOMPARE(readable::textColourOn(background), text);
}

void TestContrast::textColourOnAShadedFace_data()
{
    QTest::addColumn<std::vector<QColor>>("rows");
    QTest::addColumn<QColor>("text");

    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::newRow("one row") << std::vector<QColor>{QColor(0x76, 0x76, 0x76)} << black;
    // Taken together by the mean of the ratios, not by the mean colour.
    QTest::newRow("black and white rows: a tie goes to black")
        << std::vector<QColor>{black, white} << black;
    QTest::newRow("mostly dark rows")
        << std::vector<QColor>{QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30), white} << white;
    QTest::newRow("mostly light rows")
        << std::vector<QColor>{QColor(0xe0, 0xe0, 0xe0), QColor(0xd0, 0xd0, 0xd0), black} << black;
}

void TestContrast::textColourOnAShadedFace()
{
    QFETCH(std::vector<QColor>, rows);
    QFETCH(QColor, text);
    QCOMPARE(readable::textColourOn(rows), text);
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
