// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: its widgets, texts, lists and flags, the wiring of its
// signals, the about box, and closing.
#include "sharedcases.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// The window's connections, in the order in which it makes them.
struct Connection
{
    const char *name;
    const char *sender;
    const char *signal;
    const char *slot;
};

QList<Connection> windowConnections()
{
    const char *indexChanged = SIGNAL(currentIndexChanged(int));
    return {
        {"band box 1: combi3", "comboBox_3", indexChanged, SLOT(combi3())},
        {"band box 2: combi4", "comboBox_4", indexChanged, SLOT(combi4())},
        {"band box 3: combi5", "comboBox_5", indexChanged, SLOT(combi5())},
        {"band box 4: combi6", "comboBox_6", indexChanged, SLOT(combi6())},
        {"band box 5: combi7", "comboBox_7", indexChanged, SLOT(combi7())},
        {"band count: enablecombi7_8", "comboBox_2", indexChanged, SLOT(enablecombi7_8())},
        {"band box 6: combi8", "comboBox_8", indexChanged, SLOT(combi8())},
        {"band box 1: mark", "comboBox_3", indexChanged, SLOT(mark())},
        {"band box 2: mark", "comboBox_4", indexChanged, SLOT(mark())},
        {"band box 3: mark", "comboBox_5", indexChanged, SLOT(mark())},
        {"band box 4: mark", "comboBox_6", indexChanged, SLOT(mark())},
        {"band box 5: dopusk", "comboBox_7", indexChanged, SLOT(dopusk())},
        {"band box 6: temp", "comboBox_8", indexChanged, SLOT(temp())},
        {"value typed: mark_to_combo", "lineEdit", SIGNAL(textEdited(QString)),
         SLOT(mark_to_combo())},
        {"unit: mark_to_combo", "comboBox", indexChanged, SLOT(mark_to_combo())},
        {"tolerance: obr_dopusk", "comboBox_9", indexChanged, SLOT(obr_dopusk())},
        {"TCR: obr_temp", "comboBox_10", indexChanged, SLOT(obr_temp())},
        {"Закрыть: close", "action", SIGNAL(triggered()), SLOT(close())},
        {"О программе: about", "action_2", SIGNAL(triggered()), SLOT(about())},
    };
}

QStringList entries(const QComboBox *box)
{
    QStringList texts;
    for (int index = 0; index < box->count(); ++index)
        texts << box->itemText(index);
    return texts;
}

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void widgetsHaveTheirPlaces_data();
    void widgetsHaveTheirPlaces();
    void windowHasOneFixedSize();
    void captions_data();
    void captions();
    void everyListHoldsItsEntries_data();
    void everyListHoldsItsEntries();
    void bandBoxesAreDisabledAndTakeNoTextNorDrops();
    void hintPaneIsDisabledWithStraightQuotesAtSevenPoints();
    void menusHoldOneActionEachAndBarsStayEmpty();
    void toolBarStaysInItsPlace();
    void noSlotRanWhileTheFormWasBuilt();
    void slotsStandInTheMetaObjectInOrder();
    void eachConnectionIsUndoneByItsSignatureOnce_data();
    void eachConnectionIsUndoneByItsSignatureOnce();
    void theWindowMakesNoOtherConnection();
    void aboutBoxShowsTitleAndFourLines();
    void closeActionEndsTheEventLoopWithZero();
};

