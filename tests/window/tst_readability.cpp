// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a person can read, measured on what the window paints: every
// band name on its box and in its list, the hint and the keyboard focus stand
// out by WCAG 2's contrast ratios; no text is silently cut at the desktops'
// fonts.
#include "desktoplook.h"
#include "drawn.h"
#include "paintedtexts.h"
#include "sharedcases.h"
#include "styledrun.h"
#include "textfit.h"
#include "tooltips.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QToolBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace colours;

namespace {

constexpr double textContrast = 4.5;  // WCAG 2 1.4.3, text
constexpr double focusContrast = 3.0; // WCAG 2.2 2.4.13, focus appearance

// The ring on the keyboard's entry in an open list, a white line and a black
// one inside it, takes this many pixels from each edge of the entry; the
// entry's own text is measured inside it.
constexpr int ringWidth = 4;

QRect insideTheRing(const QRect &entry)
{
    return entry.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
}

// Whether an entry, as shown, wears that ring along its top and bottom edges.
bool wearsTheRing(const QImage &entry)
{
    const auto lineIs = [&entry](int y, QRgb colour) {
        for (int x = ringWidth; x < entry.width() - ringWidth; ++x) {
            if ((entry.pixel(x, y) & 0xffffff) != (colour & 0xffffff))
                return false;
        }
        return true;
    };
    const int bottom = entry.height() - 1;
    return lineIs(0, qRgb(255, 255, 255)) && lineIs(1, qRgb(255, 255, 255))
        && lineIs(2, qRgb(0, 0, 0)) && lineIs(3, qRgb(0, 0, 0))
        && lineIs(bottom, qRgb(255, 255, 255)) && lineIs(bottom - 1, qRgb(255, 255, 255))
        && lineIs(bottom - 2, qRgb(0, 0, 0)) && lineIs(bottom - 3, qRgb(0, 0, 0));
}

// Where a box writes its entry.
QRect textAreaOf(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = true;
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        box);
}

// Empty when text is shown whole within width, or shortened with an ellipsis
// that keeps the start of a name and the number at the end of an entry.
QString cutOf(const QString &text, const TextRecorder::Text &shown, double width)
{
    if (shown.width > width + 0.5)
        return QStringLiteral("\"%1\" is %2 px wide in %3 px")
            .arg(shown.text)
            .arg(shown.width)
            .arg(width);
    if (shown.text == text)
        return {};
    const QChar ellipsis(0x2026);
    const auto at = shown.text.indexOf(ellipsis);
    if (at < 0)
        return QStringLiteral("\"%1\" shows as \"%2\", without an ellipsis").arg(text, shown.text);
    const bool endsInNumber = text.back().isDigit();
    const QString number = text.section(QLatin1Char(' '), -1);
    const bool keepsMeaning = endsInNumber
        ? at == 0 && text.endsWith(shown.text.mid(1)) && shown.text.endsWith(number)
        : at == shown.text.size() - 1 && at > 0 && text.startsWith(shown.text.left(at));
    return keepsMeaning ? QString()
                        : QStringLiteral("\"%1\" shows as \"%2\"").arg(text, shown.text);
}

// The entries of a box's open list whose text does not stand out from the
// entry, measured inside the ring that the keyboard's entry wears, or that are
// not painted whole; each with its contrast.
QStringList faintEntriesOfOpenList(const QComboBox *box)
{
    QAbstractItemView *list = box->view();
    QStringList faint;
    for (int row = 0; row < box->count(); ++row) {
        // A style may show fewer entries than the list has, and scroll to the rest.
        const QModelIndex item = list->model()->index(row, 0);
        list->scrollTo(item);
        const double measured
            = textContrastIn(grabbed(list->viewport()), insideTheRing(list->visualRect(item)));
        const std::vector<TextRecorder::Text> painted = textsPaintedBy(list->viewport());
        const bool whole = std::any_of(painted.begin(), painted.end(), [&](const auto &text) {
            return text.text == box->itemText(row);
        });
        if (measured < textContrast || !whole)
            faint << QStringLiteral("%1 %2:1%3")
                         .arg(box->itemText(row))
                         .arg(measured)
                         .arg(whole ? QString() : QStringLiteral(", cut"));
    }
    return faint;
}

// The faint entries of a box's list that is being opened, once it shows; the
// list is closed again.
QStringList faintEntriesOnceShown(QComboBox *box)
{
    if (!QTest::qWaitForWindowExposed(box->view()->window()))
        return {QStringLiteral("the list did not show")};
    QStringList faint = faintEntriesOfOpenList(box);
    box->hidePopup();
    return faint;
}

// Whether text, fitted to width in its box's font as any text is, would look
// like another of the box's entries fitted so (tst_textfit checks the fitting).
bool shortenedAlike(const QComboBox *box, const QString &text, double width)
{
    if (box == nullptr)
        return false;
    const auto shortened = [&](const QString &entry) {
        return readable::fitted(entry, box->font(), readable::roomOfWidth(width)).text;
    };
    for (int index = 0; index < box->count(); ++index) {
        const QString other = box->itemText(index);
        if (!other.isEmpty() && other != text && shortened(other) == shortened(text))
            return true;
    }
    return false;
}

// Band box 1 of the window with four bands, shown and active, where lists
// open; nothing if the window does not become active.
QComboBox *firstBandOfActiveWindow(WindowFixture &form)
{
    form.bandCount()->setCurrentIndex(fourBands);
    form.window.show();
    if (!QTest::qWaitForWindowActive(&form.window))
        return nullptr;
    return form.bandBox(1);
}

// Where a widget of the form is not whole: outside its parent, or outside the
// part of the central widget that the bars leave free.
QStringList whereTheFormIsCut(const Resistor &window)
{
    QStringList cuts;
    const QWidget *form = window.centralWidget();
    if (form->geometry().top() < window.findChild<QToolBar *>()->geometry().bottom() + 1
        || form->geometry().bottom() >= window.statusBar()->geometry().top())
        cuts << QStringLiteral("the bars cover the form at %1").arg(form->geometry().top());
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(form))
            continue;
        const QRect inParent(QPoint(), widget->parentWidget()->size());
        const QRect inForm(widget->mapTo(form, QPoint()), widget->size());
        if (!inParent.contains(widget->geometry()) || !form->rect().contains(inForm))
            cuts << QStringLiteral("%1 (%2) at %3,%4 %5x%6 in a form of %7x%8")
                        .arg(widget->objectName(),
                             QString::fromLatin1(widget->metaObject()->className()))
                        .arg(inForm.x())
                        .arg(inForm.y())
                        .arg(inForm.width())
                        .arg(inForm.height())
                        .arg(form->width())
                        .arg(form->height());
    }
    return cuts;
}

