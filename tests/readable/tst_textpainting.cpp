// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts painted to fit their places: a box's entry readable on its face,
// shortened where it must be, never like another entry, whole in its
// tooltip, and ringed with the focus; a label fitted; a group's title clear
// of its controls.
#include "drawn.h"
#include "paintedtexts.h"
#include "styledrun.h"
#include "textpainting.h"
#include "tooltips.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

QRect entryField(const QComboBox *box);

// A window with one box, whose style leaves its entry room of the given width.
constexpr int frameClearance = 3;

struct BoxForm
{
    BoxForm(const QStringList &entries, qreal room)
    {
        box = new QComboBox(&window);
        box->addItems(entries);
        box->setGeometry(10, 10, 100, 25);
        // The style writes the entry one pixel in from each side of its
        // field, and the entry keeps a few pixels clear of the frame, which
        // some styles draw over the field's first pixels.
        const int width = 100 - entryField(box).width() + static_cast<int>(std::ceil(room)) + 2
            + frameClearance;
        box->setGeometry(10, 10, width, 25);
        window.resize(width + 20, 45);
    }

    void show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window is not shown");
    }

    QWidget window;
    QComboBox *box = nullptr;
};

// Where a style writes a box's entry.
QRect entryField(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_All;
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        box);
}

// The one text a widget paints.
TextRecorder::Text paintedText(QWidget *widget)
{
    const std::vector<TextRecorder::Text> texts = textsPaintedBy(widget);
    if (texts.size() != 1)
        qFatal("%s paints %d texts", widget->metaObject()->className(), int(texts.size()));
    return texts.front();
}

constexpr QChar ellipsis(0x2026);

qreal widthOf(const QString &text, qreal points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

class TestTextPainting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entryIsWrittenInItsButtonTextColour_data();
    void entryIsWrittenInItsButtonTextColour();
    void focusIsRingedInTheTextColour();
    void tooWideAnEntryIsFittedAndWholeInItsTooltip_data();
    void tooWideAnEntryIsFittedAndWholeInItsTooltip();
    void noEntryLooksLikeAnother();
    void entryStandsInsideItsFrame_data();
    void entryStandsInsideItsFrame();
    void tooWideALabelIsFittedAndWholeInItsTooltip_data();
    void tooWideALabelIsFittedAndWholeInItsTooltip();
    void labelKeepsClearOfTheControlBesideIt_data();
    void labelKeepsClearOfTheControlBesideIt();
    void coveredTitleStandsClearOfTheControls();
    void changedAsIfMadeSo_data();
    void changedAsIfMadeSo();
};

void TestTextPainting::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
}

void TestTextPainting::entryIsWrittenInItsButtonTextColour_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");
    QTest::newRow("white on dark blue") << QColor(0, 0, 0x80) << QColor(Qt::white);
    QTest::newRow("black on yellow") << QColor(0xff, 0xff, 0) << QColor(Qt::black);
    QTest::newRow("white on black") << QColor(Qt::black) << QColor(Qt::white);
}

// A style may write the entry in another role's colour, as the Windows style
// does in the text colour, which a face of its own leaves unreadable.
void TestTextPainting::entryIsWrittenInItsButtonTextColour()
{
    QFETCH(QColor, face);
    QFETCH(QColor, text);

    BoxForm form({QStringLiteral("Черный")}, 80);
    QPalette palette(face);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, face);
        palette.setColor(group, QPalette::WindowText, face);
    }
    form.box->setPalette(palette);
    readable::fitEntries({form.box});
    form.show();
    const QImage shown = grabbed(form.box);
    const double contrast = textContrastIn(shown, entryField(form.box));
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

// The style's own highlight of the focus would cover the face's colour.
void TestTextPainting::focusIsRingedInTheTextColour()
{
    BoxForm form({QStringLiteral("Черный")}, 80);
    QPalette palette(QColor(0, 0, 0x80));
    palette.setColor(QPalette::ButtonText, Qt::white);
    form.box->setPalette(palette);
    readable::fitEntries({form.box});
    form.show();
    form.window.activateWindow();
    form.box->setFocus();
    QVERIFY(QTest::qWaitFor([&form] { return form.box->hasFocus(); }));
    const QImage shown = grabbed(form.box);
    const int middle = shown.height() / 2;
    QCOMPARE(QColor(shown.pixel(2, middle)), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(shown.width() - 3, middle)), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, 2)), QColor(Qt::white));
}

