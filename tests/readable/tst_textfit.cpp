// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a text is fitted into a place, measured on the geometry alone, without
// painting.
#include "textfit.h"

#include "styledrun.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

using readable::Fitted;
using readable::fitted;
using readable::roomOfWidth;
using readable::Shrink;

Q_DECLARE_METATYPE(Shrink)

namespace {

constexpr QChar ellipsis(0x2026);

QFont designFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(10);
    return font;
}

// The width of text in the design font, scaled.
qreal widthOf(const QString &text, qreal scale)
{
    return QFontMetricsF(designFont()).horizontalAdvance(text) * scale;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textFitsItsRoom_data();
    void textFitsItsRoom();
    void tooShortARoomTakesTheLargestFontThatFits();
    void eachWayOfShrinkingFitsOnItsOwn();
};

void TestTextFit::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
}

void TestTextFit::textFitsItsRoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("scale"); // the room's width, over the text's own
    QTest::addColumn<Shrink>("shrink");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<qreal>("smallestSize"); // of the design font's 10 pt

    const auto row = [](const char *name, const char *text, qreal scale, Shrink shrink, bool whole,
                        qreal smallest) {
        QTest::newRow(name) << QString::fromUtf8(text) << scale << shrink << whole << smallest;
    };
    row("fits in its own font", "Ом", 1.5, Shrink::slightly, true, 10);
    row("exactly as wide as its room", "Фиолетовый", 1.0, Shrink::slightly, true, 10);
    row("a little too wide, whole a little smaller", "Фиолетовый", 0.9, Shrink::slightly, true, 8);
    row("much too wide, shortened in its own font", "Фиолетовый", 0.6, Shrink::slightly, false, 10);
    row("a tolerance shortened keeps its number", "% - (+/-) 0,25", 0.6, Shrink::slightly, false,
        10);
    row("as far as readable, whole at 7 pt", "Фиолетовый", 0.75, Shrink::asFarAsReadable, true, 7);
    row("too wide even at 7 pt", "Фиолетовый", 0.3, Shrink::asFarAsReadable, false, 7);
}

void TestTextFit::textFitsItsRoom()
{
    QFETCH(QString, text);
    QFETCH(qreal, scale);
    QFETCH(Shrink, shrink);
    QFETCH(bool, whole);
    QFETCH(qreal, smallestSize);

    const qreal width = widthOf(text, scale);
    const Fitted shown = fitted(text, designFont(), roomOfWidth(width), shrink);
    QVERIFY2(QFontMetricsF(shown.font).horizontalAdvance(shown.text) <= width,
             qPrintable(shown.text));
    QVERIFY(shown.font.pointSizeF() >= smallestSize);
    QVERIFY(shown.font.pointSizeF() <= 10);
    if (whole) {
        QCOMPARE(shown.text, text);
        return;
    }
    const auto at = shown.text.indexOf(ellipsis);
    QVERIFY2(at >= 0, qPrintable(shown.text));
    if (text.back().isDigit())
        QVERIFY2(at == 0 && shown.text.endsWith(text.section(QLatin1Char(' '), -1)),
                 qPrintable(shown.text));
    else
        QVERIFY2(at == shown.text.size() - 1 && text.startsWith(shown.text.left(at)),
                 qPrintable(shown.text));
}

// A title's line may not reach below its room, as the fractional metrics that
// lay it out measure it, not the whole pixels that QFontMetrics rounds to.
void TestTextFit::tooShortARoomTakesTheLargestFontThatFits()
{
    const QString title = QStringLiteral("Маркировка");
    const qreal ownHeight = QFontMetricsF(designFont()).height();
    const QSizeF room(widthOf(title, 2), ownHeight * 0.92);
    const Fitted shown = fitted(title, designFont(), room);
    QCOMPARE(shown.text, title);
    QVERIFY(QFontMetricsF(shown.font).height() <= room.height());
    QFont halfAPointLarger = shown.font;
    halfAPointLarger.setPointSizeF(shown.font.pointSizeF() + 0.5);
    QVERIFY(QFontMetricsF(halfAPointLarger).height() > room.height());
}

// The same text in the same room, fitted one way and then the other: each
// gets its own answer, though the first is kept for the next paint.
void TestTextFit::eachWayOfShrinkingFitsOnItsOwn()
{
    const QString text = QStringLiteral("Фиолетовый");
    const QSizeF room = roomOfWidth(widthOf(text, 0.75));
    const Fitted slightly = fitted(text, designFont(), room, Shrink::slightly);
    const Fitted asFar = fitted(text, designFont(), room, Shrink::asFarAsReadable);
    QVERIFY(slightly.text != text);
    QCOMPARE(asFar.text, text);
    QVERIFY(asFar.font.pointSizeF() < slightly.font.pointSizeF());
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