// Rows of a point size and a widget's object name, each size with each name.
void addSizeAndNameRows(const char *nameColumn, std::initializer_list<int> pointSizes,
                        std::initializer_list<const char *> names)
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>(nameColumn);
    for (const int pointSize : pointSizes) {
        for (const char *name : names)
            QTest::addRow("%d pt %s", pointSize, name) << pointSize << QString::fromLatin1(name);
    }
}

// The band boxes whose colour's name does not stand out from them, with its contrast.
QStringList faintBandBoxes(const WindowFixture &form)
{
    QStringList faint;
    for (int band = 1; band <= 6; ++band) {
        QComboBox *box = form.bandBox(band);
        const double measured = textContrastIn(grabbed(box), textAreaOf(box));
        if (measured < textContrast)
            faint << QStringLiteral("band %1 %2 %3:1")
                         .arg(band)
                         .arg(box->currentText())
                         .arg(measured);
    }
    return faint;
}

// The texts of the window that do not stand out from what they are drawn on,
// with their contrast: the menu bar's titles, the two labels, the value
// field's text and the band boxes' names.
QStringList faintTextsOfTheWindow(const WindowFixture &form)
{
    QStringList faint = faintBandBoxes(form);
    const auto measure = [&faint](QWidget *widget, const QRect &area, const QString &what) {
        const double measured = textContrastIn(grabbed(widget), area);
        if (measured < textContrast)
            faint << QStringLiteral("%1 %2:1").arg(what, QString::number(measured, 'f', 2));
    };
    QMenuBar *menuBar = form.window.menuBar();
    const QList<QAction *> menus = menuBar->actions();
    for (QAction *menu : menus)
        measure(menuBar, menuBar->actionGeometry(menu), menu->text());
    for (const char *name : {"label", "label_2"}) {
        auto *label = form.widget<QLabel>(name);
        measure(label, label->contentsRect(), label->text());
    }
    measure(form.value(), form.value()->rect().adjusted(3, 3, -3, -3), form.value()->text());
    return faint;
}

// The window's width: the 494 px the form was drawn at for a 9 pt font at
// 96 dpi, grown as the font's pixels grow past a twentieth more, at the font
// resolutions the runs have: 96 dpi, 100 (Qt 5's offscreen platform, and an
// X server that names none), and Qt 5's 144 under QT_FONT_DPI.
int windowWidthAt(int pointSize, int dpi)
{
    static const QHash<int, QHash<int, int>> widths{
        {96, {{9, 494}, {10, 549}, {11, 604}, {12, 659}, {14, 768}, {16, 878}}},
        {100, {{9, 494}, {10, 572}, {11, 629}, {12, 686}, {14, 800}, {16, 915}}},
        {144, {{9, 741}, {10, 823}, {11, 906}, {12, 988}, {14, 1153}, {16, 1317}}},
    };
    const int width = widths.value(dpi).value(pointSize);
    if (width == 0)
        qFatal("no window width known for %d pt at %d dpi", pointSize, dpi);
    return width;
}

// Whether the window has its one size for the font: its width, or as wide as
// its screen leaves room for inside its frame; as tall as drawn or as its
// bars and form need; no other size to take; and whole on its screen.
QString notOfItsOneSize(const Resistor &window, int pointSize)
{
    const QRect screen = window.screen()->availableGeometry();
    const int room = screen.width() - (window.frameGeometry().width() - window.width());
    const int width = std::min(windowWidthAt(pointSize, window.logicalDpiY()), room);
    if (window.width() != width)
        return QStringLiteral("%1 px wide, not %2").arg(window.width()).arg(width);
    // As Qt lays the bars and the form out: laid out for the font already,
    // not on the way to it.
    const int needs = std::max(207, window.layout()->totalSizeHint().height());
    if (window.height() != needs)
        return QStringLiteral("%1 px tall, where the bars and the form need %2")
            .arg(window.height())
            .arg(needs);
    if (window.minimumSize() != window.size() || window.maximumSize() != window.size())
        return QStringLiteral("the window can be resized");
    if (!screen.contains(window.frameGeometry()))
        return QStringLiteral("the window lies off its screen");
    return {};
}

// The entries of a box's open list that lie above or below what it shows as
// it opens, without scrolling; the list's width is measured on its own.
QStringList entriesOutOfView(const QComboBox *box)
{
    const QAbstractItemView *list = box->view();
    const int shownHeight = list->viewport()->height();
    QStringList hidden;
    for (int row = 0; row < box->count(); ++row) {
        const QRect place = list->visualRect(list->model()->index(row, 0));
        if (place.top() < 0 || place.bottom() >= shownHeight)
            hidden << box->itemText(row);
    }
    return hidden;
}

// How much of a text shows, by width in the font it is painted in: 1 for a
// text shown whole, whatever its font.
double shareShown(const QString &whole, const TextRecorder::Text &shown, QFont font)
{
    if (shown.text == whole)
        return 1;
    font.setPointSizeF(shown.pointSize);
    QString kept = shown.text;
    kept.remove(QChar(0x2026));
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(kept) / metrics.horizontalAdvance(whole);
}

// The share of each band name in band box 1 and of each label that shows,
// at a desktop font of pointSize; none where the screen holds the window
// narrower than its font asks for.
QHash<QString, double> sharesShownAt(int pointSize)
{
    const Desktop desktop(Look::light, pointSize);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    form.window.show();
    if (!QTest::qWaitForWindowExposed(&form.window)
        || form.window.width() < windowWidthAt(pointSize, form.window.logicalDpiY()))
        return {};
    QHash<QString, double> shares;
    const auto measure = [&shares](QWidget *widget, const QString &whole) {
        const std::vector<TextRecorder::Text> painted = textsPaintedBy(widget, {});
        shares.insert(whole,
                      painted.empty() ? 0 : shareShown(whole, painted.front(), widget->font()));
    };
    QComboBox *box = form.bandBox(1);
    for (int entry = 1; entry < box->count(); ++entry) {
        box->setCurrentIndex(entry);
        measure(box, box->currentText());
    }
    for (const char *name : {"label", "label_2"}) {
        auto *label = form.widget<QLabel>(name);
        measure(label, label->text());
    }
    return shares;
}

} // namespace