void TestForm::widgetsHaveTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    auto row = [](const char *name, const char *className, const char *parent, QRect geometry) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << QString::fromLatin1(parent) << geometry;
    };
    row("groupBox", "QGroupBox", "centralWidget", {0, 0, 491, 41});
    row("label", "QLabel", "groupBox", {10, 20, 111, 16});
    row("lineEdit", "QLineEdit", "groupBox", {120, 10, 61, 25});
    row("comboBox", "QComboBox", "groupBox", {190, 10, 81, 25});
    row("comboBox_9", "QComboBox", "groupBox", {280, 10, 101, 25});
    row("comboBox_10", "QComboBox", "groupBox", {390, 10, 91, 25});
    row("groupBox_2", "QGroupBox", "centralWidget", {0, 40, 491, 111});
    row("label_2", "QLabel", "groupBox_2", {10, 20, 121, 16});
    row("comboBox_2", "QComboBox", "groupBox_2", {140, 10, 91, 25});
    row("comboBox_3", "QComboBox", "groupBox_2", {10, 40, 82, 25});
    row("comboBox_4", "QComboBox", "groupBox_2", {100, 40, 82, 25});
    row("comboBox_5", "QComboBox", "groupBox_2", {190, 40, 82, 25});
    row("comboBox_6", "QComboBox", "groupBox_2", {10, 70, 82, 25});
    row("comboBox_7", "QComboBox", "groupBox_2", {100, 70, 82, 25});
    row("comboBox_8", "QComboBox", "groupBox_2", {190, 70, 82, 25});
    row("groupBox_3", "QGroupBox", "groupBox_2", {280, 10, 201, 91});
    row("textEdit", "QTextEdit", "groupBox_3", {10, 20, 181, 61});
}

void TestForm::widgetsHaveTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    WindowFixture form;
    const QWidget *widget = form.widget(name.toLatin1().constData());
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parent()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
}

void TestForm::windowHasOneFixedSize()
{
    // The design font, whatever the platform's own: Qt 5's offscreen one is larger.
    const QFont platformFont = QApplication::font();
    QFont design = platformFont;
    design.setPointSize(9);
    QApplication::setFont(design);
    WindowFixture form;
    const Resistor &window = form.window;
    QCOMPARE(window.objectName(), QStringLiteral("Resistor"));
    QCOMPARE(window.iconSize(), QSize(24, 24));
    // Each size drawn for it, from the title bar's to the panel's.
    QList<int> sides;
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (const QSize &size : sizes) {
        QCOMPARE(size.width(), size.height());
        sides << size.width();
    }
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides, (QList<int>{16, 22, 24, 32, 48}));
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("centralWidget"));
    QCOMPARE(window.menuBar()->geometry(), QRect(0, 0, 494, 23));
    // A window that cannot be resized offers no grip to resize it.
    form.show();
    // As drawn, in the 9 pt font that the form was drawn for: 494 × 207, or
    // as tall as a style's bars need to leave the form its 151 px.
    QCOMPARE(window.width(), 494);
    if (window.height() != 207)
        QCOMPARE(window.centralWidget()->height(), 151);
    QCOMPARE(window.minimumSize(), window.size());
    QCOMPARE(window.maximumSize(), window.size());
    const QList<QSizeGrip *> grips = window.findChildren<QSizeGrip *>();
    for (const QSizeGrip *grip : grips)
        QVERIFY(!grip->isVisible());
    QApplication::setFont(platformFont);
}

void TestForm::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    auto row = [](const char *name, const char *caption) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
    };
    row("Resistor", "Resistor");
    row("action", "Закрыть");
    row("action_2", "О программе");
    row("groupBox", "Сопротивление");
    row("label", "Сопротивление:");
    row("groupBox_2", "Маркировка");
    row("label_2", "Количество полос:");
    row("groupBox_3", "Хмм =)");
    // The marker of a mnemonic, Alt+Ф and Alt+С, shows as an underline, not as text.
    row("menu", "&Файл");
    row("menu_2", "&Справка");
}

void TestForm::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    WindowFixture form;
    QObject *object
        = name == form.window.objectName() ? &form.window : form.window.findChild<QObject *>(name);
    QVERIFY(object != nullptr);
    QString shown;
    if (auto *action = qobject_cast<QAction *>(object))
        shown = action->text();
    else if (auto *group = qobject_cast<QGroupBox *>(object))
        shown = group->title();
    else if (auto *label = qobject_cast<QLabel *>(object))
        shown = label->text();
    else if (auto *menu = qobject_cast<QMenu *>(object))
        shown = menu->title();
    else
        shown = qobject_cast<QWidget *>(object)->windowTitle();
    QCOMPARE(shown, caption);
}

