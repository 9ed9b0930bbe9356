// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the window: each control is named by a
// label of its own; as the focus arrives at a control, its description says
// its entry where Qt does not, and in the value field and the unit box the
// answer; nothing changes under a control that keeps the focus; no two
// controls sound alike, and nothing it can reach is unnamed.
#include "livedescriptions.h"
#include "sharedcases.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLibraryInfo>
#include <QSet>
#include <QToolTip>
#include <QVersionNumber>

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

struct LabelledControl
{
    const char *objectName;
    const char *label;
};

const QList<LabelledControl> &labelledControls()
{
    static const QList<LabelledControl> controls{
        {"lineEdit", "Сопротивление:"},
        {"comboBox", "Единица измерения"},
        {"comboBox_9", "Допуск"},
        {"comboBox_10", "ТКС"},
        {"comboBox_2", "Количество полос:"},
        {"comboBox_3", "Полоса 1: первая цифра"},
        {"comboBox_4", "Полоса 2: вторая цифра"},
        {"comboBox_5", "Полоса 3: третья цифра"},
        {"comboBox_6", "Полоса 4: множитель"},
        {"comboBox_7", "Полоса 5: допуск"},
        {"comboBox_8", "Полоса 6: ТКС"},
    };
    return controls;
}

QAccessibleInterface *accessibleOf(const WindowFixture &form, const char *objectName)
{
    return QAccessible::queryAccessibleInterface(form.widget(objectName));
}

// The names of what labels the control, as a screen reader on Linux takes
// them; the group box around it labels it too, but is its ancestor.
QStringList labelsOf(const QAccessibleInterface *control)
{
    QStringList labels;
    const auto relations = control->relations(QAccessible::Label);
    for (const auto &[label, relation] : relations) {
        if (qobject_cast<const QLabel *>(label->object()) != nullptr)
            labels << label->text(QAccessible::Name);
    }
    return labels;
}

// What the form itself says of a control, as it is heard without a listener.
QString descriptionOf(const WindowFixture &form, const char *objectName)
{
    return accessibleOf(form, objectName)->text(QAccessible::Description);
}

// As a screen reader hears a control: when the focus arrives at it.
QString describedOnArrival(const WindowFixture &form, const char *objectName)
{
    QWidget *control = form.widget(objectName);
    // A list that has closed may still hold the activation under offscreen.
    control->activateWindow();
    if (!QTest::qWaitFor([control] { return QApplication::activeWindow() == control->window(); }))
        qFatal("the window did not become active");
    // From another control, as the Tab key brings it.
    form.widget(control == form.value() ? "comboBox" : "lineEdit")->setFocus(Qt::TabFocusReason);
    control->setFocus(Qt::TabFocusReason);
    if (!control->hasFocus())
        qFatal("%s takes no focus", objectName);
    return descriptionOf(form, objectName);
}

// How a description starts with a box's entry, which it says only where Qt
// does not show the entry itself.
QString entryPart(const QString &entry)
{
    return qtShowsTheEntryOfABox() || entry.isEmpty() ? QString() : entry + QStringLiteral(". ");
}

// The entry that the box's list shows as selected to assistive technology.
QString selectedInTheList(const WindowFixture &form, const char *objectName)
{
    QAccessibleInterface *box = accessibleOf(form, objectName);
    for (int index = 0; index < box->childCount(); ++index) {
        QAccessibleInterface *list = box->child(index);
        if (list == nullptr || list->role() != QAccessible::List)
            continue;
        for (int row = 0; row < list->childCount(); ++row) {
            QAccessibleInterface *item = list->child(row);
            if (item != nullptr && item->state().selected)
                return item->text(QAccessible::Name);
        }
    }
    return {};
}

// Every node of the accessible tree under root that a screen reader can reach.
QList<QAccessibleInterface *> reachableUnder(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> nodes{root};
    for (int index = 0; index < root->childCount(); ++index) {
        if (QAccessibleInterface *child = root->child(index))
            nodes += reachableUnder(child);
    }
    return nodes;
}