class TestReadability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandNameStandsOutOnItsBox_data();
    void bandNameStandsOutOnItsBox();
    void aBoxNotYetInUseLooksDisabled();
    void everyListItemStandsOut_data();
    void everyListItemStandsOut();
    void listOpenedAnyWayStandsOutWhole_data();
    void listOpenedAnyWayStandsOutWhole();
    void keyboardEntryStandsOutInTheList_data();
    void keyboardEntryStandsOutInTheList();
    void chosenEntryFollowsANewDesktopPalette();
    void hintStandsOut_data();
    void hintStandsOut();
    void focusStandsOutOnEveryColour_data();
    void focusStandsOutOnEveryColour();
    void everyControlIsFoundAndItsFocusSeen_data();
    void everyControlIsFoundAndItsFocusSeen();
    void noTextIsSilentlyCut_data();
    void noTextIsSilentlyCut();
    void labelsKeepClearOfTheirControls_data();
    void labelsKeepClearOfTheirControls();
    void everyEntryStandsInsideItsFrame_data();
    void everyEntryStandsInsideItsFrame();
    void groupTitlesLieClearOfTheirControls_data();
    void groupTitlesLieClearOfTheirControls();
    void listsShowEntriesWhole();
    void openListKeepsTheDesktopColours_data();
    void openListKeepsTheDesktopColours();
    void formLiesWholeInTheWindow_data();
    void formLiesWholeInTheWindow();
    void textsShowNoLessOfThemselvesInALargerFont_data();
    void textsShowNoLessOfThemselvesInALargerFont();
    void everyListShowsAllItsEntries_data();
    void everyListShowsAllItsEntries();
    void openListRefitsAfterAFontChange();
    void everyTextStandsOutThroughALiveChange();
    void bandBoxesStandOutAfterAStyleSwitch_data();
    void bandBoxesStandOutAfterAStyleSwitch();
    void openListStandsOutAfterAStyleSwitch_data();
    void openListStandsOutAfterAStyleSwitch();
    // Last: a font set for the menu bar alone stays set for every test after it.
    void formStaysWholeThroughFontChanges();
    void openListStaysOnItsBoxAsTheFormGrows();
};

// A run for a style or a platform theme asks for it; Qt falls back on its own
// where the plugin is missing, which would measure the wrong one.
void TestReadability::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
    const QString theme = qEnvironmentVariable("RESISTOR_PLATFORM_THEME");
    if (!theme.isEmpty() && !platformThemeInstalled(theme))
        QSKIP(qPrintable(QStringLiteral("the platform theme %1 is not installed for Qt %2")
                             .arg(theme, QString::fromLatin1(qVersion()))));
    // A theme that is installed but gives the program another palette would
    // be measured as the wrong desktop.
    const QString windowColour = qEnvironmentVariable("RESISTOR_WINDOW_COLOUR");
    if (!windowColour.isEmpty())
        QCOMPARE(QApplication::palette().color(QPalette::Window).name(), windowColour);
}

void TestReadability::bandNameStandsOutOnItsBox_data()
{
    addEveryColourOfEveryBandBox();
}

void TestReadability::bandNameStandsOutOnItsBox()
{
    QFETCH(int, band);
    QFETCH(band::Colour, colour);
    QFETCH(bool, enabled);

    WindowFixture form;
    // Six bands enable every box; without a band count, in the value-to-colours
    // direction, the disabled boxes are the answer.
    form.bandCount()->setCurrentIndex(enabled ? sixBands : noBandCount);
    form.setColourOfBand(band, colour);
    QComboBox *box = form.bandBox(band);
    QCOMPARE(box->isEnabled(), enabled);
    const double measured = textContrastIn(grabbed(box), textAreaOf(box));
    QVERIFY2(measured >= textContrast, qPrintable(QStringLiteral("%1:1").arg(measured)));
}

// Before a band count is chosen, the band boxes' "Выберите" is drawn as the
// style draws a disabled text, fainter than an enabled box's.
void TestReadability::aBoxNotYetInUseLooksDisabled()
{
    WindowFixture form;
    QComboBox *box = form.bandBox(1);
    QVERIFY(!box->isEnabled());
    const double disabled = textContrastIn(grabbed(box), textAreaOf(box));
    form.bandCount()->setCurrentIndex(fourBands);
    QVERIFY(box->isEnabled());
    const double enabled = textContrastIn(grabbed(box), textAreaOf(box));
    const QString measured = QStringLiteral("disabled %1:1, enabled %2:1");
    const QString shown = measured.arg(QString::number(disabled), QString::number(enabled));
    QVERIFY2(disabled < enabled, qPrintable(shown));
}

void TestReadability::everyListItemStandsOut_data()
{
    QTest::addColumn<band::Colour>("current");
    QTest::addColumn<Look>("look");
    for (const auto &[look, name] : desktopLooks()) {
        for (const band::Colour colour : colours::all)
            QTest::addRow("%s desktop, box %s", name, band::nameOf(colour)) << colour << look;
    }
}

void TestReadability::everyListItemStandsOut()
{
    QFETCH(band::Colour, current);
    QFETCH(Look, look);

    const Desktop desktop(look, 9);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    // A box that shows a colour lends its palette to its list.
    form.setColourOfBand(1, current);
    QComboBox *box = form.bandBox(1);
    form.show();
    QTest::mouseClick(box, Qt::LeftButton);
    const QStringList faint = faintEntriesOnceShown(box);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

// However a list is opened, every item stands out and shows whole: a screen
// reader opens it by its action, a program by showPopup(), neither with a press.
void TestReadability::listOpenedAnyWayStandsOutWhole_data()
{
    QTest::addColumn<QString>("opening");
    for (const char *opening : {"mouse", "keyboard", "accessibility action", "showPopup"})
        QTest::newRow(opening) << QString::fromLatin1(opening);
}

void TestReadability::listOpenedAnyWayStandsOutWhole()
{
    QFETCH(QString, opening);

    const Desktop desktop(Look::light, 11);
    WindowFixture form;
    QComboBox *box = firstBandOfActiveWindow(form);
    QVERIFY(box != nullptr);
    if (opening == QLatin1String("mouse")) {
        QTest::mouseClick(box, Qt::LeftButton);
    } else if (opening == QLatin1String("keyboard")) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    } else if (opening == QLatin1String("accessibility action")) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible->actionInterface() != nullptr);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    } else {
        box->showPopup();
    }
    const QStringList faint = faintEntriesOnceShown(box);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

