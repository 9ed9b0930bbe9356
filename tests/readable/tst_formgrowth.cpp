// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form of fixed places grown with a larger font, back with a smaller one,
// in a window of one size as tall as its bars need.
#include "formgrowth.h"
#include "styledrun.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace {

constexpr qreal designPoints = 9;
const QSize drawnSize(200, 120);
const QRect drawnLabel(10, 10, 80, 20);
const QRect drawnGroup(10, 40, 180, 50);
const QRect drawnInGroup(5, 20, 60, 20);

// A window drawn at 9 pt: a label and a group with a control in it, under a
// menu bar and over a status bar.
struct Form
{
    Form()
    {
        window.menuBar()->addMenu(QStringLiteral("Файл"));
        window.statusBar();
        auto *form = new QWidget(&window);
        label = new QLabel(QStringLiteral("Сопротивление:"), form);
        label->setGeometry(drawnLabel);
        group = new QGroupBox(QStringLiteral("Маркировка"), form);
        group->setGeometry(drawnGroup);
        inGroup = new QLabel(QStringLiteral("Полоса"), group);
        inGroup->setGeometry(drawnInGroup);
        window.setCentralWidget(form);
        window.resize(drawnSize);
        readable::growWithFont(&window, designPoints);
    }

    void show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window is not shown");
    }

    // Whether the bars leave the form whole, and the window keeps one size.
    QString notWhole() const
    {
        const QWidget *form = window.centralWidget();
        const QRect placed = form->childrenRect();
        if (form->height() < placed.bottom() + 1 || form->width() < placed.right() + 1)
            return QStringLiteral("the form needs %1×%2, the bars leave %3×%4")
                .arg(placed.right() + 1)
                .arg(placed.bottom() + 1)
                .arg(form->width())
                .arg(form->height());
        if (window.minimumSize() != window.size() || window.maximumSize() != window.size())
            return QStringLiteral("the window can be resized");
        return {};
    }

    QMainWindow window;
    QLabel *label = nullptr;
    QGroupBox *group = nullptr;
    QLabel *inGroup = nullptr;
};

// The room inside the window's frame on the free area of its screen.
QRect roomOf(const QMainWindow &window)
{
    return window.screen()->availableGeometry()
        - (window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins());
}

// Whether the window, frame included, lies whole on its screen, grown as far
// as the screen leaves room for: as wide or as tall as the room, and the
// form grown alike as wide as tall.
QString notHeldByItsScreen(const QMainWindow &window, const QLabel *label)
{
    const QRect room = roomOf(window);
    if (!window.screen()->availableGeometry().contains(window.frameGeometry()))
        return QStringLiteral("the window at %1,%2 %3×%4 lies off its screen %5×%6")
            .arg(window.frameGeometry().x())
            .arg(window.frameGeometry().y())
            .arg(window.frameGeometry().width())
            .arg(window.frameGeometry().height())
            .arg(window.screen()->availableGeometry().width())
            .arg(window.screen()->availableGeometry().height());
    if (window.width() < room.width() - 2 && window.height() < room.height() - 2)
        return QStringLiteral("the window is %1×%2 in a room of %3×%4")
            .arg(window.width())
            .arg(window.height())
            .arg(room.width())
            .arg(room.height());
    const qreal growth = qreal(window.width()) / drawnSize.width();
    if (std::abs(label->width() - drawnLabel.width() * growth) > 1
        || std::abs(label->height() - drawnLabel.height() * growth) > 1)
        return QStringLiteral("a label of %1×%2 in a form grown by %3")
            .arg(label->width())
            .arg(label->height())
            .arg(growth);
    return {};
}

const QScreen *screenNamed(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The point size whose font is pixels tall at the screen's font resolution:
// 96 dpi offscreen in Qt 6, 100 in Qt 5.
qreal pointsOfPixels(qreal pixels)
{
    return pixels * 72 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

} // namespace

class TestFormGrowth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void growthFollowsTheFont_data();
    void growthFollowsTheFont();
    void formGrowsWithTheFont_data();
    void formGrowsWithTheFont();
    void formFollowsTheFontWhileShown();
    void windowGrowsWithABarsFont();
    void windowGrowsWithAFontOfItsOwn();
    void formGrowsNoFurtherThanItsScreen_data();
    void formGrowsNoFurtherThanItsScreen();
    void windowComesBackOntoItsScreen();
    void windowMovedPartlyOffItsScreenStays();
    void windowFitsTheScreenItIsMovedTo_data();
    void windowFitsTheScreenItIsMovedTo();

private:
    QFont desktopFont;
};

void TestFormGrowth::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
    desktopFont = QApplication::font();
}