void TestTextPainting::tooWideAnEntryIsFittedAndWholeInItsTooltip_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<qreal>("share"); // of the entry's width that its room takes
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("own"); // the box's own tooltip
    QTest::newRow("fits") << QStringLiteral("Ом") << 1.5 << true << QString();
    QTest::newRow("a little too wide: whole, smaller")
        << QStringLiteral("Фиолетовый") << 0.9 << false << QString();
    QTest::newRow("a name in a narrow box")
        << QStringLiteral("Фиолетовый") << 0.5 << false << QString();
    QTest::newRow("a tolerance keeps its number")
        << QStringLiteral("% - (+/-) 0,25") << 0.6 << false << QString();
    QTest::newRow("fits, with a tooltip of its own")
        << QStringLiteral("Ом") << 1.5 << true << QStringLiteral("Единица");
    QTest::newRow("a name in a narrow box, with a tooltip of its own")
        << QStringLiteral("Фиолетовый") << 0.5 << false << QStringLiteral("Первая цифра");
}

void TestTextPainting::tooWideAnEntryIsFittedAndWholeInItsTooltip()
{
    QFETCH(QString, entry);
    QFETCH(qreal, share);
    QFETCH(bool, whole);
    QFETCH(QString, own);

    BoxForm form({entry}, widthOf(entry, QApplication::font().pointSizeF()) * share);
    form.box->setToolTip(own);
    readable::fitEntries({form.box});
    form.show();
    const TextRecorder::Text shown = paintedText(form.box);
    QVERIFY2(shown.width <= entryField(form.box).width(),
             qPrintable(
                 QStringLiteral("%1 px in %2").arg(shown.width).arg(entryField(form.box).width())));
    if (whole) {
        QCOMPARE(shown.text, entry);
        QCOMPARE(tooltipOnHovering(form.box), own);
        return;
    }
    // Whole in a smaller font, or shortened keeping what tells it apart and
    // whole in its tooltip, before the box's own.
    if (shown.text == entry) {
        QVERIFY(shown.pointSize < QApplication::font().pointSizeF());
        QCOMPARE(tooltipOnHovering(form.box), own);
        return;
    }
    QVERIFY2(shown.text.contains(ellipsis), qPrintable(shown.text));
    if (entry.back().isDigit())
        QVERIFY2(shown.text.endsWith(QStringLiteral(" 0,25")), qPrintable(shown.text));
    QCOMPARE(tooltipOnHovering(form.box),
             own.isEmpty() ? entry : entry + QStringLiteral("\n\n") + own);
}

// "Сереб…" would be both entries: a shortened entry that looks like another
// of its box is made smaller instead, as far as text stays readable, where
// it is whole.
void TestTextPainting::noEntryLooksLikeAnother()
{
    // At 12 pt, which a little smaller does not take to 7 pt, in a room a
    // few pixels wider than the entry at 7 pt, as metrics differ by a pixel
    // or two from one way of measuring to another.
    QFont font = QApplication::font();
    font.setPointSize(12);
    QApplication::setFont(font);
    const QString silver = QStringLiteral("Серебро");
    BoxForm form({silver, QStringLiteral("Серебряный")}, widthOf(silver, 7) + 8);
    readable::fitEntries({form.box});
    form.show();
    const TextRecorder::Text shown = paintedText(form.box);
    form.box->setCurrentIndex(1);
    const QString other = paintedText(form.box).text;
    font.setPointSize(9);
    QApplication::setFont(font);
    QCOMPARE(shown.text, silver);
    QVERIFY(shown.pointSize >= 7 && shown.pointSize < 9.6);
    QVERIFY2(other != silver, qPrintable(other));
}

void TestTextPainting::entryStandsInsideItsFrame_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("focused");
    for (const int pointSize : {9, 10, 11, 12, 14, 16}) {
        for (const char *entry : {"Черный", "Фиолетовый", "1", "% - (+/-) 0,25"}) {
            for (const bool focused : {false, true})
                QTest::addRow("%d pt %s%s", pointSize, entry, focused ? ", focused" : "")
                    << pointSize << QString::fromUtf8(entry) << focused;
        }
    }
}

