// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "livedescriptions.h"

#include "conversion.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <utility>

namespace {

// An entry is heard as its list item is: by its accessible text where it has
// one, as the empty entries do.
QString spokenEntry(const QComboBox *box)
{
    const QVariant spoken = box->currentData(Qt::AccessibleTextRole);
    return spoken.isValid() ? spoken.toString() : box->currentText();
}

// The number that ends a tolerance or TCR entry: "0,5" of "% - (+/-) 0,5".
QString numberOf(const QComboBox *entries)
{
    return entries->currentText().section(QLatin1Char(' '), -1);
}

// The label whose buddy the box is, if it has one.
QLabel *labelOf(const QComboBox *box)
{
    for (QLabel *label : box->parentWidget()->findChildren<QLabel *>()) {
        if (label->buddy() == box)
            return label;
    }
    return nullptr;
}

QString joined(const QStringList &parts)
{
    QStringList sentences;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            sentences << part;
    }
    return sentences.join(QStringLiteral(". "));
}

} // namespace

LiveDescriptions::LiveDescriptions(const Controls &controls, QObject *parent)
    : QObject(parent)
    , controls(controls)
{
    describeWhenDone.setSingleShot(true);
    describeWhenDone.setInterval(0);
    connect(&describeWhenDone, &QTimer::timeout, this, &LiveDescriptions::describeChanges);
    QAccessible::installActivationObserver(this);
    accessibilityActiveChangedTo(QAccessible::isActive());
}

LiveDescriptions::~LiveDescriptions()
{
    QAccessible::removeActivationObserver(this);
}

void LiveDescriptions::accessibilityActiveChanged(bool active)
{
    accessibilityActiveChangedTo(active);
}

// Not virtual, so that the constructor may call it.
void LiveDescriptions::accessibilityActiveChangedTo(bool active)
{
    listening = active;
    if (!active)
        return;
    startListening();
    describeAll();
}

// Nothing of this is made before assistive technology first listens, which
// keeps start-up and every pick as they were for everyone else.
void LiveDescriptions::startListening()
{
    // A screen reader may come and go; what the form says is kept from the first time.
    if (!labels.isEmpty())
        return;
    formDescriptions.insert(controls.value, controls.value->accessibleDescription());
    connect(controls.value, &QLineEdit::textChanged, this, [this] { changed(nullptr); });
    for (QComboBox *box : boxes()) {
        formDescriptions.insert(box, box->accessibleDescription());
        labels.insert(box, labelByItsName(box));
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, box] { changed(box); });
    }
}

std::array<QComboBox *, 10> LiveDescriptions::boxes() const
{
    const auto &bands = controls.bands;
    return {controls.unit, controls.tolerance, controls.tcr, controls.bandCount, bands[0],
            bands[1],      bands[2],           bands[3],     bands[4],           bands[5]};
}

// Every box's entry can change the answer: the band count its kind, the
// bands and units its value, the tolerance and TCR their parts; so does the
// value field's text (no box).
void LiveDescriptions::changed(QComboBox *box)
{
    // Without a listener nothing is said; activation describes everything anew.
    if (!listening)
        return;
    if (box != nullptr)
        changedBoxes.insert(box);
    describeWhenDone.start();
}

// A box without a label of its own gets one, hidden, with its accessible
// name as text: a buddy is how Qt on Linux tells a screen reader what labels a box.
QLabel *LiveDescriptions::labelByItsName(QComboBox *box)
{
    if (QLabel *label = labelOf(box))
        return label;
    auto *label = new QLabel(box->accessibleName(), box->parentWidget());
    // Where the box is, should anything ask a hidden label where it is.
    label->setGeometry(box->geometry());
    label->setBuddy(box);
    label->hide();
    return label;
}

void LiveDescriptions::describeAll()
{
    describeWhenDone.stop();
    changedBoxes.clear();
    const QString now = answer();
    for (QComboBox *box : boxes()) {
        // A list is heard by its name when it opens; a screen reader makes
        // every list, so naming them costs nothing it would not cost anyway.
        box->view()->setAccessibleName(labels.value(box)->text());
        describe(box, now);
    }
    describeAnswer(now);
}

void LiveDescriptions::describeChanges()
{
    const QSet<QComboBox *> boxesChanged = std::exchange(changedBoxes, {});
    if (!listening)
        return;
    const QString now = answer();
    // The unit box is described with the answer.
    for (QComboBox *box : boxesChanged) {
        if (box != controls.unit)
            describe(box, now);
    }
    describeAnswer(now);
}

void LiveDescriptions::describe(QComboBox *box, const QString &answer)
{
    const QString answerPart = box == controls.unit ? answer : QString();
    box->setAccessibleDescription(
        joined({spokenEntry(box), answerPart, formDescriptions.value(box)}));
}

void LiveDescriptions::describeAnswer(const QString &answer)
{
    controls.value->setAccessibleDescription(
        joined({answer, formDescriptions.value(controls.value)}));
    describe(controls.unit, answer);
}

// "4.7 КОм, допуск ±5 %, ТКС 100" with a band count, "Полосы 1–4: Желтый,
// Фиолетовый, Черный, Коричневый, допуск ±5 %" without one.
QString LiveDescriptions::answer() const
{
    QStringList parts;
    if (controls.bandCount->currentIndex() > 0) {
        const QString value = controls.value->text();
        parts << (value.isEmpty() ? QStringLiteral("Нет значения")
                                  : value + QLatin1Char(' ') + controls.unit->currentText());
    } else {
        parts << colours();
    }
    if (controls.tolerance->currentIndex() > 0)
        parts << QStringLiteral("допуск ±%1 %").arg(numberOf(controls.tolerance));
    if (controls.tcr->currentIndex() > 0)
        parts << QStringLiteral("ТКС %1").arg(numberOf(controls.tcr));
    return parts.join(QStringLiteral(", "));
}

QString LiveDescriptions::colours() const
{
    QStringList names;
    bool anyColour = false;
    for (std::size_t band = 0; band < std::tuple_size_v<ValueBands>; ++band) {
        const QComboBox *box = controls.bands.at(band);
        anyColour = anyColour || box->currentIndex() > 0;
        names << box->currentText();
    }
    if (!anyColour)
        return QStringLiteral("Полосы 1–4 без цветов");
    return QStringLiteral("Полосы 1–4: ") + names.join(QStringLiteral(", "));
}