void TestFormGrowth::cleanup()
{
    QApplication::setFont(desktopFont);
    QApplication::setFont(desktopFont, "QMenuBar");
}

void TestFormGrowth::growthFollowsTheFont_data()
{
    QTest::addColumn<qreal>("pixels");
    QTest::addColumn<bool>("inPixels"); // a font sized in pixels, not points
    QTest::addColumn<qreal>("growth");
    // The design's 9 pt at 96 dpi are 12 px.
    QTest::newRow("the design's 12 px") << 12.0 << false << 1.0;
    QTest::newRow("12.5 px, within a twentieth") << 12.5 << false << 1.0;
    QTest::newRow("10 px never shrinks the form") << 10.0 << false << 1.0;
    QTest::newRow("16 px") << 16.0 << false << 16.0 / 12;
    QTest::newRow("24 px") << 24.0 << false << 2.0;
    QTest::newRow("24 px, sized in pixels") << 24.0 << true << 2.0;
}

void TestFormGrowth::growthFollowsTheFont()
{
    QFETCH(qreal, pixels);
    QFETCH(bool, inPixels);
    QFETCH(qreal, growth);

    QWidget widget;
    QFont font = widget.font();
    if (inPixels)
        font.setPixelSize(qRound(pixels));
    else
        font.setPointSizeF(pointsOfPixels(pixels));
    widget.setFont(font);
    QCOMPARE(readable::fontGrowth(&widget, designPoints), growth);
    // Points grow as points do, whatever the font resolution.
    if (!inPixels && growth > 1)
        QCOMPARE(readable::pointGrowth(&widget, designPoints),
                 QFontInfo(font).pointSizeF() / designPoints);
}

void TestFormGrowth::formGrowsWithTheFont_data()
{
    QTest::addColumn<qreal>("pixels");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QRect>("inGroup");
    QTest::newRow("12 px, as drawn") << 12.0 << 200 << drawnLabel << drawnInGroup;
    QTest::newRow("12.5 px, as drawn") << 12.5 << 200 << drawnLabel << drawnInGroup;
    // Edges rounded, so that widgets that met still meet.
    QTest::newRow("16 px") << 16.0 << 267 << QRect(13, 13, 107, 27) << QRect(7, 27, 80, 26);
    QTest::newRow("24 px") << 24.0 << 400 << QRect(20, 20, 160, 40) << QRect(10, 40, 120, 40);
}

void TestFormGrowth::formGrowsWithTheFont()
{
    QFETCH(qreal, pixels);
    QFETCH(int, width);
    QFETCH(QRect, label);
    QFETCH(QRect, inGroup);

    setApplicationPointSize(pointsOfPixels(pixels));
    Form form;
    form.show();
    QCOMPARE(form.label->geometry(), label);
    QCOMPARE(form.inGroup->geometry(), inGroup);
    QCOMPARE(form.window.width(), width);
    // As tall as drawn, or as the bars need to leave the form whole.
    QVERIFY(form.window.height() >= drawnSize.height());
    const QString notWhole = form.notWhole();
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole));
    if (form.window.height() > drawnSize.height())
        QCOMPARE(form.window.centralWidget()->height(),
                 form.window.centralWidget()->childrenRect().bottom() + 1);
}

// Grown and shrunk back while it is shown, as a desktop's font changes.
void TestFormGrowth::formFollowsTheFontWhileShown()
{
    Form form;
    setApplicationPointSize(pointsOfPixels(12));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    const QSize first = form.window.size();
    setApplicationPointSize(pointsOfPixels(24));
    QTRY_COMPARE(form.label->geometry(), QRect(20, 20, 160, 40));
    QTRY_COMPARE(form.window.width(), 400);
    QVERIFY(form.notWhole().isEmpty());
    setApplicationPointSize(pointsOfPixels(12));
    QTRY_COMPARE(form.window.size(), first);
    QCOMPARE(form.label->geometry(), drawnLabel);
    QCOMPARE(form.inGroup->geometry(), drawnInGroup);
}

// A desktop may give the menu bar a font of its own, as KDE does.
void TestFormGrowth::windowGrowsWithABarsFont()
{
    setApplicationPointSize(pointsOfPixels(12));
    Form form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    const int height = form.window.height();
    const int menuHeight = form.window.menuBar()->height();
    QFont large = QApplication::font();
    large.setPointSize(30);
    QApplication::setFont(large, "QMenuBar");
    QTRY_VERIFY(form.window.menuBar()->height() > menuHeight);
    QTRY_VERIFY(form.window.height() > height);
    QTRY_VERIFY2(form.notWhole().isEmpty(), qPrintable(form.notWhole()));
    QCOMPARE(form.window.width(), drawnSize.width());
}