// In a box of the form's 25 px at 9 pt, grown with the font, an entry's
// first ink stands at least 3 px inside the box's edge and 2 px clear of
// what is drawn along it, focused or not, which some styles' compact boxes
// would have it touch or cut: Oxygen draws its outline a pixel in and a
// light edge inside that, and the focus ring lies over both.
void TestTextPainting::entryStandsInsideItsFrame()
{
    QFETCH(int, pointSize);
    QFETCH(QString, entry);
    QFETCH(bool, focused);

    setApplicationPointSize(pointSize);
    const qreal growth = std::max(1.0, pointSize / 9.0);
    QWidget window;
    auto *box = new QComboBox(&window);
    box->addItems({entry, QString()});
    box->setGeometry(10, 10, qRound(100 * growth), qRound(25 * growth));
    auto *elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(10, box->geometry().bottom() + 10, 50, 20);
    window.resize(box->width() + 20, elsewhere->geometry().bottom() + 10);
    readable::fitEntries({box});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (focused ? static_cast<QWidget *>(box) : elsewhere)->setFocus();
    QTRY_COMPARE(box->hasFocus(), focused);
    const QImage written = grabbed(box);
    box->setCurrentIndex(1);
    const QImage blank = grabbed(box);
    const int firstInk = firstInkColumn(written, blank);
    QVERIFY2(firstInk >= 0, "the entry paints nothing");
    const int edge = drawnEdgeColumn(blank, firstInk);
    QVERIFY2(
        firstInk >= 3 && firstInk - edge > 2,
        qPrintable(
            QStringLiteral("first ink at %1 px, the drawn edge at %2 px").arg(firstInk).arg(edge)));
}

void TestTextPainting::tooWideALabelIsFittedAndWholeInItsTooltip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<bool>("whole");
    QTest::newRow("fits") << 200 << false << true;
    QTest::newRow("too wide") << 60 << false << false;
    QTest::newRow("too wide, but wrapping its lines") << 60 << true << true;
}

void TestTextPainting::tooWideALabelIsFittedAndWholeInItsTooltip()
{
    QFETCH(int, width);
    QFETCH(bool, wraps);
    QFETCH(bool, whole);

    QWidget window;
    const QString text = QStringLiteral("Количество полос:");
    auto *label = new QLabel(text, &window);
    label->setWordWrap(wraps);
    label->setGeometry(10, 10, width, wraps ? 60 : 20);
    window.resize(width + 20, 80);
    readable::fitLabels({label});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::vector<TextRecorder::Text> texts = textsPaintedBy(label);
    QVERIFY(!texts.empty());
    if (whole) {
        QString painted;
        for (const TextRecorder::Text &line : texts)
            painted += line.text;
        QCOMPARE(painted.remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
        QCOMPARE(tooltipOnHovering(label), QString());
        return;
    }
    QCOMPARE(texts.size(), std::size_t{1});
    QVERIFY(texts.front().width <= width);
    QCOMPARE(tooltipOnHovering(label), text);
}

// A title centred on its group, where a control stands, is drawn in the room
// at the group's top left that its controls leave.
void TestTextPainting::labelKeepsClearOfTheControlBesideIt_data()
{
    // Where the control stands, from the end of the label's text.
    QTest::addColumn<int>("control");
    QTest::newRow("over the label's end") << -6;
    QTest::newRow("just after the label's text") << 1;
    QTest::newRow("well clear") << 30;
}

// A label exactly as wide as its text, beside a control that may stand over
// its end: the text's last ink is at least 2 px clear of the control, and
// the text is whole, in its own font where it has the room.
void TestTextPainting::labelKeepsClearOfTheControlBesideIt()
{
    QFETCH(int, control);

    QWidget window;
    const QString text = QStringLiteral("Сопротивление:");
    auto *label = new QLabel(text, &window);
    const auto width
        = static_cast<int>(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(text)));
    label->setGeometry(10, 10, width, 20);
    auto *field = new QLineEdit(&window);
    field->setGeometry(label->geometry().right() + control, 8, 60, 24);
    window.resize(field->geometry().right() + 10, 40);
    readable::fitLabels({label});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = grabbed(label);
    const int lastInk = lastInkColumn(shown);
    QVERIFY(lastInk >= 0);
    QVERIFY2(field->x() - (label->x() + lastInk) - 1 >= 2,
             qPrintable(QStringLiteral("last ink at %1, the control at %2")
                            .arg(label->x() + lastInk)
                            .arg(field->x())));
    const TextRecorder::Text painted = paintedText(label);
    QCOMPARE(painted.text, text);
    if (control > 3)
        QCOMPARE(painted.pointSize, label->font().pointSizeF());
}

void TestTextPainting::coveredTitleStandsClearOfTheControls()
{
    QWidget window;
    auto *group = new QGroupBox(QStringLiteral("Маркировка"), &window);
    group->setAlignment(Qt::AlignHCenter);
    group->setGeometry(10, 10, 300, 80);
    auto *control = new QComboBox(group);
    control->setGeometry(110, 4, 80, 25);
    window.resize(320, 100);
    readable::keepTitlesClear({group});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::vector<TextRecorder::Text> texts = textsPaintedBy(group, {});
    const auto title
        = std::find_if(texts.begin(), texts.end(), [](const TextRecorder::Text &painted) {
              return QStringLiteral("Маркировка").startsWith(painted.text.left(2));
          });
    QVERIFY(title != texts.end());
    QVERIFY2(!title->place.intersects(QRectF(control->geometry())),
             qPrintable(QStringLiteral("the title at %1 px, the control from %2 px")
                            .arg(title->place.left())
                            .arg(control->x())));
    QVERIFY(title->place.right() <= control->x());
}

