// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A box's open list: every entry in view and whole, on the screen wherever
// the box stands, the chosen entry readable on the highlight and ringed, the
// desktop's colours around the entries; and all of it again after a new
// font or style reaches an open list.
#include "drawn.h"
#include "openlists.h"
#include "styledrun.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

QStringList colourNames()
{
    return QString::fromUtf8("Выберите Серебро Золото Черный Коричневый Красный Оранжевый Желтый "
                             "Зеленый Голубой Фиолетовый Серый Белый")
        .split(QLatin1Char(' '));
}

// A window with one box of thirteen entries, narrower than its longest, at
// the given place on the screen, in a font of the given size.
struct Form
{
    explicit Form(int pointSize, QPoint at = QPoint(100, 100))
    {
        QFont font = window.font();
        font.setPointSize(pointSize);
        window.setFont(font);
        box = new QComboBox(&window);
        box->addItems(colourNames());
        box->setGeometry(10, 10, 6 * pointSize, 25 * pointSize / 9);
        readable::showListsWhole({box});
        window.resize(box->width() + 20, box->height() + 20);
        window.move(at);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window is not shown");
    }

    QAbstractItemView *open() const
    {
        box->showPopup();
        QAbstractItemView *list = box->view();
        if (!QTest::qWaitForWindowExposed(list->window()))
            qFatal("the list does not open");
        return list;
    }

    QWidget window;
    QComboBox *box = nullptr;
};

// Why the open list of box does not show every entry whole, on the screen.
QString notShownWhole(const QComboBox *box)
{
    const QAbstractItemView *list = box->view();
    const QWidget *popup = list->window();
    const QRect screen = popup->screen()->availableGeometry();
    if (!screen.contains(popup->geometry()))
        return QStringLiteral("the list at %1,%2 %3×%4 leaves the screen %5×%6")
            .arg(popup->x())
            .arg(popup->y())
            .arg(popup->width())
            .arg(popup->height())
            .arg(screen.width())
            .arg(screen.height());
    for (int row = 0; row < box->count(); ++row) {
        const QRect entry = list->visualRect(list->model()->index(row, 0));
        if (entry.top() < 0 || entry.bottom() >= list->viewport()->height())
            return QStringLiteral("%1 lies outside the list").arg(box->itemText(row));
    }
    if (list->sizeHintForColumn(0) > list->viewport()->width())
        return QStringLiteral("the entries need %1 px of the list's %2")
            .arg(list->sizeHintForColumn(0))
            .arg(list->viewport()->width());
    return {};
}

} // namespace

class TestOpenLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void listShowsEveryEntryWholeOnTheScreen_data();
    void listShowsEveryEntryWholeOnTheScreen();
    void listTallerThanTheScreenStaysOnIt();
    void chosenEntryStandsOutAndIsRinged_data();
    void chosenEntryStandsOutAndIsRinged();
    void entriesLieInTheDesktopsColours();
    void openListIsLaidOutAgainForANewFont();
    void openListIsRingedAgainAfterANewStyle();
    void openListFollowsItsBox_data();
    void openListFollowsItsBox();
    void closedListStandsOnTheBoxsEntry_data();
    void closedListStandsOnTheBoxsEntry();

private:
    QString ownStyle;
};

void TestOpenLists::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
    ownStyle = QApplication::style()->objectName();
}

void TestOpenLists::cleanup()
{
    QApplication::setStyle(ownStyle);
}

void TestOpenLists::listShowsEveryEntryWholeOnTheScreen_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QPoint>("at");
    // The offscreen screen is 800 × 600.
    for (const int pointSize : {9, 12, 16}) {
        QTest::addRow("%d pt, near the top", pointSize) << pointSize << QPoint(100, 20);
        QTest::addRow("%d pt, near the bottom", pointSize) << pointSize << QPoint(100, 520);
        QTest::addRow("%d pt, at the right edge", pointSize) << pointSize << QPoint(740, 300);
    }
}

// Qt shows ten entries in most styles and cuts a list to the room on one
// side of its box.
void TestOpenLists::listShowsEveryEntryWholeOnTheScreen()
{
    QFETCH(int, pointSize);
    QFETCH(QPoint, at);

    const Form form(pointSize, at);
    form.open();
    const QString notWhole = notShownWhole(form.box);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole));
}

// Where even the whole screen is too short, the list takes all of it, and scrolls.
void TestOpenLists::listTallerThanTheScreenStaysOnIt()
{
    const Form form(40, QPoint(100, 400));
    const QAbstractItemView *list = form.open();
    const QWidget *popup = list->window();
    const QRect screen = popup->screen()->availableGeometry();
    QVERIFY2(screen.contains(popup->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3×%4")
                            .arg(popup->x())
                            .arg(popup->y())
                            .arg(popup->width())
                            .arg(popup->height())));
    QVERIFY(popup->height() >= screen.height() - 2);
    // Beside the scroll bar that it needs then, every entry is whole.
    QVERIFY2(list->sizeHintForColumn(0) <= list->viewport()->width(),
             qPrintable(QStringLiteral("the entries need %1 px of the list's %2")
                            .arg(list->sizeHintForColumn(0))
                            .arg(list->viewport()->width())));
}

void TestOpenLists::chosenEntryStandsOutAndIsRinged_data()
{
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("dark highlight") << QColor(0x30, 0x8c, 0xc6);
    QTest::newRow("light highlight, as Breeze Dark's") << QColor(0x3d, 0xae, 0xe9);
    QTest::newRow("yellow highlight") << QColor(0xff, 0xe0, 0x40);
}