// In an open list the entry that the keyboard reaches stands out from the
// same entry when the keyboard is elsewhere, on every colour.
void TestReadability::keyboardEntryStandsOutInTheList_data()
{
    QTest::addColumn<Look>("look");
    for (const auto &[look, name] : desktopLooks())
        QTest::addRow("%s desktop", name) << look;
}

void TestReadability::keyboardEntryStandsOutInTheList()
{
    QFETCH(Look, look);

    const Desktop desktop(look, 9);
    WindowFixture form;
    QComboBox *box = firstBandOfActiveWindow(form);
    QVERIFY(box != nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const auto shownAt = [list](int row) {
        const QModelIndex item = list->model()->index(row, 0);
        list->scrollTo(item);
        return grabbed(list->viewport())
            .copy(list->visualRect(item).intersected(list->viewport()->rect()));
    };
    QStringList faint;
    for (int row = 0; row < box->count(); ++row) {
        // The keyboard elsewhere, then on the entry.
        list->setCurrentIndex(list->model()->index(row == 0 ? 1 : 0, 0));
        const QImage elsewhere = shownAt(row);
        QTest::keyClick(list, row == 0 ? Qt::Key_Up : Qt::Key_Down);
        while (list->currentIndex().row() != row)
            QTest::keyClick(list, list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
        const QImage reached = shownAt(row);
        double strongest = 1;
        for (int y = 0; y < std::min(reached.height(), elsewhere.height()); ++y) {
            for (int x = 0; x < std::min(reached.width(), elsewhere.width()); ++x)
                strongest
                    = std::max(strongest, contrast(reached.pixel(x, y), elsewhere.pixel(x, y)));
        }
        if (strongest < focusContrast)
            faint << QStringLiteral("%1 %2:1").arg(box->itemText(row)).arg(strongest);
        // It is the ring that tells them apart, and only the keyboard's entry wears it.
        if (!wearsTheRing(reached))
            faint << QStringLiteral("%1 without the ring").arg(box->itemText(row));
        if (wearsTheRing(elsewhere))
            faint
                << QStringLiteral("%1 ringed with the keyboard elsewhere").arg(box->itemText(row));
    }
    box->hidePopup();
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

// The list made under a light desktop, then opened again under a dark one.
void TestReadability::chosenEntryFollowsANewDesktopPalette()
{
    const Desktop desktop(Look::light, 9);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    QComboBox *box = form.bandBox(1);
    form.show();
    QTest::mouseClick(box, Qt::LeftButton);
    box->hidePopup();
    const QPalette dark = darkDesktop();
    QApplication::setPalette(dark);
    // The widgets hear of the application's palette a moment after it is set.
    QTRY_COMPARE(box->palette().color(QPalette::Window), dark.color(QPalette::Window));
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const double measured = textContrastIn(
        grabbed(list->viewport()), insideTheRing(list->visualRect(list->model()->index(0, 0))));
    box->hidePopup();
    QVERIFY2(measured >= textContrast, qPrintable(QStringLiteral("%1:1").arg(measured)));
}

void TestReadability::hintStandsOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("afterStart");
    QTest::newRow("light desktop") << false << false;
    QTest::newRow("dark desktop") << true << false;
    QTest::newRow("dark desktop from light while shown") << true << true;
}

void TestReadability::hintStandsOut()
{
    QFETCH(bool, dark);
    QFETCH(bool, afterStart);

    const Desktop desktop(dark && !afterStart ? Look::dark : Look::light, 9);
    WindowFixture form;
    form.show();
    auto *hint = form.widget<QTextEdit>("textEdit");
    if (afterStart) {
        const QPalette dark = darkDesktop();
        QApplication::setPalette(dark);
        QTRY_COMPARE(hint->palette().color(QPalette::Window), dark.color(QPalette::Window));
    }
    QVERIFY(!hint->isEnabled());
    const double measured = textContrastIn(grabbed(hint->viewport()), hint->viewport()->rect());
    QVERIFY2(measured >= textContrast, qPrintable(QStringLiteral("%1:1").arg(measured)));
}

void TestReadability::focusStandsOutOnEveryColour_data()
{
    QTest::addColumn<band::Colour>("colour");
    // none: a box that never showed a colour, in the desktop's own palette.
    for (const band::Colour colour : colours::all)
        QTest::newRow(band::nameOf(colour)) << colour;
}

void TestReadability::focusStandsOutOnEveryColour()
{
    QFETCH(band::Colour, colour);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    form.setColourOfBand(2, colour);
    QComboBox *box = form.bandBox(2);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // The Tab key brings the focus from the control before the box.
    QWidget *before = box->previousInFocusChain();
    while ((before->focusPolicy() & Qt::TabFocus) == 0 || !before->isEnabled())
        before = before->previousInFocusChain();
    before->setFocus(Qt::TabFocusReason);
    const QImage unfocused = grabbed(box);
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(box->hasFocus());
    const QImage focused = grabbed(box);

    double strongest = 1;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            strongest = std::max(strongest, contrast(focused.pixel(x, y), unfocused.pixel(x, y)));
    }
    QVERIFY2(strongest >= focusContrast, qPrintable(QStringLiteral("%1:1").arg(strongest)));
    // As a ring, not as a fill that hides the band's colour.
    const QRect field = textAreaOf(box);
    QCOMPARE(QColor(faceOf(focused)).name(), QColor(faceOf(unfocused)).name());
    QVERIFY(textContrastIn(focused, field) >= textContrast);
}

void TestReadability::everyControlIsFoundAndItsFocusSeen_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<int>("pointSize");
    for (const auto &[look, name] : desktopLooks()) {
        for (const int pointSize : {9, 16})
            QTest::addRow("%s, %d pt", name, pointSize) << look << pointSize;
    }
}