QStringList duplicates(const QStringList &texts)
{
    QStringList repeated;
    QSet<QString> seen;
    for (const QString &text : texts) {
        if (seen.contains(text))
            repeated << text;
        seen.insert(text);
    }
    return repeated;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void qtShowsTheEntryFromQt6_8On();
    void eachControlIsNamedByItsOwnLabel_data();
    void eachControlIsNamedByItsOwnLabel();
    void onlyTheTwoVisibleLabelsAreShown();
    void entryIsHeardOnceAsTheFocusArrives_data();
    void entryIsHeardOnceAsTheFocusArrives();
    void valueAndUnitDescribeTheAnswer_data();
    void valueAndUnitDescribeTheAnswer();
    void theAnswerNamesTheColoursTheBandsShow_data();
    void theAnswerNamesTheColoursTheBandsShow();
    void nothingChangesUnderTheFocus_data();
    void nothingChangesUnderTheFocus();
    void aListenerComingHearsTheFocusedControlAtOnce();
    void aListenerComingBackHearsTheSame();
    void aClosedListStandsOnItsBoxsEntry_data();
    void aClosedListStandsOnItsBoxsEntry();
    void eachBoxNamesTheKeyThatOpensItsList_data();
    void eachBoxNamesTheKeyThatOpensItsList();
    void theBandCountSaysHowTheBandsAreRead();
    void aRefusedInsertionIsAnnounced_data();
    void aRefusedInsertionIsAnnounced();
    void aPickFromAnOpenListIsHeardWithItsOwnAnswer();
    void aQuickRunOfKeysIsAnsweredOnceAfterTheLast();
    void noTwoControlsSoundAlike();
    void nothingReachableIsUnnamed();
};

// A screen reader's bridge makes accessibility active, as the tests do once
// the window is built; without one the descriptions are the form's.
void TestAccessibility::cleanup()
{
    QAccessible::setActive(false);
}

// Qt 6.8 shows a box's entry as the selection of its hidden list; before,
// only the description can say it.
void TestAccessibility::qtShowsTheEntryFromQt6_8On()
{
    QCOMPARE(qtShowsTheEntryOfABox(), QLibraryInfo::version() >= QVersionNumber(6, 8));
}

void TestAccessibility::eachControlIsNamedByItsOwnLabel_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("label");

    for (const LabelledControl &control : labelledControls())
        QTest::addRow("%s", control.label)
            << QString::fromLatin1(control.objectName) << utf8(control.label);
}

void TestAccessibility::eachControlIsNamedByItsOwnLabel()
{
    QFETCH(QString, objectName);
    QFETCH(QString, label);

    WindowFixture form;
    QAccessible::setActive(true);
    const QAccessibleInterface *control = accessibleOf(form, objectName.toLatin1().constData());
    QCOMPARE(labelsOf(control), QStringList{label});
    // A box on Linux is named by its entry, the field by its label.
    if (control->role() == QAccessible::EditableText)
        QCOMPARE(control->text(QAccessible::Name), label);
}

// The labels that name the boxes on the screen reader's behalf change nothing
// that is seen.
void TestAccessibility::onlyTheTwoVisibleLabelsAreShown()
{
    WindowFixture form;
    QAccessible::setActive(true);
    form.show();
    QStringList shown;
    const QList<QLabel *> labels = form.window.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->isVisible())
            shown << label->text();
    }
    QCOMPARE(shown, (QStringList{utf8("Сопротивление:"), utf8("Количество полос:")}));
}

