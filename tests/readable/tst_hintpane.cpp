// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A disabled hint pane read as an enabled one, its text whole in its pane at
// any font, and back at its own size when the font comes back.
#include "drawn.h"
#include "hintpane.h"
#include "styledrun.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

constexpr qreal designPoints = 9;
constexpr qreal smallestPoints = 5.5;
const QSize drawnSize(181, 61);

// A hint of two lines at 7 pt, as a form's designer writes it, in a pane of
// its own, disabled so that it takes no focus.
std::unique_ptr<QTextEdit> hintPane()
{
    auto pane = std::make_unique<QTextEdit>();
    pane->setHtml(QStringLiteral(
        "<p style=\"margin:0px\"><span style=\"font-size:7pt;\">Сначала выберите количество "
        "полос, потом их цвета, либо введите значение в поле "
        "&quot;Сопротивление&quot;</span></p>"));
    pane->setEnabled(false);
    pane->resize(drawnSize);
    return pane;
}

// The pane of a form grown with a font of points, as its pixels grow at the
// screen's font resolution past the design's 12 px, its width and height
// held at a share of that.
QSize grownPane(qreal points, qreal widthShare, qreal heightShare)
{
    const qreal growth = points * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72 / 12;
    return {qRound(drawnSize.width() * growth * widthShare),
            qRound(drawnSize.height() * growth * heightShare)};
}

qreal pointSizeOf(const QTextEdit *pane)
{
    return QTextCursor(pane->document()).charFormat().fontPointSize();
}

bool wholeInView(const QTextEdit *pane)
{
    return pane->verticalScrollBar()->maximum() == 0
        && pane->document()->size().height() <= pane->viewport()->height();
}

} // namespace

class TestHintPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void disabledTextReadsAsEnabled_data();
    void disabledTextReadsAsEnabled();
    void textStaysWholeInItsPane_data();
    void textStaysWholeInItsPane();
    void textTakesItsSizeAgainWhenTheFontComesBack();
    void textFollowsAFontThatComesAfterItsPane();

private:
    QFont designFont;
    QPalette desktopPalette;
};

void TestHintPane::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
    desktopPalette = QApplication::palette();
    designFont = QApplication::font();
    designFont.setPointSizeF(designPoints);
    QApplication::setFont(designFont);
}

void TestHintPane::cleanup()
{
    QApplication::setFont(designFont);
    QApplication::setPalette(desktopPalette);
}

void TestHintPane::disabledTextReadsAsEnabled_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x2a, 0x2e, 0x32) << QColor(0xfc, 0xfc, 0xfc);
}

// A desktop's palette, set while the pane is shown, reaches the disabled text too.
void TestHintPane::disabledTextReadsAsEnabled()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);

    const auto pane = hintPane();
    readable::keepHintWhole(pane.get(), designPoints, smallestPoints);
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    QPalette desktop(window);
    desktop.setColor(QPalette::Base, window);
    desktop.setColor(QPalette::Text, text);
    desktop.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(desktop);

    // The pane hears of the application's palette a moment after it is set.
    QTRY_COMPARE(pane->palette().color(QPalette::Disabled, QPalette::Text), text);
    const QImage shown = grabbed(pane->viewport());
    const double contrast = textContrastIn(shown, shown.rect().adjusted(2, 2, -2, -2));
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

void TestHintPane::textStaysWholeInItsPane_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<qreal>("grownPoints"); // the hint's 7 pt grown with the pane
    QTest::addColumn<qreal>("floorPoints"); // and its floor of 5.5 pt

    QTest::newRow("9 pt, as drawn") << 9.0 << drawnSize << 7.0 << 5.5;
    QTest::newRow("9 pt, a pane a little too small for it") << 9.0 << QSize(165, 48) << 7.0 << 5.5;
    QTest::newRow("12 pt, its pane grown alike") << 12.0 << grownPane(12, 1, 1) << 9.5 << 7.33;
    QTest::newRow("16 pt, its pane grown alike") << 16.0 << grownPane(16, 1, 1) << 12.5 << 9.78;
    QTest::newRow("16 pt, a pane a little too small for it")
        << 16.0 << grownPane(16, 0.93, 0.83) << 11.5 << 9.09;
    // A pane that a small screen keeps narrower than its font asks for: the
    // text grows as far as the pane does.
    QTest::newRow("20 pt, a pane held at 16 pt's size")
        << 20.0 << grownPane(20, 16.0 / 20, 16.0 / 20) << 12.5 << 9.78;
    QTest::newRow("16 pt, a pane held at its drawn size")
        << 16.0 << grownPane(16, 9.0 / 16, 9.0 / 16) << 7.0 << 5.5;
}