// The value field's edge stands out from the window all round, empty and
// filled, and each control that takes the focus from the Tab key changes at
// least a 1-px ring's worth of its pixels by 3:1 as it does.
void TestReadability::everyControlIsFoundAndItsFocusSeen()
{
    QFETCH(Look, look);
    QFETCH(int, pointSize);

    const Desktop desktop(look, pointSize);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QLineEdit *field = form.value();
    for (const QString &text : {QString(), QStringLiteral("4.7")}) {
        field->setText(text);
        form.unit()->setFocus(Qt::TabFocusReason);
        // Against the window, not a control that stands right beside it.
        QList<QRect> besides;
        const QList<QComboBox *> boxes = form.window.findChildren<QComboBox *>();
        for (const QComboBox *box : boxes)
            besides << QRect(box->mapTo(&form.window, QPoint()), box->size());
        const auto weakestEdge = [&] {
            return weakestEdgeContrast(grabbed(&form.window),
                                       QRect(field->mapTo(&form.window, QPoint()), field->size()),
                                       besides);
        };
        QTRY_VERIFY2(
            weakestEdge() >= focusContrast,
            qPrintable(QStringLiteral("the field \"%1\": %2:1").arg(text).arg(weakestEdge())));
    }

    const QList<QWidget *> controls{field,           form.unit(),      form.tolerance(),
                                    form.tcr(),      form.bandCount(), form.bandBox(1),
                                    form.bandBox(4), form.bandBox(6)};
    for (QWidget *control : controls) {
        form.widget("textEdit")->window()->activateWindow();
        (control == field ? static_cast<QWidget *>(form.unit()) : field)
            ->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!control->hasFocus());
        const QImage unfocused = grabbed(control);
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const int ring = 2 * (control->width() + control->height()) - 4;
        const auto changed
            = [&] { return pixelsApartBy(unfocused, grabbed(control), focusContrast); };
        QTRY_VERIFY2(changed() >= ring,
                     qPrintable(QStringLiteral("%1: %2 pixels of a ring's %3")
                                    .arg(control->objectName())
                                    .arg(changed())
                                    .arg(ring)));
    }
}

void TestReadability::noTextIsSilentlyCut_data()
{
    // The fonts of desktops, from 9 pt to GNOME's 11 and 12; at 16 pt not
    // every name fits even in the hint's size.
    addSizeAndNameRows("name", {9, 10, 11, 12, 16},
                       {"comboBox_3", "comboBox_7", "comboBox_2", "comboBox", "comboBox_9",
                        "comboBox_10", "label", "label_2"});
}

// Every entry of a box is shown in it in turn, and every label as it is:
// whole, in the widget's own font where it fits in it, else whole in a font
// no smaller than the hint's, else shortened with its whole text as tooltip;
// and no two entries of a box look alike.
void TestReadability::noTextIsSilentlyCut()
{
    QFETCH(int, pointSize);
    QFETCH(QString, name);

    const Desktop desktop(Look::light, pointSize);
    WindowFixture form;
    // Shown, the form has grown with the font as a person sees it.
    form.show();
    QWidget *widget = form.widget(name.toLatin1().constData());
    auto *box = qobject_cast<QComboBox *>(widget);
    QStringList cuts;
    QStringList shownTexts;
    const int entries = box != nullptr ? box->count() : 1;
    for (int entry = 0; entry < entries; ++entry) {
        QString text;
        double width = widget->contentsRect().width();
        if (box != nullptr) {
            box->setCurrentIndex(entry);
            text = box->currentText();
        } else {
            text = qobject_cast<QLabel *>(widget)->text();
        }
        if (text.isEmpty())
            continue;
        std::vector<TextRecorder::Text> painted = textsPaintedBy(widget);
        // A style may etch a disabled text: the same text once more, offset.
        painted.erase(
            std::unique(painted.begin(), painted.end(),
                        [](const TextRecorder::Text &one, const TextRecorder::Text &other) {
                            return one.text == other.text;
                        }),
            painted.end());
        if (painted.size() != 1) {
            cuts << QStringLiteral("\"%1\" painted as %2 texts")
                        .arg(text, QString::number(painted.size()));
            continue;
        }
        const TextRecorder::Text &shown = painted.front();
        shownTexts << shown.text;
        // An entry has the room from where it is written to the end of the
        // style's text area, a label up to 2 px before the control it names.
        if (box != nullptr)
            width = textAreaOf(box).right() + 1 - shown.place.left();
        else
            width = std::min(width,
                             qobject_cast<QLabel *>(widget)->buddy()->x() - 2 - shown.place.left()
                                 - widget->x());
        if (const QString cut = cutOf(text, shown, width); !cut.isEmpty())
            cuts << cut;
        // A text that would reach the very end of its area may be made
        // smaller, as one that stands a pixel clear of it is not.
        const bool fitsOwnFont = QFontMetricsF(widget->font()).horizontalAdvance(text)
            <= width - (box != nullptr ? 1 : 0);
        if (fitsOwnFont && (shown.text != text || shown.pointSize != widget->font().pointSizeF()))
            cuts << QStringLiteral("\"%1\" fits in %2 pt but shows as \"%3\" in %4 pt")
                        .arg(text)
                        .arg(widget->font().pointSizeF())
                        .arg(shown.text)
                        .arg(shown.pointSize);
        // Much smaller than its own font only where shortening would make it
        // look like another entry, and never smaller than the hint.
        const qreal own = widget->font().pointSizeF();
        if (shown.pointSize < 7
            || (shown.pointSize < 0.8 * own - 0.01 && !shortenedAlike(box, text, width)))
            cuts << QStringLiteral("\"%1\" shows in %2 pt of %3")
                        .arg(text)
                        .arg(shown.pointSize)
                        .arg(own);
        // A shortened text shows whole before the widget's own tooltip.
        const QString ownTip = widget->toolTip();
        QString tip = shown.text == text ? ownTip : text;
        if (shown.text != text && !ownTip.isEmpty())
            tip += QStringLiteral("\n\n") + ownTip;
        const QString shownTip = tooltipOnHovering(widget);
        if (shownTip != tip)
            cuts << QStringLiteral("\"%1\" shows as \"%2\" with the tooltip \"%3\"")
                        .arg(text, shown.text, shownTip);
    }
    QStringList alike;
    for (const QString &shown : std::as_const(shownTexts)) {
        if (shownTexts.count(shown) > 1 && !alike.contains(shown))
            alike << shown;
    }
    if (!alike.isEmpty())
        cuts << QStringLiteral("entries shown alike: %1").arg(alike.join(QStringLiteral(", ")));
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
}

void TestReadability::groupTitlesLieClearOfTheirControls_data()
{
    addSizeAndNameRows("name", {9, 12, 14, 16}, {"groupBox", "groupBox_2", "groupBox_3"});
}