void TestAccessibility::entryIsHeardOnceAsTheFocusArrives_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("rest");

    auto row = [](const char *name, const char *objectName, int index, const char *entry,
                  const char *rest) {
        QTest::newRow(name) << QString::fromLatin1(objectName) << index << utf8(entry)
                            << utf8(rest);
    };
    row("band 1 yellow", "comboBox_3", 7, "Желтый", "Первая цифра");
    row("band 4 Выберите", "comboBox_6", 0, "Выберите", "Множитель");
    row("band 5 gold", "comboBox_7", 2, "Золото", "Полоса допуска:");
    row("band 6 white", "comboBox_8", 12, "Белый", "Полоса ТКС:");
    row("band count 5", "comboBox_2", 2, "5", "Количество полос");
    row("tolerance empty", "comboBox_9", 0, "пусто", "Список допусков");
    row("tolerance 0,5 %", "comboBox_9", 5, "% - (+/-) 0,5", "Список допусков");
    row("TCR 15", "comboBox_10", 3, "ТКС - 15", "Список температурных");
    row("unit empty", "comboBox", 0, "пусто", "Полосы 1–4 без цветов. Единица");
    row("unit ГОм", "comboBox", 4, "ГОм", "Полосы 1–4 без цветов. Единица");
}

// Where Qt shows the entry itself, the description does not say it again.
void TestAccessibility::entryIsHeardOnceAsTheFocusArrives()
{
    QFETCH(QString, objectName);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, rest);

    WindowFixture form;
    QAccessible::setActive(true);
    const QByteArray name = objectName.toLatin1();
    auto *box = form.widget<QComboBox>(name.constData());
    // Every band box usable, with the band count's own pick where that is the box.
    if (box != form.unit())
        form.bandCount()->setCurrentIndex(sixBands);
    // From another entry, so that the one asked for is a change.
    box->setCurrentIndex(index == 1 ? 2 : 1);
    box->setCurrentIndex(index);
    form.window.show();
    const QString description = describedOnArrival(form, name.constData());
    if (qtShowsTheEntryOfABox())
        QCOMPARE(selectedInTheList(form, name.constData()), entry);
    QVERIFY2(description.startsWith(entryPart(entry) + rest), qPrintable(description));
}

void TestAccessibility::valueAndUnitDescribeTheAnswer_data()
{
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QList<band::Colour>>("bands");
    QTest::addColumn<QString>("unit"); // picked, then typed over, without a band count
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("tcr");
    QTest::addColumn<QString>("answer");

    using namespace colours;
    const QList<band::Colour> fourSeven{yellow, violet, black, brown};
    const QList<band::Colour> noBands;
    auto row
        = [](const char *name, int bandCount, const QList<band::Colour> &bands, const char *unit,
             const char *typed, const char *tolerance, const char *tcr, const char *answer) {
              QTest::newRow(name) << bandCount << bands << utf8(unit) << utf8(typed)
                                  << utf8(tolerance) << utf8(tcr) << utf8(answer);
          };
    row("four bands read as their value", fourBands, fourSeven, "", "", "", "", "4.7 КОм");
    row("with a tolerance", fiveBands, fourSeven, "", "", "% - (+/-) 5", "",
        "4.7 КОм, допуск ±5 %");
    row("with a tolerance and a TCR", sixBands, fourSeven, "", "", "% - (+/-) 0,25", "ТКС - 100",
        "4.7 КОм, допуск ±0,25 %, ТКС 100");
    row("bands without a value", fourBands, {black, black, black, black}, "", "", "", "",
        "Нет значения");
    row("a typed value's colours", 0, noBands, "КОм", "4,7", "", "",
        "Полосы 1–4: Желтый, Фиолетовый, Черный, Коричневый");
    row("a typed value's colours with a TCR", 0, noBands, "Ом", "22", "", "ТКС - 50",
        "Полосы 1–4: Красный, Красный, Черный, Золото, ТКС 50");
    // Never an earlier value's colours.
    row("a text without colours", 0, noBands, "КОм", "4,7к", "", "", "Полосы 1–4 без цветов");
    row("no unit yet", 0, noBands, "", "4,7", "", "", "Полосы 1–4 без цветов");
}

