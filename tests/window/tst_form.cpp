// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: its widgets, texts, lists and flags, the wiring of its
// signals, the about box, and closing.
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

namespace {

// QObject::receivers is protected; a pointer to it taken through a subclass
// is a plain pointer to QObject's member and can be called on any object.
struct ReceiverCount : QObject
{
    using QObject::receivers;
};
constexpr auto receiverCount = &ReceiverCount::receivers;

// The menu holding an action listens to it too; a bare action in a bare menu
// shows how many connections are Qt's own.
int qtOwnReceivers(const QObject *sender, const char *signature)
{
    if (qobject_cast<const QAction *>(sender) == nullptr)
        return 0;
    QMenu menu;
    const QAction *bare = menu.addAction(QString());
    return (bare->*receiverCount)(signature);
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
    void noSlotRanWhileTheFormWasBuilt();
    void slotsStandInTheMetaObjectInOrder();
    void eachSignalIsConnectedOnce_data();
    void eachSignalIsConnectedOnce();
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
    WindowFixture form;
    const Resistor &window = form.window;
    QCOMPARE(window.objectName(), QStringLiteral("Resistor"));
    QCOMPARE(window.size(), QSize(494, 207));
    QCOMPARE(window.minimumSize(), QSize(494, 207));
    QCOMPARE(window.maximumSize(), QSize(494, 207));
    QCOMPARE(window.iconSize(), QSize(24, 24));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("centralWidget"));
    QCOMPARE(window.menuBar()->geometry(), QRect(0, 0, 494, 23));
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
    row("comboBox_9", "tolerance",
        split("|% - (+/-) 10|% - (+/-) 5|% - (+/-) 1|% - (+/-) 2|% - (+/-) 0,5|% - (+/-) 0,25|"
              "% - (+/-) 0,1"));
    row("comboBox_10", "TCR",
        split("|ТКС - 100|ТКС - 50|ТКС - 15|ТКС - 25|ТКС - 10|ТКС - 5|ТКС - 1"));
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

void TestForm::eachSignalIsConnectedOnce_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<int>("slotCount");

    const QByteArray indexChanged = SIGNAL(currentIndexChanged(int));
    QTest::newRow("band box 1: combi3 and mark") << "comboBox_3" << indexChanged << 2;
    QTest::newRow("band box 2: combi4 and mark") << "comboBox_4" << indexChanged << 2;
    QTest::newRow("band box 3: combi5 and mark") << "comboBox_5" << indexChanged << 2;
    QTest::newRow("band box 4: combi6 and mark") << "comboBox_6" << indexChanged << 2;
    QTest::newRow("band box 5: combi7 and dopusk") << "comboBox_7" << indexChanged << 2;
    QTest::newRow("band box 6: combi8 and temp") << "comboBox_8" << indexChanged << 2;
    QTest::newRow("band count: enablecombi7_8") << "comboBox_2" << indexChanged << 1;
    QTest::newRow("unit: mark_to_combo") << "comboBox" << indexChanged << 1;
    QTest::newRow("tolerance: obr_dopusk") << "comboBox_9" << indexChanged << 1;
    QTest::newRow("TCR: obr_temp") << "comboBox_10" << indexChanged << 1;
    QTest::newRow("value typed: mark_to_combo")
        << "lineEdit" << QByteArray(SIGNAL(textEdited(QString))) << 1;
    QTest::newRow("value set from code: nothing")
        << "lineEdit" << QByteArray(SIGNAL(textChanged(QString))) << 0;
    QTest::newRow("Закрыть: close") << "action" << QByteArray(SIGNAL(triggered(bool))) << 1;
    QTest::newRow("О программе: about") << "action_2" << QByteArray(SIGNAL(triggered(bool))) << 1;
}

void TestForm::eachSignalIsConnectedOnce()
{
    QFETCH(QString, sender);
    QFETCH(QByteArray, signature);
    QFETCH(int, slotCount);

    WindowFixture form;
    const QObject *wired = form.window.findChild<QObject *>(sender);
    QVERIFY(wired != nullptr);
    QCOMPARE((wired->*receiverCount)(signature.constData())
                 - qtOwnReceivers(wired, signature.constData()),
             slotCount);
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

    QCOMPARE(title, QString::fromUtf8("О программе :)"));
    QCOMPARE(body,
             QString::fromUtf8("Это первая первая версия программы \nВторая хз когда будет\n"
                               "\nРаспространяется бесплатно"));
    QVERIFY(modal);
}

void TestForm::closeActionEndsTheEventLoopWithZero()
{
    WindowFixture form;
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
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