// A font set on the window alone, its bars keeping fonts of their own: the
// window hears the change, and no bar grows to tell it.
void TestFormGrowth::windowGrowsWithAFontOfItsOwn()
{
    setApplicationPointSize(pointsOfPixels(12));
    Form form;
    const QFont barFont = QApplication::font();
    form.window.menuBar()->setFont(barFont);
    form.window.statusBar()->setFont(barFont);
    QFont large = QApplication::font();
    large.setPointSizeF(pointsOfPixels(24));
    form.window.setFont(large);
    form.show();
    QTRY_COMPARE(form.window.width(), 400);
    QFont drawn = large;
    drawn.setPointSizeF(pointsOfPixels(12));
    form.window.setFont(drawn);
    QTRY_COMPARE(form.window.width(), drawnSize.width());
    QTRY_COMPARE(form.label->geometry(), drawnLabel);
}

void TestFormGrowth::formGrowsNoFurtherThanItsScreen_data()
{
    QTest::addColumn<qreal>("pixels");
    // 800 px wide, as wide as the smallest screen the runs have.
    QTest::newRow("48 px") << 48.0;
    QTest::newRow("120 px") << 120.0;
}

// Where the font would grow the window past its screen, the window grows as
// far as the screen's free area leaves room for, frame included; every widget
// of the form in it, placed alike.
void TestFormGrowth::formGrowsNoFurtherThanItsScreen()
{
    QFETCH(qreal, pixels);

    setApplicationPointSize(pointsOfPixels(pixels));
    Form form;
    form.show();
    QTRY_VERIFY2(notHeldByItsScreen(form.window, form.label).isEmpty(),
                 qPrintable(notHeldByItsScreen(form.window, form.label)));
    const QString notWhole = form.notWhole();
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole));
}

// A window that grows past its screen's right or lower edge is moved back
// onto the screen.
void TestFormGrowth::windowComesBackOntoItsScreen()
{
    setApplicationPointSize(pointsOfPixels(12));
    Form form;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form.window.move(screen.right() - 250, screen.bottom() - 180);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    QTRY_VERIFY(screen.contains(form.window.frameGeometry()));
    setApplicationPointSize(pointsOfPixels(24));
    QTRY_COMPARE(form.window.width(), 400);
    QTRY_VERIFY(screen.contains(form.window.frameGeometry()));
}

// Once it has come back, the window is where the user puts it, partly off
// the screen too.
void TestFormGrowth::windowMovedPartlyOffItsScreenStays()
{
    setApplicationPointSize(pointsOfPixels(12));
    Form form;
    form.show();
    setApplicationPointSize(pointsOfPixels(24));
    QTRY_COMPARE(form.window.width(), 400);
    const QRect screen = form.window.screen()->availableGeometry();
    const QPoint partlyOff(screen.right() - 100, screen.top() + 10);
    // Until the window system has answered the growth, the window is brought
    // back after each move; then a move stays, its events heard.
    const auto staysWhereMoved = [&] {
        form.window.move(partlyOff);
        QCoreApplication::sendPostedEvents();
        return form.window.pos() == partlyOff;
    };
    QTRY_VERIFY(staysWhereMoved());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form.window.pos(), partlyOff);
}

void TestFormGrowth::windowFitsTheScreenItIsMovedTo_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qreal>("pixels");
    QTest::newRow("a wider screen") << "small"
                                    << "wide" << 120.0;
    QTest::newRow("a smaller screen") << "wide"
                                      << "small" << 120.0;
    // 800 × 600 pixels at a scale of 4.17: too small even for the form as drawn.
    QTest::newRow("a screen scaled too far") << "small"
                                             << "tiny" << 12.0;
}

// Moved to another screen, the window fits that one.
void TestFormGrowth::windowFitsTheScreenItIsMovedTo()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qreal, pixels);

    const QScreen *first = screenNamed(from);
    const QScreen *second = screenNamed(to);
    if (first == nullptr || second == nullptr)
        QSKIP("The platform has no such screens (tests/readable/screens.json).");
    setApplicationPointSize(pointsOfPixels(pixels));
    Form form;
    form.window.move(first->availableGeometry().topLeft() + QPoint(10, 10));
    form.show();
    QTRY_COMPARE(form.window.screen(), first);
    QTRY_VERIFY(first->availableGeometry().contains(form.window.frameGeometry()));
    form.window.move(second->availableGeometry().topLeft() + QPoint(10, 10));
    QTRY_COMPARE(form.window.screen(), second);
    QTRY_VERIFY2(notHeldByItsScreen(form.window, form.label).isEmpty(),
                 qPrintable(notHeldByItsScreen(form.window, form.label)));
    QVERIFY(form.notWhole().isEmpty());
}

QTEST_MAIN(TestFormGrowth)
#include "tst_formgrowth.moc"
