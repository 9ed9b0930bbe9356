// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WCAG 2's contrast ratio; black or white text by it, on one background and
// on the rows of a shaded face; and an edge standing out by the least enough.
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
    void contrastRatio_data();
    void contrastRatio();
    void edgeStandsOutByTheLeastThatIsEnough_data();
    void edgeStandsOutByTheLeastThatIsEnough();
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

void TestContrast::contrastRatio_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");

    // Figures of WCAG 2's own definitions.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("alike") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
    QTest::newRow("#767676 on white, the lightest grey at 4.5:1")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
    // A channel above the linear part of the curve and far below its top.
    QTest::newRow("#404040 on white") << QColor(0x40, 0x40, 0x40) << QColor(Qt::white) << 10.37;
}

void TestContrast::contrastRatio()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);

    QVERIFY2(qAbs(readable::contrast(one, other) - ratio) < 0.01,
             qPrintable(QString::number(readable::contrast(one, other))));
    // Either way round, the same ratio.
    QCOMPARE(readable::contrast(other, one), // NOLINT(readability-suspicious-call-argument)
             readable::contrast(one, other));
}

void TestContrast::edgeStandsOutByTheLeastThatIsEnough_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("toward");
    QTest::addColumn<double>("ratio");

    QTest::newRow("a light window, toward black")
        << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << 3.0;
    QTest::newRow("a dark window, toward white")
        << QColor(0x2a, 0x2e, 0x32) << QColor(0xfc, 0xfc, 0xfc) << 3.0;
    QTest::newRow("a tinted window, toward dark blue")
        << QColor(0xe0, 0xe8, 0xf0) << QColor(0, 0, 0x80) << 3.0;
    QTest::newRow("toward a grey that stands out too little")
        << QColor(Qt::white) << QColor(0xa0, 0xa0, 0xa0) << 3.0;
}

// The edge stands out by the ratio, and a colour a step nearer the
// background would not; where toward itself does not, it is toward.
void TestContrast::edgeStandsOutByTheLeastThatIsEnough()
{
    QFETCH(QColor, background);
    QFETCH(QColor, toward);
    QFETCH(double, ratio);

    const QColor edge = readable::standingOut(background, toward, ratio);
    if (readable::contrast(background, toward) < ratio) {
        QCOMPARE(edge, toward);
        return;
    }
    QVERIFY(readable::contrast(background, edge) >= ratio);
    const auto nearer = [](int edgeChannel, int backgroundChannel) {
        if (backgroundChannel == edgeChannel)
            return edgeChannel;
        return edgeChannel + (backgroundChannel > edgeChannel ? 2 : -2);
    };
    const QColor stepBack(nearer(edge.red(), background.red()),
                          nearer(edge.green(), background.green()),
                          nearer(edge.blue(), background.blue()));
    QVERIFY2(readable::contrast(background, stepBack) < ratio, qPrintable(edge.name()));
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