void TestOpenLists::chosenEntryStandsOutAndIsRinged()
{
    QFETCH(QColor, highlight);

    QPalette desktop = QApplication::palette();
    desktop.setColor(QPalette::Highlight, highlight);
    Form form(9);
    form.window.setPalette(desktop);
    form.box->setCurrentIndex(4);
    QAbstractItemView *list = form.open();
    const QColor text = list->palette().color(QPalette::Active, QPalette::HighlightedText);
    QVERIFY2(contrast(text.rgb(), highlight.rgb()) >= 4.5, qPrintable(text.name()));

    const QImage shown = grabbed(list->viewport());
    const QRect entry = list->visualRect(list->currentIndex());
    // A white line 1 px in, and a black one inside it.
    const QPoint middleLeft(entry.left(), entry.center().y());
    QCOMPARE(QColor(shown.pixel(middleLeft + QPoint(1, 0))), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(middleLeft + QPoint(3, 0))), QColor(Qt::black));
    const QRect other = list->visualRect(list->model()->index(8, 0));
    QVERIFY(QColor(shown.pixel(other.left() + 3, other.center().y())) != QColor(Qt::black));
}

// A box that wears a colour of its own lends it to its popup; the list's
// frame and empty room keep the colours of the window around the box.
void TestOpenLists::entriesLieInTheDesktopsColours()
{
    Form form(9);
    QPalette swatch(QColor(0xff, 0, 0));
    form.box->setPalette(swatch);
    QAbstractItemView *list = form.open();
    const QPalette around = form.window.palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        QCOMPARE(list->window()->palette().color(role), around.color(role));
}

void TestOpenLists::openListIsLaidOutAgainForANewFont()
{
    Form form(9);
    QAbstractItemView *list = form.open();
    const int widthAt9 = list->viewport()->width();
    QFont font = form.window.font();
    font.setPointSize(16);
    form.window.setFont(font);
    QTRY_VERIFY(list->viewport()->width() > widthAt9);
    QTRY_VERIFY2(notShownWhole(form.box).isEmpty(), qPrintable(notShownWhole(form.box)));
}

void TestOpenLists::openListIsRingedAgainAfterANewStyle()
{
    const QStringList others = QStyleFactory::keys();
    const auto other = std::find_if(others.begin(), others.end(), [this](const QString &style) {
        return style.compare(ownStyle, Qt::CaseInsensitive) != 0;
    });
    if (other == others.end())
        QSKIP("this Qt has no other style");
    Form form(9);
    form.box->setCurrentIndex(4);
    QAbstractItemView *list = form.open();
    QApplication::setStyle(*other);
    const auto ringColour = [list] {
        const QRect entry = list->visualRect(list->currentIndex());
        return QColor(grabbed(list->viewport()).pixel(entry.left() + 3, entry.center().y()));
    };
    QTRY_COMPARE(ringColour(), QColor(Qt::black));
    QTRY_VERIFY2(notShownWhole(form.box).isEmpty(), qPrintable(notShownWhole(form.box)));
}

void TestOpenLists::openListFollowsItsBox_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<int>("points"); // the window's font then, as it grows or shrinks
    QTest::newRow("the box moved right and down") << QPoint(150, 40) << 9;
    QTest::newRow("the box moved left") << QPoint(-40, 0) << 9;
    QTest::newRow("a larger font, the box moved as a form grows") << QPoint(60, 30) << 14;
}

// A form that grows with a new font moves its boxes; an open list stays on
// its box, its left edge where it was against the box's.
void TestOpenLists::openListFollowsItsBox()
{
    QFETCH(QPoint, by);
    QFETCH(int, points);

    Form form(9, QPoint(100, 100));
    form.window.resize(400, 200);
    form.box->move(60, 20);
    const QAbstractItemView *list = form.open();
    const QWidget *popup = list->window();
    const int offset = popup->x() - form.box->mapToGlobal(QPoint()).x();
    QFont font = form.window.font();
    font.setPointSize(points);
    form.window.setFont(font);
    form.box->move(form.box->pos() + by);
    QTRY_COMPARE(popup->x() - form.box->mapToGlobal(QPoint()).x(), offset);
    QVERIFY(list->isVisible());
    const QRect box(form.box->mapToGlobal(QPoint()), form.box->size());
    // Beside its box, over or under it, as the style places it.
    QVERIFY2(popup->geometry().intersects(box) || popup->geometry().top() == box.bottom() + 1
                 || popup->geometry().bottom() == box.top() - 1,
             qPrintable(QStringLiteral("the list at %1,%2, its box at %3,%4")
                            .arg(popup->x())
                            .arg(popup->y())
                            .arg(box.x())
                            .arg(box.y())));
    const QString notWhole = notShownWhole(form.box);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole));
}

void TestOpenLists::closedListStandsOnTheBoxsEntry_data()
{
    QTest::addColumn<bool>("picked");

    QTest::newRow("closed without a pick") << false;
    QTest::newRow("closed by a pick") << true;
}

// The row the keyboard was on, picked or not, is the box's entry once the
// list has closed: what a screen reader reads of the hidden list.
void TestOpenLists::closedListStandsOnTheBoxsEntry()
{
    QFETCH(bool, picked);

    Form form(9);
    form.box->setCurrentIndex(3);
    QAbstractItemView *list = form.open();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 5);
    QTest::keyClick(list, picked ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    const int entry = picked ? 5 : 3;
    QCOMPARE(form.box->currentIndex(), entry);
    const QModelIndex boxEntry = list->model()->index(entry, 0);
    QTRY_COMPARE(list->currentIndex(), boxEntry);
    QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{boxEntry});
}

QTEST_MAIN(TestOpenLists)
#include "tst_openlists.moc"