// Where the grown text does not fit, it takes the margin, then shrinks, but
// never below its floor grown alike.
void TestHintPane::textStaysWholeInItsPane()
{
    QFETCH(qreal, points);
    QFETCH(QSize, pane);
    QFETCH(qreal, grownPoints);
    QFETCH(qreal, floorPoints);

    setApplicationPointSize(points);
    const auto hint = hintPane();
    const qreal drawnMargin = hint->document()->documentMargin();
    readable::keepHintWhole(hint.get(), designPoints, smallestPoints);
    hint->resize(pane);
    hint->show();
    QVERIFY(QTest::qWaitForWindowExposed(hint.get()));

    QTRY_VERIFY2(wholeInView(hint.get()),
                 qPrintable(QStringLiteral("%1 pt in %2 px of %3")
                                .arg(pointSizeOf(hint.get()))
                                .arg(hint->viewport()->height())
                                .arg(hint->document()->size().height())));
    QVERIFY(pointSizeOf(hint.get()) <= grownPoints);
    QVERIFY(pointSizeOf(hint.get()) >= floorPoints - 0.01);
    // The form's margin and size where they fit; else the margin goes first,
    // then half points, as far as the pane needs and no further.
    const qreal shownPoints = pointSizeOf(hint.get());
    const bool tight = hint->document()->documentMargin() != drawnMargin;
    if (tight)
        QCOMPARE(hint->document()->documentMargin(), 1.0);
    const auto fitsWith = [&hint](qreal margin, qreal size) {
        QTextDocument copy;
        copy.setDefaultFont(hint->document()->defaultFont());
        copy.setHtml(hint->document()->toHtml());
        copy.setDocumentMargin(margin);
        copy.setTextWidth(hint->viewport()->width());
        QTextCursor all(&copy);
        all.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFontPointSize(size);
        all.mergeCharFormat(format);
        return copy.size().height() <= hint->viewport()->height();
    };
    if (tight)
        QVERIFY(!fitsWith(drawnMargin, grownPoints));
    if (shownPoints < grownPoints) {
        QVERIFY(tight);
        QVERIFY(!fitsWith(1.0, shownPoints + 0.5));
    }
}

// The text follows the font and its pane, which takes its new size only
// after the font: back at the design font it is as it was there, whatever
// sizes it took on the way.
void TestHintPane::textTakesItsSizeAgainWhenTheFontComesBack()
{
    const auto hint = hintPane();
    readable::keepHintWhole(hint.get(), designPoints, smallestPoints);
    hint->show();
    QVERIFY(QTest::qWaitForWindowExposed(hint.get()));
    const qreal points = pointSizeOf(hint.get());
    const qreal margin = hint->document()->documentMargin();
    for (const qreal size : {16.0, 12.0}) {
        setApplicationPointSize(size);
        QTRY_COMPARE(hint->font().pointSizeF(), size);
        hint->resize(grownPane(size, 1, 1));
        QTRY_VERIFY(pointSizeOf(hint.get()) > points);
    }
    setApplicationPointSize(designPoints);
    QTRY_COMPARE(hint->font().pointSizeF(), designPoints);
    hint->resize(drawnSize);
    QTRY_COMPARE(pointSizeOf(hint.get()), points);
    QTRY_COMPARE(hint->document()->documentMargin(), margin);
}

// A pane grown before the font that asks for it: the font's change alone
// grows the text.
void TestHintPane::textFollowsAFontThatComesAfterItsPane()
{
    const auto hint = hintPane();
    readable::keepHintWhole(hint.get(), designPoints, smallestPoints);
    hint->show();
    QVERIFY(QTest::qWaitForWindowExposed(hint.get()));
    // Far too small at 9 pt, the text shrinks; grown, it grows again,
    // fitted to the grown pane at the font it has.
    const qreal drawn = pointSizeOf(hint.get());
    hint->resize(QSize(60, 30));
    QTRY_VERIFY(pointSizeOf(hint.get()) < drawn);
    const qreal shrunk = pointSizeOf(hint.get());
    hint->resize(grownPane(16, 1, 1));
    QTRY_VERIFY(pointSizeOf(hint.get()) > shrunk);
    const qreal atNinePoints = pointSizeOf(hint.get());
    setApplicationPointSize(16);
    QTRY_VERIFY(pointSizeOf(hint.get()) > atNinePoints);
}

QTEST_MAIN(TestHintPane)
#include "tst_hintpane.moc"