// Some styles centre a group's title where this window has a control.
void TestReadability::groupTitlesLieClearOfTheirControls()
{
    QFETCH(int, pointSize);
    QFETCH(QString, name);

    const Desktop desktop(Look::light, pointSize);
    WindowFixture form;
    form.show();
    auto *group = form.widget<QGroupBox>(name.toLatin1().constData());
    const std::vector<TextRecorder::Text> painted = textsPaintedBy(group, {});
    QCOMPARE(painted.size(), std::size_t{1});
    const TextRecorder::Text &title = painted.front();
    QVERIFY2(title.text == group->title() || tooltipOnHovering(group) == group->title(),
             qPrintable(title.text));
    const QList<QWidget *> controls
        = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *control : controls) {
        if (control->isVisible())
            QVERIFY2(
                !QRectF(control->geometry()).intersects(title.place),
                qPrintable(
                    QStringLiteral("\"%1\" lies under %2").arg(title.text, control->objectName())));
    }
}

void TestReadability::listsShowEntriesWhole()
{
    const Desktop desktop(Look::light, 11);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    for (const char *name : {"comboBox_3", "comboBox_9", "comboBox_10"}) {
        auto *box = form.widget<QComboBox>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        // A style may show fewer entries than the list has, and scroll to the rest.
        QStringList painted;
        QStringList entries;
        for (int entry = 0; entry < box->count(); ++entry) {
            box->view()->scrollTo(box->model()->index(entry, 0));
            for (const TextRecorder::Text &text : textsPaintedBy(box->view()->viewport())) {
                if (!painted.contains(text.text))
                    painted << text.text;
            }
            if (!box->itemText(entry).isEmpty())
                entries << box->itemText(entry);
        }
        box->hidePopup();
        painted.sort();
        entries.sort();
        QCOMPARE(painted.join(QLatin1Char('|')), entries.join(QLatin1Char('|')));
    }
}

void TestReadability::openListKeepsTheDesktopColours_data()
{
    QTest::addColumn<band::Colour>("colour");
    for (const band::Colour colour : colours::all) {
        if (colour != none)
            QTest::newRow(band::nameOf(colour)) << colour;
    }
}

// A box that shows a colour opens a list whose frame, empty area and scroll bar
// are drawn as those of a box that shows none: only the entries differ.
void TestReadability::openListKeepsTheDesktopColours()
{
    QFETCH(band::Colour, colour);

    WindowFixture form;
    QComboBox *box = firstBandOfActiveWindow(form);
    QVERIFY(box != nullptr);
    form.setColourOfBand(1, colour);
    const auto openedList = [box] {
        box->showPopup();
        QWidget *popup = box->view()->window();
        if (!QTest::qWaitForWindowExposed(popup))
            return QImage();
        QImage shown = grabbed(popup);
        box->hidePopup();
        return shown;
    };
    const QImage coloured = openedList();
    box->setPalette(QPalette());
    const QImage plain = openedList();
    QVERIFY(!coloured.isNull() && coloured.size() == plain.size());
    QAbstractItemView *list = box->view();
    QRegion entries;
    for (int row = 0; row < box->count(); ++row)
        entries += list->visualRect(list->model()->index(row, 0))
                       .translated(list->viewport()->mapTo(list->window(), QPoint()));
    int differing = 0;
    QPoint first;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (!entries.contains(QPoint(x, y)) && coloured.pixel(x, y) != plain.pixel(x, y)) {
                if (differing++ == 0)
                    first = {x, y};
            }
        }
    }
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels around the entries differ, "
                                       "the first at %2,%3")
                            .arg(differing)
                            .arg(first.x())
                            .arg(first.y())));
}

void TestReadability::formLiesWholeInTheWindow_data()
{
    QTest::addColumn<int>("pointSize");
    for (const int pointSize : {9, 10, 11, 12, 14, 16})
        QTest::addRow("%d pt", pointSize) << pointSize;
}

// The window is the form as drawn, grown with a larger font, and as tall as
// it was where that leaves the form whole, else just as tall as the form
// needs; the hint shows whole in its pane, without scrolling.
void TestReadability::formLiesWholeInTheWindow()
{
    QFETCH(int, pointSize);

    const Desktop desktop(Look::light, pointSize);
    WindowFixture form;
    form.show();
    const QStringList cuts = whereTheFormIsCut(form.window);
    qInfo("%s at %d pt: the bars leave the form %d px in a window %d px tall",
          qPrintable(QFontInfo(QApplication::font()).family()), pointSize,
          form.window.centralWidget()->height(), form.window.height());
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
    const QString size = notOfItsOneSize(form.window, pointSize);
    QVERIFY2(size.isEmpty(), qPrintable(size));
    auto *hint = form.widget<QTextEdit>("textEdit");
    QCOMPARE(hint->verticalScrollBar()->maximum(), 0);
    QCOMPARE(hint->horizontalScrollBar()->maximum(), 0);
    // Its text grows with the font, from the 7 pt it has at 9 pt, and where
    // its pane needs it smaller keeps at least the share of 5.5 pt at 9 pt;
    // as far as the form grows, where the screen holds it smaller.
    const std::vector<TextRecorder::Text> lines = textsPaintedBy(hint->viewport());
    QVERIFY(!lines.empty());
    const qreal held = std::min(
        1.0, qreal(form.window.width()) / windowWidthAt(pointSize, form.window.logicalDpiY()));
    const qreal least = 5.5 * pointSize / 9 * held;
    for (const TextRecorder::Text &line : lines)
        QVERIFY2(line.pointSize >= least - 0.01,
                 qPrintable(QStringLiteral("\"%1\" in %2 pt, under %3 pt")
                                .arg(line.text)
                                .arg(line.pointSize)
                                .arg(least)));
}

void TestReadability::bandBoxesStandOutAfterAStyleSwitch_data()
{
    QTest::addColumn<QString>("style");
    // Fusion and Windows come with Qt, so a run has at least one of them to switch to.
    const QStringList styles = otherStyles();
    for (const QString &style : styles)
        QTest::newRow(qPrintable(style)) << style;
}

// Every colour, picked before the switch and after it, in boxes that can be
// used and in those that show an answer; and the form stays whole.
void TestReadability::bandBoxesStandOutAfterAStyleSwitch()
{
    QFETCH(QString, style);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    const auto pickEach = [&form](const std::function<void()> &measure) {
        for (const band::Colour colour : colours::all) {
            for (int band = 1; band <= 6; ++band)
                form.setColourOfBand(band, colour);
            if (measure)
                measure();
        }
    };
    // Every colour's palette made under the style before the switch.
    pickEach({});
    // Six colours shown as the style changes, each in its own box.
    const QList<band::Colour> shown{blue, green, violet, brown, red, black};
    for (int band = 1; band <= 6; ++band)
        form.setColourOfBand(band, shown.at(band - 1));
    const StyleSwitch switched(style);
    QStringList faint = faintBandBoxes(form);
    pickEach([&] { faint << faintBandBoxes(form); });
    form.bandCount()->setCurrentIndex(0);
    pickEach([&] { faint << faintBandBoxes(form); });
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
    // The form is fitted to the new style once its bars have taken it.
    QTRY_VERIFY2(whereTheFormIsCut(form.window).isEmpty(),
                 qPrintable(whereTheFormIsCut(form.window).join(QStringLiteral("; "))));
}