void TestAccessibility::valueAndUnitDescribeTheAnswer()
{
    QFETCH(int, bandCount);
    QFETCH(QList<band::Colour>, bands);
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QString, tolerance);
    QFETCH(QString, tcr);
    QFETCH(QString, answer);

    WindowFixture form;
    QAccessible::setActive(true);
    form.bandCount()->setCurrentIndex(bandCount);
    if (bandCount > 0) {
        form.setValueBands(bands);
    } else {
        WindowFixture::pick(form.unit(), unit);
        // Typed over another text, as a person corrects one.
        form.type(QStringLiteral("1"));
        form.value()->selectAll();
        form.type(typed);
    }
    if (!tolerance.isEmpty())
        WindowFixture::pick(form.tolerance(), tolerance);
    if (!tcr.isEmpty())
        WindowFixture::pick(form.tcr(), tcr);

    form.window.show();
    const QString field = describedOnArrival(form, "lineEdit");
    QVERIFY2(field.startsWith(answer + QStringLiteral(". Число")), qPrintable(field));
    const QString unitBox = describedOnArrival(form, "comboBox");
    const QString entry = form.unit()->currentText();
    QVERIFY2(unitBox.startsWith(entryPart(entry.isEmpty() ? utf8("пусто") : entry) + answer
                                + QStringLiteral(". Единица")),
             qPrintable(unitBox));
}

void TestAccessibility::theAnswerNamesTheColoursTheBandsShow_data()
{
    // Bands picked with four bands, of which bands 1 to setBack are then set
    // back to "Выберите", and a text typed over the field, before the band
    // count goes back to "Выберите"; or a text typed without a band count, in КОм.
    QTest::addColumn<QList<band::Colour>>("picked");
    QTest::addColumn<int>("setBack");
    QTest::addColumn<QString>("typedOver");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");

    using namespace colours;
    const QList<band::Colour> fourSeven{yellow, violet, black, brown};
    const QString fourSevenNames = utf8("Полосы 1–4: Желтый, Фиолетовый, Черный, Коричневый");
    const QString noColours = utf8("Полосы 1–4 без цветов");
    QTest::newRow("never coloured")
        << QList<band::Colour>{} << 0 << QString() << QString() << noColours;
    QTest::newRow("picked colours, as the field reads them")
        << fourSeven << 0 << QString() << QString() << fourSevenNames;
    // The field then holds no value, which gives no colours.
    QTest::newRow("band 1 set back") << fourSeven << 1 << QString() << QString() << noColours;
    QTest::newRow("every band set back") << fourSeven << 4 << QString() << QString() << noColours;
    QTest::newRow("10 typed over 4.7 КОм")
        << fourSeven << 0 << QStringLiteral("10") << QString()
        << utf8("Полосы 1–4: Коричневый, Черный, Черный, Красный");
    QTest::newRow("a typed value's colours")
        << QList<band::Colour>{} << 0 << QString() << QStringLiteral("4.7") << fourSevenNames;
    QTest::newRow("a text that gives none takes them off")
        << QList<band::Colour>{} << 0 << QString() << QStringLiteral("4.7x") << noColours;
}

// Without a band count the value field says the colours that bands 1 to 4
// show, which are those of what the field and unit hold.
void TestAccessibility::theAnswerNamesTheColoursTheBandsShow()
{
    QFETCH(QList<band::Colour>, picked);
    QFETCH(int, setBack);
    QFETCH(QString, typedOver);
    QFETCH(QString, typed);
    QFETCH(QString, answer);

    WindowFixture form;
    QAccessible::setActive(true);
    if (!picked.isEmpty()) {
        form.bandCount()->setCurrentIndex(fourBands);
        form.setValueBands(picked);
        for (int band = 1; band <= setBack; ++band)
            form.setColourOfBand(band, band::Colour::none);
        if (!typedOver.isEmpty()) {
            form.value()->selectAll();
            form.type(typedOver);
        }
        form.bandCount()->setCurrentIndex(noBandCount);
    }
    if (!typed.isEmpty()) {
        WindowFixture::pick(form.unit(), utf8("КОм"));
        form.type(typed);
    }
    form.window.show();
    const QString field = describedOnArrival(form, "lineEdit");
    QVERIFY2(field.startsWith(answer + QStringLiteral(". Число")), qPrintable(field));
}

