// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field found and its focus seen: its edge at 3:1 or more against the
// window all round, empty and filled, and its focus changing at least a
// 1-px ring's worth of its pixels by 3:1, on light and dark desktops, also
// after the desktop's palette changes while it is shown.
#include "drawn.h"
#include "fieldedge.h"
#include "styledrun.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

// A part of a window shaded by its own painting, in its palette's dark
// colour, as some styles shade a group: the palette does not tell it.
class Shade : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Dark));
    }
};

// A window with a field, on a shaded part of it where asked, and
// a button to take the focus from it.
struct FieldForm
{
    explicit FieldForm(bool shaded = false)
    {
        QWidget *under = &window;
        if (shaded) {
            under = new Shade(&window);
            under->setGeometry(10, 10, 100, 44);
        }
        field = new QLineEdit(under);
        field->setGeometry(QRect(under->mapFrom(&window, QPoint(20, 20)), QSize(80, 24)));
        other = new QPushButton(QStringLiteral("Ок"), &window);
        other->setGeometry(20, 60, 80, 24);
        readable::showFieldEdges({field});
        window.resize(140, 100);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window is not shown");
    }

    QWidget window;
    QLineEdit *field = nullptr;
    QPushButton *other = nullptr;
};

// The weakest contrast of the field's outermost pixels with the window's just
// outside them.
double weakestEdge(FieldForm &form)
{
    return weakestEdgeContrast(
        grabbed(&form.window),
        QRect(form.field->mapTo(&form.window, QPoint()), form.field->size()));
}

QPalette desktop(const QColor &window, const QColor &base, const QColor &text)
{
    QPalette palette(window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    return palette;
}

} // namespace

class TestFieldEdge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void edgeStandsOutAllRound_data();
    void edgeStandsOutAllRound();
    void edgeFollowsTheFieldWhereItMoves();
    void focusIsSeen_data();
    void focusIsSeen();
};

void TestFieldEdge::initTestCase()
{
    SKIP_WITHOUT_THE_RUNS_STYLE_AND_FONT();
}

void TestFieldEdge::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestFieldEdge::edgeStandsOutAllRound_data()
{
    QTest::addColumn<QPalette>("palette");   // set before the field is shown
    QTest::addColumn<QPalette>("changedTo"); // while it is shown; the same where it stays
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shaded");

    const QPalette style = QApplication::style()->standardPalette();
    // A light desktop whose field is nearly its window (Breeze's #fcfcfc on #eff0f1).
    const QPalette pale = desktop(QColor(0xef, 0xf0, 0xf1), QColor(0xfc, 0xfc, 0xfc), Qt::black);
    const QPalette dark
        = desktop(QColor(0x2a, 0x2e, 0x32), QColor(0x1b, 0x1e, 0x20), QColor(0xfc, 0xfc, 0xfc));
    // A text too faint to draw an edge towards, as GTK's Adwaita gives an
    // inactive window: #929595 on #f6f5f4 (2.8:1), and on a frame's #e0dfde.
    QPalette faint = desktop(QColor(0xf6, 0xf5, 0xf4), Qt::white, QColor(0x92, 0x95, 0x95));
    faint.setColor(QPalette::Window, QColor(0xf6, 0xf5, 0xf4));
    faint.setColor(QPalette::Dark, QColor(0xe0, 0xdf, 0xde));
    for (const char *text : {"", "4,7"}) {
        const QString shown = QString::fromLatin1(text);
        const char *named = *text != 0 ? "filled" : "empty";
        QTest::addRow("the style's palette, %s", named) << style << style << shown << false;
        QTest::addRow("a pale field, %s", named) << pale << pale << shown << false;
        QTest::addRow("dark, %s", named) << dark << dark << shown << false;
        QTest::addRow("a faint text, %s", named) << faint << faint << shown << false;
        QTest::addRow("a faint text on a shade, %s", named) << faint << faint << shown << true;
        QTest::addRow("turned dark while shown, %s", named) << pale << dark << shown << false;
        QTest::addRow("turned light while shown, %s", named) << dark << pale << shown << false;
        // An edge that stood out from the window's colour, or from the shade
        // as it was before the change, would all but vanish into it.
        QTest::addRow("on a shade, %s", named) << pale << pale << shown << true;
        QTest::addRow("on a shade, turned dark while shown, %s", named)
            << pale << dark << shown << true;
        QTest::addRow("on a shade, turned light while shown, %s", named)
            << dark << pale << shown << true;
    }
}

// Its outermost pixels stand out from the window's just outside them by 3:1.
void TestFieldEdge::edgeStandsOutAllRound()
{
    QFETCH(QPalette, palette);
    QFETCH(QPalette, changedTo);
    QFETCH(QString, text);
    QFETCH(bool, shaded);

    QApplication::setPalette(palette);
    FieldForm form(shaded);
    form.field->setText(text);
    form.other->setFocus();
    if (changedTo != palette) {
        QApplication::setPalette(changedTo);
        // Widgets hear of the application's palette a moment later; a
        // picture taken then, before the window has painted the change,
        // shows what it painted before and must not stay in the edge.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
        QCOMPARE(form.field->palette().color(QPalette::Window), changedTo.color(QPalette::Window));
        grabbed(&form.window);
    }
    QTRY_VERIFY2(weakestEdge(form) >= 3.0, qPrintable(QString::number(weakestEdge(form))));
}

// Moved from the window onto a shaded part of it, the field's edge stands out
// from the shade: measured against the window, it would all but vanish there.
void TestFieldEdge::edgeFollowsTheFieldWhereItMoves()
{
    QApplication::setPalette(
        desktop(QColor(0xef, 0xf0, 0xf1), QColor(0xfc, 0xfc, 0xfc), Qt::black));
    QWidget window;
    (new Shade(&window))->setGeometry(130, 0, 150, 100);
    auto *field = new QLineEdit(&window);
    field->setGeometry(20, 20, 80, 24);
    readable::showFieldEdges({field});
    window.resize(280, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto weakest = [&] {
        return weakestEdgeContrast(grabbed(&window),
                                   QRect(field->mapTo(&window, QPoint()), field->size()));
    };
    QTRY_VERIFY2(weakest() >= 3.0, qPrintable(QString::number(weakest())));
    field->move(170, 40);
    QTRY_VERIFY2(weakest() >= 3.0, qPrintable(QString::number(weakest())));
}

void TestFieldEdge::focusIsSeen_data()
{
    QTest::addColumn<QPalette>("palette");

    QTest::newRow("the style's palette") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << desktop(QColor(0x2a, 0x2e, 0x32), QColor(0x1b, 0x1e, 0x20),
                                     QColor(0xfc, 0xfc, 0xfc));
}

// Taking the focus changes at least as many of its pixels by 3:1 as a ring of
// one pixel around it has.
void TestFieldEdge::focusIsSeen()
{
    QFETCH(QPalette, palette);

    QApplication::setPalette(palette);
    FieldForm form;
    form.field->setText(QStringLiteral("4,7"));
    form.other->setFocus();
    QTRY_VERIFY(form.other->hasFocus());
    const QImage unfocused = grabbed(form.field);
    form.field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(form.field->hasFocus());
    const int ring = 2 * (form.field->width() + form.field->height()) - 4;
    // The text cursor blinks; what it draws is no ring.
    const auto changed = [&] { return pixelsApartBy(unfocused, grabbed(form.field), 3.0); };
    QTRY_VERIFY2(changed() >= ring,
                 qPrintable(QStringLiteral("%1 of %2").arg(changed()).arg(ring)));
}

QTEST_MAIN(TestFieldEdge)
#include "tst_fieldedge.moc"