void TestReadability::openListStandsOutAfterAStyleSwitch_data()
{
    bandBoxesStandOutAfterAStyleSwitch_data();
}

// The list stays open as the style changes: its keyboard entry wears the
// ring, its entries stand out whole, and so they do when it opens again.
void TestReadability::openListStandsOutAfterAStyleSwitch()
{
    QFETCH(QString, style);

    WindowFixture form;
    QComboBox *box = firstBandOfActiveWindow(form);
    QVERIFY(box != nullptr);
    form.setColourOfBand(1, blue);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const StyleSwitch switched(style);
    // What the open list shows wrong; the list is laid out again for the new
    // style as the window system confirms its new size, in its own time.
    const auto faultsOfTheList = [&](const QString &when) {
        QStringList faint;
        const QModelIndex entry = list->currentIndex();
        list->scrollTo(entry);
        if (!wearsTheRing(grabbed(list->viewport())
                              .copy(list->visualRect(entry).intersected(list->viewport()->rect()))))
            faint << when + QStringLiteral("%1 without the ring").arg(entry.data().toString());
        const QStringList faintEntries = faintEntriesOfOpenList(box);
        for (const QString &entryFaint : faintEntries)
            faint << when + entryFaint;
        const QStringList hidden = entriesOutOfView(box);
        if (!hidden.isEmpty())
            faint << when + QStringLiteral("out of view: ") + hidden.join(QStringLiteral(", "));
        if (list->width() < list->sizeHintForColumn(0))
            faint << when
                    + QStringLiteral("the list is %1 px wide for entries of %2 px")
                          .arg(list->width())
                          .arg(list->sizeHintForColumn(0));
        return faint.join(QStringLiteral(", "));
    };
    QTRY_VERIFY2(faultsOfTheList(QStringLiteral("open: ")).isEmpty(),
                 qPrintable(faultsOfTheList(QStringLiteral("open: "))));
    box->hidePopup();
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QTRY_VERIFY2(faultsOfTheList(QStringLiteral("reopened: ")).isEmpty(),
                 qPrintable(faultsOfTheList(QStringLiteral("reopened: "))));
    box->hidePopup();
}

void TestReadability::textsShowNoLessOfThemselvesInALargerFont_data()
{
    QTest::addColumn<int>("pointSize");
    for (const int pointSize : {12, 14, 16})
        QTest::addRow("%d pt", pointSize) << pointSize;
}

// The form grows with the font, so that a text keeps the share of itself
// that it shows in the font the form was drawn for, within a sixth.
void TestReadability::textsShowNoLessOfThemselvesInALargerFont()
{
    QFETCH(int, pointSize);

    const QHash<QString, double> drawn = sharesShownAt(9);
    const QHash<QString, double> larger = sharesShownAt(pointSize);
    QVERIFY(!drawn.isEmpty());
    if (larger.isEmpty())
        QSKIP("The screen is too small for the form at this font: its texts are fitted.");
    QStringList less;
    for (auto text = drawn.constBegin(); text != drawn.constEnd(); ++text) {
        const double share = larger.value(text.key());
        if (share < text.value() - 0.15)
            less << QStringLiteral("%1 %2 % at 9 pt, %3 %")
                        .arg(text.key(), QString::number(text.value() * 100, 'f', 0),
                             QString::number(share * 100, 'f', 0));
    }
    QVERIFY2(less.isEmpty(), qPrintable(less.join(QStringLiteral(", "))));
}

void TestReadability::labelsKeepClearOfTheirControls_data()
{
    addSizeAndNameRows("name", {9, 10, 12, 14, 16}, {"label", "label_2"});
}

// A label's last ink stands at least 2 px clear of the control it names,
// which stands just right of it: of the field's edge and ring, the box's
// frame.
void TestReadability::labelsKeepClearOfTheirControls()
{
    QFETCH(int, pointSize);
    QFETCH(QString, name);

    const Desktop desktop(Look::light, pointSize);
    WindowFixture form;
    form.show();
    auto *label = form.widget<QLabel>(name.toLatin1().constData());
    const QWidget *control = label->buddy();
    QVERIFY(control != nullptr);
    const QImage shown = grabbed(label);
    const int lastInk = lastInkColumn(shown);
    QVERIFY2(lastInk >= 0, "the label paints nothing");
    const int gap = control->x() - (label->x() + lastInk) - 1;
    QVERIFY2(gap >= 2,
             qPrintable(
                 QStringLiteral("\"%1\" ends %2 px from its control").arg(label->text()).arg(gap)));
}

void TestReadability::everyEntryStandsInsideItsFrame_data()
{
    addSizeAndNameRows("box", {9, 10, 12, 14, 16},
                       {"comboBox_3", "comboBox_2", "comboBox", "comboBox_9", "comboBox_10"});
}

// Every entry, on the face it gives its box, has its first ink at least
// 3 px inside the box's edge and 2 px clear of what its style draws there,
// where a style's compact box at the form's height would have it touch the
// frame or cut into it.
void TestReadability::everyEntryStandsInsideItsFrame()
{
    QFETCH(int, pointSize);
    QFETCH(QString, box);

    const Desktop desktop(Look::light, pointSize);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    auto *shown = form.widget<QComboBox>(box.toLatin1().constData());
    QStringList close;
    for (int entry = 0; entry < shown->count(); ++entry) {
        const QString text = shown->itemText(entry);
        if (text.isEmpty())
            continue;
        shown->setCurrentIndex(entry);
        const QImage written = grabbed(shown);
        // The same face without its text.
        shown->setItemText(entry, QString());
        const QImage blank = grabbed(shown);
        shown->setItemText(entry, text);
        const int firstInk = firstInkColumn(written, blank);
        const int edge = drawnEdgeColumn(blank, firstInk);
        if (firstInk < 3 || firstInk - edge <= 2)
            close << QStringLiteral("\"%1\" at %2 px, the drawn edge at %3 px")
                         .arg(text)
                         .arg(firstInk)
                         .arg(edge);
    }
    QVERIFY2(close.isEmpty(), qPrintable(close.join(QStringLiteral(", "))));
}