void TestAccessibility::nothingChangesUnderTheFocus_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("bandCount");
    // v for the Down key, o to open a box's list, r for Return in the list
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entryOnReturn");
    QTest::addColumn<QString>("restOnReturn");

    auto row = [](const char *name, const char *objectName, int bandCount, const char *keys,
                  const char *entry, const char *rest) {
        QTest::newRow(name) << QString::fromLatin1(objectName) << bandCount << utf8(keys)
                            << utf8(entry) << utf8(rest);
    };
    row("band 1 picked from the keyboard", "comboBox_3", fourBands, "vv", "Золото", "Первая цифра");
    row("band count picked from the keyboard", "comboBox_2", 0, "v", "4", "Количество полос");
    row("unit picked from the keyboard", "comboBox", 0, "vv", "МОм",
        "Полосы 1–4: Желтый, Фиолетовый, Черный, Желтый. Единица");
    row("unit picked from the open list", "comboBox", 0, "ovvr", "МОм",
        "Полосы 1–4: Желтый, Фиолетовый, Черный, Желтый. Единица");
    row("value typed over", "lineEdit", 0, "10", "",
        "Полосы 1–4: Коричневый, Черный, Черный, Золото. Число");
}

// A screen reader that cannot speak a change of the description under the
// focus hears nothing wrong: the description stays as it was when the focus
// came, and is new when the focus comes again.
void TestAccessibility::nothingChangesUnderTheFocus()
{
    QFETCH(QString, objectName);
    QFETCH(int, bandCount);
    QFETCH(QString, keys);
    QFETCH(QString, entryOnReturn);
    QFETCH(QString, restOnReturn);

    WindowFixture form;
    QAccessible::setActive(true);
    form.bandCount()->setCurrentIndex(bandCount);
    form.type(QStringLiteral("4,7"));
    WindowFixture::pick(form.unit(), QStringLiteral("Ом"));
    form.window.show();
    const QByteArray name = objectName.toLatin1();
    QWidget *control = form.widget(name.constData());
    const QString onArrival = describedOnArrival(form, name.constData());
    auto *box = qobject_cast<QComboBox *>(control);
    const QString entryBefore = box != nullptr ? box->currentText() : QString();
    for (const QChar key : keys) {
        QWidget *keyboard = box != nullptr && box->view()->isVisible() ? box->view() : control;
        if (key == QLatin1Char('v'))
            QTest::keyClick(keyboard, Qt::Key_Down);
        else if (key == QLatin1Char('o'))
            QTest::keyClick(keyboard, Qt::Key_Down, Qt::AltModifier);
        else if (key == QLatin1Char('r'))
            QTest::keyClick(keyboard, Qt::Key_Return);
        else
            form.type(key);
    }
    if (box != nullptr)
        QTRY_VERIFY(!box->view()->isVisible());
    // Back from its list, a box leaves out the entry, which it has not yet
    // changed as the focus comes back, and where Qt announces, the unit box
    // its answer, which the pick's announcement brings.
    QString expected = onArrival;
    if (keys.contains(QLatin1Char('r'))) {
        QVERIFY(expected.startsWith(entryPart(entryBefore)));
        expected.remove(0, entryPart(entryBefore).size());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        expected = utf8("Единица сопротивления: Ом, КОм, МОм или ГОм");
#endif
    }
    QTRY_COMPARE(descriptionOf(form, name.constData()), expected);

    const QString onReturn = describedOnArrival(form, name.constData());
    QVERIFY2(onReturn.startsWith(entryPart(entryOnReturn) + restOnReturn), qPrintable(onReturn));
}

// The control that has the focus when a screen reader comes is described at
// once; the others as the focus arrives.
void TestAccessibility::aListenerComingHearsTheFocusedControlAtOnce()
{
    WindowFixture form;
    form.bandCount()->setCurrentIndex(fourBands);
    form.setValueBands({colours::yellow, colours::violet, colours::black, colours::brown});
    form.window.show();
    const QString formDescription = describedOnArrival(form, "lineEdit");
    QVERIFY2(formDescription.startsWith(utf8("Число")), qPrintable(formDescription));

    QAccessible::setActive(true);
    QCOMPARE(descriptionOf(form, "lineEdit"), utf8("4.7 КОм. ") + formDescription);
    const QString firstBand = describedOnArrival(form, "comboBox_3");
    QVERIFY2(firstBand.startsWith(entryPart(utf8("Желтый")) + utf8("Первая цифра")),
             qPrintable(firstBand));
}

