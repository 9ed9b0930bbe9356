// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A band box's colours on a box of its own: its entries in their swatches
// once its list first shows, its face in the swatch worn with a readable
// text, enabled and disabled, chosen again for a new desktop palette and a
// new style, and the desktop's palette again where it wears none.
#include "bandswatch.h"
#include "drawn.h"
#include "sharedcases.h"
#include "styledrun.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>

namespace {

using namespace colours;

// Text that stands out enough to read, by WCAG 2.
constexpr double textContrast = 4.5;

// A style that fades a disabled box's face, letting what lies behind it show
// through, as some styles do: the text's colour must suit the desktop behind
// it too.
class SeeThroughFaces : public QProxyStyle
{
    Q_OBJECT

public:
    SeeThroughFaces()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (control != CC_ComboBox) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QColor face = option->palette.color(QPalette::Button);
        face.setAlpha(option->state.testFlag(State_Enabled) ? 255 : 64);
        painter->fillRect(option->rect, face);
    }
};

// A band box in a window of the desktop's colours.
struct BandBoxForm
{
    BandBoxForm()
    {
        box = new QComboBox(&window);
        box->addItems(bandItemTexts());
        box->setGeometry(10, 10, 110, 24);
        swatch::colourEntries(box);
        window.resize(140, 50);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window is not shown");
    }

    // How far the box's text stands out from its face as the window shows it,
    // the window's own colour behind a see-through face.
    double textStandsOut()
    {
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect text = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, box);
        return textContrastIn(grabbed(&window).copy(box->geometry()), text);
    }

    QWidget window;
    QComboBox *box = nullptr;
};

QPalette desktop(const QColor &window)
{
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    return palette;
}

void setDesktop(const QPalette &palette, QWidget *window)
{
    QApplication::setPalette(palette);
    // Widgets hear of the application's palette a moment after it is set.
    if (!QTest::qWaitFor([&] {
            return window->palette().color(QPalette::Window) == palette.color(QPalette::Window);
        }))
        qFatal("the window never took the desktop's palette");
}

} // namespace

class TestBandSwatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void faceWearsItsColourReadably_data();
    void faceWearsItsColourReadably();
    void textFollowsTheDesktopBehindAFadedFace();
    void textFollowsANewStyle();
    void boxThatShowsNoColourTakesTheDesktopsPalette();
    void entriesWearTheirColoursOnceTheListShows();
};

void TestBandSwatch::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
}

void TestBandSwatch::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestBandSwatch::faceWearsItsColourReadably_data()
{
    QTest::addColumn<band::Colour>("colour");
    QTest::addColumn<bool>("enabled");
    for (const ColourItem &item : colourItems) {
        if (*item.swatch == '\0')
            continue;
        QTest::addRow("%s", item.text) << item.colour << true;
        QTest::addRow("%s, disabled", item.text) << item.colour << false;
    }
}

// The face in the swatch, its text readable on it as the style draws it.
void TestBandSwatch::faceWearsItsColourReadably()
{
    QFETCH(band::Colour, colour);
    QFETCH(bool, enabled);

    BandBoxForm form;
    form.box->setEnabled(enabled);
    form.box->setCurrentIndex(band::indexOf(colour));
    swatch::wear(form.box, colour);
    QCOMPARE(form.box->palette().color(QPalette::Button), swatchOf(colour));
    QVERIFY2(form.textStandsOut() >= textContrast,
             qPrintable(QStringLiteral("%1:1").arg(form.textStandsOut())));
}

// Grey in a faded face reads light on a dark desktop and dark on a light
// one, worn before and after the desktop turns.
void TestBandSwatch::textFollowsTheDesktopBehindAFadedFace()
{
    // Outlives the boxes that take it.
    const auto fading = std::make_unique<SeeThroughFaces>();
    for (const QColor &first : {QColor(Qt::white), QColor(Qt::black)}) {
        BandBoxForm form;
        form.box->setStyle(fading.get());
        form.box->setEnabled(false);
        form.box->setCurrentIndex(band::indexOf(grey));
        for (const QColor &window :
             {first, first == Qt::white ? QColor(Qt::black) : QColor(Qt::white)}) {
            setDesktop(desktop(window), &form.window);
            swatch::wear(form.box, grey);
            QVERIFY2(
                form.textStandsOut() >= textContrast,
                qPrintable(
                    QStringLiteral("on %1: %2:1").arg(window.name()).arg(form.textStandsOut())));
        }
    }
}

// A new style draws the face anew: the text colour is chosen again for it.
void TestBandSwatch::textFollowsANewStyle()
{
    // Outlives the box that takes it.
    const auto fading = std::make_unique<SeeThroughFaces>();
    BandBoxForm form;
    setDesktop(desktop(Qt::black), &form.window);
    form.box->setEnabled(false);
    form.box->setCurrentIndex(band::indexOf(grey));
    swatch::wear(form.box, grey);
    form.box->setStyle(fading.get());
    QTRY_VERIFY2(form.textStandsOut() >= textContrast,
                 qPrintable(QStringLiteral("%1:1").arg(form.textStandsOut())));
}

void TestBandSwatch::boxThatShowsNoColourTakesTheDesktopsPalette()
{
    // Outlives the box that takes it.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    BandBoxForm form;
    swatch::wear(form.box, red);
    swatch::takeOff(form.box);
    QCOMPARE(form.box->palette().color(QPalette::Button),
             QApplication::palette(form.box).color(QPalette::Button));
    // Nor does a new style put the colour back.
    form.box->setStyle(windows.get());
    QTRY_COMPARE(form.box->palette().color(QPalette::Button),
                 QApplication::palette(form.box).color(QPalette::Button));
}

// Each colour's entry in its swatch with a readable text, "Выберите" in the
// list's own colours, once the list shows.
void TestBandSwatch::entriesWearTheirColoursOnceTheListShows()
{
    BandBoxForm form;
    const QAbstractItemModel *entries = form.box->model();
    form.box->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(form.box->view()->window()));
    for (const ColourItem &item : colourItems) {
        const QModelIndex entry = entries->index(band::indexOf(item.colour), 0);
        const QVariant background = entry.data(Qt::BackgroundRole);
        if (*item.swatch == '\0') {
            QVERIFY2(!background.isValid(), item.text);
            continue;
        }
        QCOMPARE(background.value<QColor>(), QColor(QLatin1String(item.swatch)));
        const auto text = entry.data(Qt::ForegroundRole).value<QColor>();
        QVERIFY2(contrast(text.rgb(), background.value<QColor>().rgb()) >= textContrast, item.text);
    }
    form.box->hidePopup();
}

QTEST_MAIN(TestBandSwatch)
#include "tst_bandswatch.moc"
