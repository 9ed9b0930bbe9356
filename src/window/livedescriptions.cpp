// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "livedescriptions.h"

#include "bandtable.h"
#include "conversion.h"
#include "formcontrols.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <optional>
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
    const QList<QLabel *> labels = box->parentWidget()->findChildren<QLabel *>();
    for (QLabel *label : labels) {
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

// What the form says of a control, and what its tooltip says, which a screen
// reader does not read as the focus arrives.
QString formDescriptionOf(const QWidget *control)
{
    QString tip = control->toolTip();
    return joined(
        {control->accessibleDescription(), tip.replace(QLatin1Char('\n'), QLatin1Char(' '))});
}

class LiveDescriptions : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    LiveDescriptions(const FormControls &controls, QObject *parent);
    ~LiveDescriptions() override;

    void accessibilityActiveChanged(bool active) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessibilityActiveChangedTo(bool active);
    void startListening();
    static QLabel *labelByItsName(QComboBox *box);
    void describe(QWidget *control, bool withEntry = true, bool withAnswer = true);
    QString descriptionOf(QWidget *control, bool withEntry, bool withAnswer) const;
    void entryMayChange(const QComboBox *box);
    void speakTheEntryOfTheFocusBox();
    QString answer() const;
    QString colours() const;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    void answerMayChange();
    void announceAChangedAnswer();
#endif

    FormControls controls;
    // What the form says of each control, kept from the first time
    // assistive technology listened.
    QHash<const QWidget *, QString> formDescriptions;
    // Whether this Qt shows a box's entry to assistive technology itself,
    // asked as assistive technology first listens.
    bool qtShowsEntries = false;
    // Whether assistive technology listens, as Qt last told its observers:
    // QAccessible::isActive() asks the platform's bridge, which
    // QAccessible::setActive() does not reach.
    bool listening = false;
    // The entry of the box with the focus is heard once the screen reader
    // has taken in the window's coming back from the box's list.
    QTimer speakEntryWhenSettled;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // What a user action, or a quick run of them, changes is announced once
    // the last chain of slots has run, and only if the answer is not what was
    // last heard.
    QTimer announceWhenDone;
    QString lastAnswer;
#endif
};

} // namespace

bool qtShowsTheEntryOfABox()
{
    QComboBox probe;
    probe.addItems({QStringLiteral("0"), QStringLiteral("1")});
    probe.setCurrentIndex(1);
    return probe.view()->selectionModel()->isSelected(probe.model()->index(1, 0));
}

LiveDescriptions::LiveDescriptions(const FormControls &controls, QObject *parent)
    : QObject(parent)
    , controls(controls)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    announceWhenDone.setSingleShot(true);
    // A run of quick keys or picks is answered once, after the last: orca 48
    // queues each answer behind its echo of the keys, and would say an old
    // one after the last key. A single key is answered as soon.
    announceWhenDone.setInterval(250);
    connect(&announceWhenDone, &QTimer::timeout, this, &LiveDescriptions::announceAChangedAnswer);
#endif
    speakEntryWhenSettled.setSingleShot(true);
    // Orca 43 passes over a focus that comes with the window's activation.
    speakEntryWhenSettled.setInterval(250);
    connect(&speakEntryWhenSettled, &QTimer::timeout, this,
            &LiveDescriptions::speakTheEntryOfTheFocusBox);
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    lastAnswer = answer();
#endif
    // The control that has the focus now is heard first.
    QWidget *focus = QApplication::focusWidget();
    if (formDescriptions.contains(focus))
        describe(focus);
}

// Nothing of this is made before assistive technology first listens, which
// keeps start-up and every pick as they were for everyone else.
void LiveDescriptions::startListening()
{
    // A screen reader may come and go; what the form says is kept from the first time.
    if (!formDescriptions.isEmpty())
        return;
    qtShowsEntries = qtShowsTheEntryOfABox();
    formDescriptions.insert(controls.value, formDescriptionOf(controls.value));
    controls.value->installEventFilter(this);
    const QList<QComboBox *> boxes = controls.boxes();
    for (QComboBox *box : boxes) {
        formDescriptions.insert(box, formDescriptionOf(box));
        // A list is heard by its name when it opens; a screen reader makes
        // every list, so naming them costs nothing it would not cost anyway.
        box->view()->setAccessibleName(labelByItsName(box)->text());
        box->installEventFilter(this);
        if (!qtShowsEntries)
            connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                    [this, box] { entryMayChange(box); });
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Every box's entry can change the answer: the band count its kind, the
    // bands and units its value, the tolerance and TCR their parts; so does
    // the value field's text.
    connect(controls.value, &QLineEdit::textChanged, this, &LiveDescriptions::answerMayChange);
    for (QComboBox *box : boxes) {
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &LiveDescriptions::answerMayChange);
    }