void TestReadability::everyListShowsAllItsEntries_data()
{
    // At 16 pt a band list is taller than the room below or above its box
    // on the test's 600 px screen, though not than the screen.
    addSizeAndNameRows("box", {9, 16},
                       {"comboBox_3", "comboBox_2", "comboBox", "comboBox_9", "comboBox_10"});
}

// A colour code is read whole: a list shows all its entries at once.
void TestReadability::everyListShowsAllItsEntries()
{
    QFETCH(int, pointSize);
    QFETCH(QString, box);

    const Desktop desktop(Look::light, pointSize);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    auto *opened = form.widget<QComboBox>(box.toLatin1().constData());
    QTest::mouseClick(opened, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(opened->view()->window()));
    const QStringList hidden = entriesOutOfView(opened);
    const QWidget *popup = opened->view()->window();
    const bool screenFull = popup->height() >= popup->screen()->availableGeometry().height();
    opened->hidePopup();
    if (!hidden.isEmpty() && screenFull)
        QSKIP("The list is taller than the screen, and as tall as it.");
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
}

void TestReadability::openListRefitsAfterAFontChange()
{
    const Desktop desktop(Look::light, 9);
    WindowFixture form;
    QComboBox *box = firstBandOfActiveWindow(form);
    QVERIFY(box != nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QFont larger = QApplication::font();
    larger.setPointSize(12);
    QApplication::setFont(larger);
    QTRY_VERIFY2(entriesOutOfView(box).isEmpty(),
                 qPrintable(entriesOutOfView(box).join(QStringLiteral(", "))));
    QVERIFY(list->width() >= list->sizeHintForColumn(0));
    box->hidePopup();
}

// Light to dark while the window runs, another style under the dark palette,
// and back: every text of the window stands out after each step.
void TestReadability::everyTextStandsOutThroughALiveChange()
{
    const Desktop desktop(Look::light, 9);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.setValueBands({yellow, violet, black, brown});
    form.show();
    const QPalette light = QApplication::palette();
    // The widgets hear of the application's palette a moment after it is set.
    const auto standsOutAfter = [&](const QString &step, const QPalette &palette) {
        const QColor window = form.window.palette().color(QPalette::Window);
        if (window != palette.color(QPalette::Window))
            return step + QStringLiteral(": the window is still ") + window.name();
        const QStringList faint = faintTextsOfTheWindow(form);
        return faint.isEmpty() ? QString()
                               : step + QStringLiteral(": ") + faint.join(QStringLiteral(", "));
    };
    const QPalette dark = darkDesktop();
    QApplication::setPalette(dark);
    QTRY_VERIFY2(standsOutAfter(QStringLiteral("dark"), dark).isEmpty(),
                 qPrintable(standsOutAfter(QStringLiteral("dark"), dark)));
    const QStringList styles = otherStyles();
    if (!styles.isEmpty()) {
        const StyleSwitch switched(styles.first());
        const QString step = QStringLiteral("dark in ") + styles.first();
        QTRY_VERIFY2(standsOutAfter(step, dark).isEmpty(), qPrintable(standsOutAfter(step, dark)));
    }
    QTRY_VERIFY2(standsOutAfter(QStringLiteral("dark, own style again"), dark).isEmpty(),
                 qPrintable(standsOutAfter(QStringLiteral("dark, own style again"), dark)));
    QApplication::setPalette(light);
    QTRY_VERIFY2(standsOutAfter(QStringLiteral("light again"), light).isEmpty(),
                 qPrintable(standsOutAfter(QStringLiteral("light again"), light)));
}

// The form whole after each change of the desktop's font while it is shown,
// the application's or the menu bar's alone, and its first size back with
// its first font.
void TestReadability::formStaysWholeThroughFontChanges()
{
    const Desktop desktop(Look::light, 9);
    WindowFixture form;
    form.show();
    const QSize first = form.window.size();
    QFont font = QApplication::font();
    for (const int pointSize : {12, 16, 9}) {
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        QTRY_VERIFY2(notOfItsOneSize(form.window, pointSize).isEmpty(),
                     qPrintable(notOfItsOneSize(form.window, pointSize)));
        // Styles place what they draw over a widget's frame as they paint it,
        // as Breeze does its frame shadows, so the form is looked at painted.
        const auto cuts = [&] {
            form.window.repaint();
            const QStringList found = whereTheFormIsCut(form.window);
            return found.isEmpty()
                ? QString()
                : QStringLiteral("%1 pt: ").arg(pointSize) + found.join(QStringLiteral("; "));
        };
        QTRY_VERIFY2(cuts().isEmpty(), qPrintable(cuts()));
    }
    QTRY_COMPARE(form.window.size(), first);
    QFont menuFont = font;
    menuFont.setPointSize(14);
    QApplication::setFont(menuFont, "QMenuBar");
    const int menuHeight = form.window.menuBar()->height();
    QTRY_VERIFY(form.window.menuBar()->height() > menuHeight);
    // The bars and the window are laid out again by posted events and timers.
    QTRY_VERIFY2(whereTheFormIsCut(form.window).isEmpty(),
                 qPrintable(whereTheFormIsCut(form.window).join(QStringLiteral("; "))));
    QApplication::setFont(font, "QMenuBar");
    QTRY_COMPARE(form.window.size(), first);
}

// The form grows with the desktop's font while a list is open: the list
// follows its box, its left edge where it stood against the box's.
void TestReadability::openListStaysOnItsBoxAsTheFormGrows()
{
    const Desktop desktop(Look::light, 9);
    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QComboBox *box = form.bandBox(2);
    QTest::mouseClick(box, Qt::LeftButton);
    QWidget *popup = box->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const auto offset = [box, popup] { return popup->x() - box->mapToGlobal(QPoint()).x(); };
    const int before = offset();
    QFont font = QApplication::font();
    for (const int pointSize : {12, 16}) {
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        QTRY_VERIFY2(notOfItsOneSize(form.window, pointSize).isEmpty(),
                     qPrintable(notOfItsOneSize(form.window, pointSize)));
        QTRY_COMPARE(offset(), before);
        QVERIFY(box->view()->isVisible());
        QVERIFY(popup->screen()->availableGeometry().contains(popup->geometry()));
    }
    box->hidePopup();
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