void TestForm::everyListHoldsItsEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("list");

    auto row = [](const char *name, const char *label, const QStringList &list) {
        QTest::addRow("%s (%s)", name, label) << QString::fromLatin1(name) << list;
    };
    auto split = [](const char *texts) { return QString::fromUtf8(texts).split(QLatin1Char('|')); };
    row("comboBox", "unit", split("|Ом|КОм|МОм|ГОм"));
    // The empty entry, then the entries that bands 5 and 6 carry.
    auto entryTexts = [](const std::array<BandEntry, 7> &entries) {
        QStringList texts{QString()};
        for (const BandEntry &entry : entries)
            texts << QString::fromUtf8(entry.text);
        return texts;
    };
    row("comboBox_9", "tolerance", entryTexts(toleranceEntries));
    row("comboBox_10", "TCR", entryTexts(tcrEntries));
    row("comboBox_2", "band count", split("Выберите|4|5|6"));
    for (const char *name :
         {"comboBox_3", "comboBox_4", "comboBox_5", "comboBox_6", "comboBox_7", "comboBox_8"})
        row(name, "band", bandItemTexts());
}

void TestForm::everyListHoldsItsEntries()
{
    QFETCH(QString, name);
    QFETCH(QStringList, list);

    WindowFixture form;
    const auto *box = form.widget<QComboBox>(name.toLatin1().constData());
    QCOMPARE(entries(box), list);
    QCOMPARE(box->currentIndex(), 0);
    QVERIFY(!box->isEditable());
}

void TestForm::bandBoxesAreDisabledAndTakeNoTextNorDrops()
{
    WindowFixture form;
    for (int band = 1; band <= 6; ++band) {
        const QComboBox *box = form.bandBox(band);
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        QVERIFY(!box->acceptDrops());
        QVERIFY(!box->isEditable());
    }
    QVERIFY(form.bandBox(1)->styleSheet().isEmpty());
    // Only the band boxes start disabled.
    for (const char *name : {"lineEdit", "comboBox", "comboBox_9", "comboBox_10", "comboBox_2"})
        QVERIFY2(form.widget(name)->isEnabled(), name);
}

void TestForm::hintPaneIsDisabledWithStraightQuotesAtSevenPoints()
{
    WindowFixture form;
    const auto *hint = form.widget<QTextEdit>("textEdit");
    QVERIFY(!hint->isEnabled());
    QCOMPARE(hint->toPlainText(),
             QString::fromUtf8("Сначала выберите количество полос, потом их цвета, либо введите "
                               "значение в поле \"Сопротивление\""));
    const QTextBlock paragraph = hint->document()->firstBlock();
    QCOMPARE(hint->document()->blockCount(), 1);
    const QFont shown = paragraph.begin().fragment().charFormat().font();
    QCOMPARE(shown.family(), QStringLiteral("Sans Serif"));
    QCOMPARE(shown.pointSizeF(), 7.0);
}

void TestForm::menusHoldOneActionEachAndBarsStayEmpty()
{
    WindowFixture form;
    const QList<QAction *> menus = form.window.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    const QMenu *file = menus.at(0)->menu();
    const QMenu *help = menus.at(1)->menu();
    QCOMPARE(file, form.widget<QMenu>("menu"));
    QCOMPARE(help, form.widget<QMenu>("menu_2"));
    QCOMPARE(file->actions(),
             QList<QAction *>{form.window.findChild<QAction *>(QStringLiteral("action"))});
    QCOMPARE(help->actions(),
             QList<QAction *>{form.window.findChild<QAction *>(QStringLiteral("action_2"))});

    const auto *toolBar = form.widget<QToolBar>("mainToolBar");
    QVERIFY(toolBar->actions().isEmpty());
    QCOMPARE(form.window.toolBarArea(const_cast<QToolBar *>(toolBar)), Qt::TopToolBarArea);
    QCOMPARE(form.window.statusBar(), form.widget<QStatusBar>("statusBar"));
    QVERIFY(form.window.statusBar()->currentMessage().isEmpty());
}