#endif
}

// Qt delivers FocusIn before it tells assistive technology that the focus
// has moved, so the screen reader reads the description made here.
bool LiveDescriptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn || !listening)
        return QObject::eventFilter(watched, event);
    // Back from its list, a box has its old entry and answer still: the pick
    // comes after.
    const bool fromList = static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason
        && qobject_cast<QComboBox *>(watched) != nullptr;
    const bool backFromList = fromList && !qtShowsEntries;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The pick's answer is announced once it is made, so the description
    // leaves the old one out.
    describe(static_cast<QWidget *>(watched), !backFromList, !fromList);
#else
    describe(static_cast<QWidget *>(watched), !backFromList);
#endif
    // A control the focus moves on to is heard by its own description.
    if (backFromList)
        speakEntryWhenSettled.start();
    else
        speakEntryWhenSettled.stop();
    return QObject::eventFilter(watched, event);
}

// A box whose entry changes while it has the focus and its list is closed:
// the arrows, or the pick that follows the focus's coming back.
void LiveDescriptions::entryMayChange(const QComboBox *box)
{
    if (listening && box == QApplication::focusWidget() && !box->view()->isVisible())
        speakEntryWhenSettled.start();
}

void LiveDescriptions::speakTheEntryOfTheFocusBox()
{
    auto *box = qobject_cast<QComboBox *>(QApplication::focusWidget());
    if (!listening || box == nullptr || !formDescriptions.contains(box) || box->view()->isVisible())
        return;
    QAccessibleEvent focus(box->view(), QAccessible::Focus);
    focus.setChild(box->currentIndex());
    QAccessible::updateAccessibility(&focus);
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

// Each change is an event a screen reader may ask about; one that changes
// nothing is not sent.
void LiveDescriptions::describe(QWidget *control, bool withEntry, bool withAnswer)
{
    const QString description = descriptionOf(control, withEntry, withAnswer);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

QString LiveDescriptions::descriptionOf(QWidget *control, bool withEntry, bool withAnswer) const
{
    QStringList parts;
    auto *box = qobject_cast<QComboBox *>(control);
    if (box != nullptr && !qtShowsEntries && withEntry)
        parts << spokenEntry(box);
    if (withAnswer && (control == controls.value || control == controls.unit))
        parts << answer();
    parts << formDescriptions.value(control);
    return joined(parts);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void LiveDescriptions::answerMayChange()
{
    if (listening)
        announceWhenDone.start();
}

// Said after what the screen reader says of the pick or the key itself.
void LiveDescriptions::announceAChangedAnswer()
{
    const QString now = answer();
    if (!listening || now == std::exchange(lastAnswer, now))
        return;
    QAccessibleAnnouncementEvent announcement(controls.value->window(), now);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
}
#endif

// "4.7 КОм, допуск ±5 %, ТКС 100" with a band count, "Полосы 1–4: Желтый,
// Фиолетовый, Черный, Коричневый, допуск ±5 %" without one.
QString LiveDescriptions::answer() const
{
    QStringList parts;
    if (directionOf(controls.bandCount) == Direction::fromColours) {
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

// What bands 1 to 4 show without a band count: the colours of the typed
// value, or none.
QString LiveDescriptions::colours() const
{
    QStringList names;
    for (std::size_t band = 0; band < std::tuple_size_v<ValueBands>; ++band) {
        const QComboBox *box = controls.bands.at(band);
        const std::optional<band::Colour> colour = band::colourAt(box->currentIndex());
        if (colour && *colour != band::Colour::none)
            names << box->currentText();
    }
    if (names.isEmpty())
        return QStringLiteral("Полосы 1–4 без цветов");
    return QStringLiteral("Полосы 1–4: ") + names.join(QStringLiteral(", "));
}

void describeLive(const FormControls &controls, QObject *owner)
{
    new LiveDescriptions(controls, owner); // owned by owner
}

#include "livedescriptions.moc"