void TestAccessibility::aListenerComingBackHearsTheSame()
{
    WindowFixture form;
    QAccessible::setActive(true);
    form.bandCount()->setCurrentIndex(fourBands);
    form.setValueBands({colours::yellow, colours::violet, colours::black, colours::brown});
    form.window.show();
    const QString first = describedOnArrival(form, "lineEdit");
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    QCOMPARE(describedOnArrival(form, "lineEdit"), first);
    QCOMPARE(first.count(utf8("4.7 КОм")), 1);
    QCOMPARE(labelsOf(accessibleOf(form, "comboBox_3")),
             QStringList{utf8("Полоса 1: первая цифра")});
}

// The description after the entry, and the label, tell the control apart:
// band 5 and the tolerance box once both began "Допуск сопротивления".
namespace {

// What a screen reader is told while the focus stays, as it is told it.
QStringList &announced()
{
    static QStringList messages;
    return messages;
}

void recordAnnouncement(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        announced() << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
    Q_UNUSED(event)
#endif
}

// What a screen reader takes in as a box gets the focus and as it is told
// something while the focus stays: the box's description then, and each
// announcement, in order.
QStringList &heard()
{
    static QStringList texts;
    return texts;
}

void recordWhatIsHeard(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus
        && qobject_cast<QComboBox *>(event->object()) != nullptr)
        heard() << QAccessible::queryAccessibleInterface(event->object())
                       ->text(QAccessible::Description);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        heard() << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
}

// 4,7 typed into the value field after the unit КОм is picked, with a
// listener, as a person does it.
void typeFourPointSevenKiloOhm(WindowFixture &form)
{
    QAccessible::setActive(true);
    WindowFixture::pick(form.unit(), utf8("КОм"));
    form.window.show();
    describedOnArrival(form, "lineEdit");
    form.type(QStringLiteral("4,7"));
}

} // namespace

void TestAccessibility::aClosedListStandsOnItsBoxsEntry_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("closing");

    const QList<LabelledControl> &controls = labelledControls();
    for (const LabelledControl &control : controls) {
        if (qstrcmp(control.objectName, "lineEdit") == 0)
            continue;
        for (const char *closing : {"Escape", "a click outside", "another window"})
            QTest::addRow("%s, %s", control.label, closing)
                << QString::fromLatin1(control.objectName) << QString::fromLatin1(closing);
    }
}

// A list closed without a pick keeps none of the entry the keyboard was on:
// a screen reader reads the hidden list's current and selected row as the
// box's entry, there and when the focus comes back.
void TestAccessibility::aClosedListStandsOnItsBoxsEntry()
{
    QFETCH(QString, objectName);
    QFETCH(QString, closing);

    WindowFixture form;
    QAccessible::setActive(true);
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    const QByteArray name = objectName.toLatin1();
    auto *box = form.widget<QComboBox>(name.constData());
    // The band count box is left on "6", every other on its first entry.
    if (box != form.bandCount())
        box->setCurrentIndex(0);
    const int entry = box->currentIndex();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // Up from the last entry, Down from any other: an entry that is not the box's.
    QTest::keyClick(list, entry == box->count() - 1 ? Qt::Key_Up : Qt::Key_Down);
    QVERIFY(list->currentIndex().row() != entry);

    QWidget other;
    if (closing == QLatin1String("Escape")) {
        QTest::keyClick(list, Qt::Key_Escape);
    } else if (closing == QLatin1String("a click outside")) {
        QTest::mouseClick(list->window(), Qt::LeftButton, {}, QPoint(-5, -5));
    } else {
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
    }
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), entry);
    const QModelIndex boxEntry = box->model()->index(entry, box->modelColumn());
    QTRY_COMPARE(list->currentIndex(), boxEntry);
    QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{boxEntry});
    if (qtShowsTheEntryOfABox()) {
        const QVariant spoken = box->itemData(entry, Qt::AccessibleTextRole);
        QCOMPARE(selectedInTheList(form, name.constData()),
                 spoken.isValid() ? spoken.toString() : box->itemText(entry));
    }
}