// The empty tool bar offers no handle to drag it by, and a drag from where
// one would be leaves it in its place in the window.
void TestForm::toolBarStaysInItsPlace()
{
    WindowFixture form;
    form.show();
    auto *toolBar = form.widget<QToolBar>("mainToolBar");
    const QRect place = toolBar->geometry();
    QVERIFY(!toolBar->isMovable());
    QVERIFY(!toolBar->isFloatable());
    const QPoint handle(3, toolBar->height() / 2);
    QTest::mousePress(toolBar, Qt::LeftButton, {}, handle);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(toolBar, handle + QPoint(20 * step, 30 * step));
    QTest::mouseRelease(toolBar, Qt::LeftButton, {}, handle + QPoint(200, 300));
    QVERIFY(!toolBar->isFloating());
    QVERIFY(!toolBar->isWindow());
    QCOMPARE(form.window.toolBarArea(toolBar), Qt::TopToolBarArea);
    QCOMPARE(toolBar->geometry(), place);
}

void TestForm::noSlotRanWhileTheFormWasBuilt()
{
    WindowFixture form;
    // A paint slot would have set a palette, mark a text, the reverse slots an index.
    for (int band = 1; band <= 6; ++band) {
        QVERIFY(!form.bandBox(band)->testAttribute(Qt::WA_SetPalette));
        QCOMPARE(form.bandBox(band)->currentIndex(), 0);
    }
    QVERIFY(form.value()->text().isEmpty());
}

void TestForm::slotsStandInTheMetaObjectInOrder()
{
    const QMetaObject &meta = Resistor::staticMetaObject;
    QCOMPARE(QString::fromLatin1(meta.className()), QStringLiteral("Resistor"));
    QStringList declared;
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Public);
        declared << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(declared,
             QString::fromLatin1("combi3() combi4() combi5() combi6() combi7() combi8() "
                                 "enablecombi7_8() mark() mark_to_combo() dopusk() "
                                 "temp() obr_dopusk() obr_temp() about()")
                 .split(QLatin1Char(' ')));
}

void TestForm::eachConnectionIsUndoneByItsSignatureOnce_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("slot");

    const QList<Connection> connections = windowConnections();
    for (const Connection &connection : connections)
        QTest::newRow(connection.name)
            << QString::fromLatin1(connection.sender) << QByteArray(connection.signal)
            << QByteArray(connection.slot);
}

// What a caller undoes by signature is gone; a second connection made the
// same way would be found by a second undo, one made otherwise by none.
void TestForm::eachConnectionIsUndoneByItsSignatureOnce()
{
    QFETCH(QString, sender);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, slot);

    WindowFixture form;
    const auto *wired = form.widget<QObject>(sender.toLatin1().constData());
    QVERIFY(QObject::disconnect(wired, signal.constData(), &form.window, slot.constData()));
    QVERIFY(!QObject::disconnect(wired, signal.constData(), &form.window, slot.constData()));
}

void TestForm::theWindowMakesNoOtherConnection()
{
    WindowFixture form;
    const QList<Connection> connections = windowConnections();
    for (const Connection &connection : connections)
        QObject::disconnect(form.widget<QObject>(connection.sender), connection.signal,
                            &form.window, connection.slot);
    for (const Connection &connection : connections)
        QVERIFY2(!QObject::disconnect(form.widget<QObject>(connection.sender), nullptr,
                                      &form.window, nullptr),
                 connection.sender);
}

void TestForm::aboutBoxShowsTitleAndFourLines()
{
    WindowFixture form;
    form.window.show();
    QString title;
    QString body;
    bool modal = false;
    onModalDialog([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        body = box->text();
        modal = box->isModal();
    });
    form.window.findChild<QAction *>(QStringLiteral("action_2"))->trigger();

    QCOMPARE(title, QStringLiteral("О программе :)"));
    QCOMPARE(body,
             QString::fromUtf8("Это первая первая версия программы \nВторая хз когда будет\n"
                               "\nРаспространяется бесплатно"));
    QVERIFY(modal);
}

void TestForm::closeActionEndsTheEventLoopWithZero()
{
    WindowFixture form;
    form.show();
    QTimer closing;
    closing.setSingleShot(true);
    connect(&closing, &QTimer::timeout, form.window.findChild<QAction *>(QStringLiteral("action")),
            &QAction::trigger);
    closing.start(0);
    // Should the window stay open, the loop ends with a code no close gives.
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    safety.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form.window.isVisible());
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
