// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The icon from drawings made for its sizes: each size asked for is shown in
// the drawing made for it, and no drawing is read before it is asked for.
#include "drawnicon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drawings of one colour each, so that a pixel tells which one is shown.
class Drawings
{
public:
    Drawings()
    {
        draw(QStringLiteral("thing-16.png"), 16, Qt::red);
        draw(QStringLiteral("thing-22.png"), 22, Qt::green);
        draw(QStringLiteral("thing-48.png"), 48, Qt::blue);
        // Not a drawing for a size.
        draw(QStringLiteral("thing.png"), 30, Qt::black);
        draw(QStringLiteral("thing-large.png"), 30, Qt::black);
    }

    void draw(const QString &name, int side, Qt::GlobalColor colour) const
    {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        if (!image.save(folder.filePath(name)))
            qFatal("cannot write %s", qPrintable(name));
    }

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};

} // namespace

class TestDrawnIcon : public QObject
{
    Q_OBJECT

private slots:
    void offersTheSizesDrawn();
    void eachSizeShowsItsDrawing_data();
    void eachSizeShowsItsDrawing();
    void aDrawingIsReadWhenFirstAskedFor();
};

void TestDrawnIcon::offersTheSizesDrawn()
{
    const Drawings drawings;
    const QIcon icon = drawnIcon(drawings.path());
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {22, 22}, {48, 48}}));
    QVERIFY(drawnIcon(drawings.path() + QStringLiteral("/none")).availableSizes().isEmpty());
}

void TestDrawnIcon::eachSizeShowsItsDrawing_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("16 px, its own") << 16 << 16 << QColor(Qt::red);
    QTest::newRow("22 px, its own") << 22 << 22 << QColor(Qt::green);
    QTest::newRow("48 px, its own") << 48 << 48 << QColor(Qt::blue);
    QTest::newRow("12 px, the 16 made smaller") << 12 << 12 << QColor(Qt::red);
    QTest::newRow("20 px, the 22 made smaller") << 20 << 20 << QColor(Qt::green);
    QTest::newRow("32 px, the 48 made smaller") << 32 << 32 << QColor(Qt::blue);
    QTest::newRow("64 px, the largest as it is") << 64 << 48 << QColor(Qt::blue);
}

void TestDrawnIcon::eachSizeShowsItsDrawing()
{
    QFETCH(int, asked);
    QFETCH(int, shown);
    QFETCH(QColor, colour);

    const Drawings drawings;
    const QIcon icon = drawnIcon(drawings.path());
    QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(shown, shown));
    const QImage pixmap = icon.pixmap(QSize(asked, asked)).toImage();
    QCOMPARE(pixmap.size(), QSize(shown, shown));
    QCOMPARE(pixmap.pixelColor(shown / 2, shown / 2), colour);
    // Painted in a place of the size asked, the icon stands in its middle.
    QImage painted(asked + 10, asked + 10, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        icon.paint(&painter, painted.rect().adjusted(5, 5, -5, -5));
    }
    QCOMPARE(painted.pixelColor(painted.width() / 2, painted.height() / 2), colour);
}

// A drawing added or changed after the icon is made, but before the icon is
// first asked for, shows as it is then: what no one asks for is never read.
void TestDrawnIcon::aDrawingIsReadWhenFirstAskedFor()
{
    const Drawings drawings;
    const QIcon icon = drawnIcon(drawings.path());
    drawings.draw(QStringLiteral("thing-32.png"), 32, Qt::cyan);
    drawings.draw(QStringLiteral("thing-16.png"), 16, Qt::yellow);
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {22, 22}, {32, 32}, {48, 48}}));
    QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::yellow));
    drawings.draw(QStringLiteral("thing-16.png"), 16, Qt::red);
    QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::yellow));
}

QTEST_MAIN(TestDrawnIcon)
#include "tst_drawnicon.moc"