void TestAccessibility::eachBoxNamesTheKeyThatOpensItsList_data()
{
    QTest::addColumn<QString>("objectName");

    for (const LabelledControl &control : labelledControls()) {
        if (qstrcmp(control.objectName, "lineEdit") != 0)
            QTest::addRow("%s", control.label) << QString::fromLatin1(control.objectName);
    }
}

// Down on a closed box picks the next entry; the key a screen reader names
// for the box's actions is the one that opens its list, and the actions still
// open and close it.
void TestAccessibility::eachBoxNamesTheKeyThatOpensItsList()
{
    QFETCH(QString, objectName);

    WindowFixture form;
    QAccessible::setActive(true);
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    auto *box = form.widget<QComboBox>(objectName.toLatin1().constData());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    // In the portable form, which a screen reader says in its own language.
    const QString altDown = QStringLiteral("Alt+Down");
    QCOMPARE(accessible->text(QAccessible::Accelerator), altDown);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions != nullptr);
    const QStringList names = actions->actionNames();
    QVERIFY(names.contains(QAccessibleActionInterface::showMenuAction()));
    for (const QString &action : names)
        QCOMPARE(actions->keyBindingsForAction(action), QStringList{altDown});
    // Still heard by its entry, with its list as its one child.
    QCOMPARE(accessible->text(QAccessible::Value), box->currentText());
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), box->view());
    QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);

    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(box->view()->isVisible());
    QVERIFY(accessible->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!box->view()->isVisible());
    QVERIFY(!accessible->state().expanded);
}

// Bands 1 to 3 are always digits and band 4 the multiplier, so a resistor
// with two digit bands is entered as five bands from black: the tooltip says
// so, and a screen reader hears it as the focus arrives at the band count.
void TestAccessibility::theBandCountSaysHowTheBandsAreRead()
{
    WindowFixture form;
    QAccessible::setActive(true);
    form.show();
    const QString tip = form.bandCount()->toolTip();
    for (const char *part : {"полоса 4 — множитель", "как 5 полос", "полоса 1 «Черный»"})
        QVERIFY2(tip.contains(utf8(part)), part);

    QHelpEvent asked(QEvent::ToolTip, QPoint(5, 5), form.bandCount()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form.bandCount(), &asked);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();

    const QString description = describedOnArrival(form, "comboBox_2");
    QVERIFY2(
        description.startsWith(entryPart(utf8("Выберите")) + utf8("Количество полос: 4, 5 или 6")),
        qPrintable(description));
    QVERIFY2(description.endsWith(QString(tip).replace(QLatin1Char('\n'), QLatin1Char(' '))),
             qPrintable(description));
}