// The application's style, but for a box's text area further in from its left.
class OtherStyle : public QProxyStyle
{
    Q_OBJECT

public:
    OtherStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->objectName()))
    {
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            rect.setLeft(rect.left() + 8);
        return rect;
    }
};

// A change to what a text is painted in.
enum class Change { font, style, text, size, controlMoved };
Q_DECLARE_METATYPE(Change)

void TestTextPainting::changedAsIfMadeSo_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<Change>("change");
    for (const bool group : {false, true}) {
        const char *what = group ? "a group's title" : "a box's entry";
        QTest::addRow("%s, a larger font", what) << group << Change::font;
        if (!group)
            QTest::addRow("%s, another style", what) << group << Change::style;
        QTest::addRow("%s, another text", what) << group << Change::text;
        QTest::addRow("%s, a narrower place", what) << group << Change::size;
    }
    QTest::newRow("a group's title, its control moved") << true << Change::controlMoved;
}

// What is kept from one paint to the next is worked out again as what it
// depends on changes: a box or group changed after it is shown paints its
// text as one made so from the start.
void TestTextPainting::changedAsIfMadeSo()
{
    QFETCH(bool, group);
    QFETCH(Change, change);

    OtherStyle style;
    QStyle *other = &style;
    QFont larger = QApplication::font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    const auto make = [&](QWidget *parent, bool changed) -> QWidget * {
        QWidget *widget = nullptr;
        if (group) {
            auto *made = new QGroupBox(changed && change == Change::text
                                           ? QStringLiteral("Цветовая маркировка")
                                           : QStringLiteral("Маркировка"),
                                       parent);
            made->setAlignment(Qt::AlignHCenter);
            made->setGeometry(10, 10, changed && change == Change::size ? 60 : 300, 80);
            auto *control = new QComboBox(made);
            control->setGeometry(changed && change == Change::controlMoved ? 70 : 110, 4, 60, 25);
            readable::keepTitlesClear({made});
            widget = made;
        } else {
            auto *made = new QComboBox(parent);
            made->addItems({changed && change == Change::text ? QStringLiteral("Фиолетовый")
                                                              : QStringLiteral("Оранжевый"),
                            QStringLiteral("Черный")});
            made->setGeometry(10, 10, changed && change == Change::size ? 60 : 90, 25);
            readable::fitEntries({made});
            widget = made;
        }
        if (changed && change == Change::font)
            widget->setFont(larger);
        if (changed && change == Change::style) {
            widget->setStyle(other);
            const QList<QWidget *> children = widget->findChildren<QWidget *>();
            for (QWidget *child : children)
                child->setStyle(other);
        }
        return widget;
    };
    const auto painted = [](QWidget *widget) {
        std::vector<TextRecorder::Text> texts = textsPaintedBy(widget, {});
        QStringList shown;
        for (const TextRecorder::Text &text : texts)
            shown << QStringLiteral("%1 in %2 pt at %3")
                         .arg(text.text)
                         .arg(text.pointSize)
                         .arg(text.place.left());
        return shown;
    };

    QWidget window;
    window.resize(340, 220);
    QWidget *changed = make(&window, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList before = painted(changed);
    // The same change made to the shown one.
    switch (change) {
    case Change::font:
        changed->setFont(larger);
        break;
    case Change::style: {
        changed->setStyle(other);
        const QList<QWidget *> children = changed->findChildren<QWidget *>();
        for (QWidget *child : children)
            child->setStyle(other);
        break;
    }
    case Change::text:
        if (auto *box = qobject_cast<QComboBox *>(changed))
            box->setItemText(0, QStringLiteral("Фиолетовый"));
        else
            static_cast<QGroupBox *>(changed)->setTitle(QStringLiteral("Цветовая маркировка"));
        break;
    case Change::size:
        changed->resize(60, changed->height());
        break;
    case Change::controlMoved:
        changed->findChild<QComboBox *>()->move(70, 4);
        break;
    }
    QWidget fresh;
    fresh.resize(340, 220);
    QWidget *madeSo = make(&fresh, true);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(painted(changed), painted(madeSo));
    QVERIFY2(painted(changed) != before, "the change shows nothing new");
}

QTEST_MAIN(TestTextPainting)
#include "tst_textpainting.moc"