void TestAccessibility::aRefusedInsertionIsAnnounced_data()
{
    QTest::addColumn<QString>("how");

    for (const char *how : {"Ctrl+V", "the context menu", "the Menu key"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

// A paste that would not fit is heard refused at once, however it comes, and
// nothing else is: the answer has not changed.
void TestAccessibility::aRefusedInsertionIsAnnounced()
{
    QFETCH(QString, how);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt makes announcements from 6.8 on");
#endif
    WindowFixture form;
    announced().clear();
    const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(recordAnnouncement);
    typeFourPointSevenKiloOhm(form);
    // The answer to what was typed is heard first.
    QTRY_COMPARE(announced().size(), 1);
    announced().clear();
    QApplication::clipboard()->setText(QStringLiteral("1.234567890123456789012345678e+03"));
    if (how == QLatin1String("Ctrl+V"))
        QTest::keyClick(form.value(), Qt::Key_V, Qt::ControlModifier);
    else
        form.pasteFromTheContextMenu(how == QLatin1String("the Menu key"));
    QTRY_COMPARE(announced(),
                 QStringList{utf8("Не принято: в поле помещается не больше 32 знаков")});
    QAccessible::installUpdateHandler(bridge);
}

// Back from its open list, the unit box is heard without the answer it had
// before the pick, which would name the old colours; the new answer follows
// once the pick is made.
void TestAccessibility::aPickFromAnOpenListIsHeardWithItsOwnAnswer()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt makes announcements from 6.8 on");
#endif
    WindowFixture form;
    typeFourPointSevenKiloOhm(form);
    QComboBox *unit = form.unit();
    unit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(unit->hasFocus());
    QTest::keyClick(unit, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowExposed(unit->view()->window()));
    QTest::keyClick(unit->view(), Qt::Key_Up);
    heard().clear();
    const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(recordWhatIsHeard);
    QTest::keyClick(unit->view(), Qt::Key_Return);
    QCOMPARE(unit->currentText(), utf8("Ом"));
    QTRY_COMPARE(heard(),
                 (QStringList{utf8("Единица сопротивления: Ом, КОм, МОм или ГОм"),
                              utf8("Полосы 1–4: Желтый, Фиолетовый, Черный, Серебро")}));
    QAccessible::installUpdateHandler(bridge);
}

// Orca 48 queues each answer behind its echo of the keys, so a quick run of
// keys is answered once, after the last, with the answer the window shows
// then; a single key is answered alone.
void TestAccessibility::aQuickRunOfKeysIsAnsweredOnceAfterTheLast()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt makes announcements from 6.8 on");
#endif
    WindowFixture form;
    QAccessible::setActive(true);
    WindowFixture::pick(form.unit(), utf8("КОм"));
    form.show();
    describedOnArrival(form, "lineEdit");
    announced().clear();
    const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(recordAnnouncement);
    // 2,2 typed as a quick typist types it, a key every tenth of a second.
    const QString typed = QStringLiteral("2,2");
    for (const QChar character : typed) {
        QTest::qWait(100);
        form.type(character);
    }
    QTRY_COMPARE(announced(),
                 QStringList{utf8("Полосы 1–4: Красный, Красный, Черный, Коричневый")});
    announced().clear();
    form.type(QStringLiteral("7"));
    QTRY_COMPARE(announced(),
                 QStringList{utf8("Полосы 1–4: Красный, Красный, Фиолетовый, Коричневый")});
    QAccessible::installUpdateHandler(bridge);
}

void TestAccessibility::noTwoControlsSoundAlike()
{
    WindowFixture form;
    QStringList openings;
    for (const LabelledControl &control : labelledControls())
        openings << descriptionOf(form, control.objectName).section(QLatin1Char(' '), 0, 1);
    QAccessible::setActive(true);
    QStringList labels;
    for (const LabelledControl &control : labelledControls())
        labels << labelsOf(accessibleOf(form, control.objectName));
    QCOMPARE(labels.size(), labelledControls().size());
    QCOMPARE(duplicates(labels), QStringList());
    QCOMPARE(duplicates(openings), QStringList());
}

void TestAccessibility::nothingReachableIsUnnamed()
{
    WindowFixture form;
    QAccessible::setActive(true);
    form.show();
    QStringList unnamed;
    const QList<QAccessibleInterface *> reachable
        = reachableUnder(QAccessible::queryAccessibleInterface(&form.window));
    for (QAccessibleInterface *node : reachable) {
        // The central widget is a plain container, heard as nothing.
        if (node->role() != QAccessible::Client && node->text(QAccessible::Name).isEmpty())
            unnamed << QStringLiteral("role %1 in %2")
                           .arg(node->role())
                           .arg(node->parent()->text(QAccessible::Name));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    QCOMPARE(accessibleOf(form, "textEdit")->text(QAccessible::Name), utf8("Хмм =)"));
    QCOMPARE(accessibleOf(form, "groupBox_3")->text(QAccessible::Name), utf8("Хмм =)"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
