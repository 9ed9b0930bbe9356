// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded random run of what a person can do to the window: band counts,
// colours, typing, deleting and pasting in the value field, units, tolerances,
// TCRs and the about box. After every action the window must show what the
// person's own actions call for, whatever came before: no two answers that
// contradict each other, and no value read from a text the person did not
// give. RESISTOR_MONKEY_SEED replays a run, RESISTOR_MONKEY_ACTIONS sets its
// length.
#include "sharedcases.h"
#include "windowfixture.h"

#include "conversion.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int defaultActionCount = 100000;
// The field's promise: a text of up to 32 characters is taken, and an edit
// that would make it longer is refused whole.
constexpr int longestFieldText = 32;
// Painting now and then puts every state the run reaches on screen as well.
constexpr int actionsBetweenPaints = 512;

// The ten boxes of the window, band boxes 1 to 6 first.
enum Box { band1, band2, band3, band4, band5, band6, bandCount, unitBox, toleranceBox, tcrBox };
constexpr int boxCount = tcrBox + 1;
constexpr int bandBoxCount = band6 + 1;
constexpr int bandCountEntries = sixBands + 1;
constexpr int unitEntries = static_cast<int>(unitNames.size());
constexpr std::array<int, boxCount> listSizes{
    band::colourCount, band::colourCount, band::colourCount, band::colourCount, band::colourCount,
    band::colourCount, bandCountEntries,  unitEntries,       band::entryCount,  band::entryCount};

// The shown indexes always lie in their lists: brokenLists() checks it.
band::Colour shownColour(int index)
{
    return band::colourAt(index).value();
}
// The band count index from which band boxes 1 to 4, 5 and 6 can be used.
constexpr std::array<int, bandBoxCount> firstCountEnabling{fourBands, fourBands, fourBands,
                                                           fourBands, fiveBands, sixBands};

// What the window shows, as far as its guarantees go.
struct Shown
{
    std::array<int, boxCount> index{};
    QString value;
    std::array<QRgb, bandBoxCount> paint{};

    bool operator==(const Shown &other) const
    {
        return index == other.index && value == other.value && paint == other.paint;
    }
    ValueBands valueBands() const
    {
        return {shownColour(index[band1]), shownColour(index[band2]), shownColour(index[band3]),
                shownColour(index[band4])};
    }
    void setValueBands(const ValueBands &bands)
    {
        std::transform(bands.begin(), bands.end(), index.begin(), band::indexOf);
    }

    QString text() const
    {
        QStringList parts;
        for (int box = 0; box < boxCount; ++box)
            parts << QString::number(index[box]);
        for (const QRgb colour : paint)
            parts << QColor(colour).name();
        return QStringLiteral("boxes %1, value \"%2\" (%3 characters)")
            .arg(parts.join(QLatin1Char(' ')), printable(value.left(40)))
            .arg(value.size());
    }

    // Tabs, line breaks and other invisible characters as escapes.
    static QString printable(const QString &text)
    {
        QString shown;
        for (const QChar character : text) {
            if (character.isPrint())
                shown += character;
            else
                // A number, as Qt 6.9 and later no longer take a char16_t for one.
                shown += QStringLiteral("\\u%1").arg(uint{character.unicode()}, 4, 16,
                                                     QLatin1Char('0'));
        }
        return shown;
    }
};

// Each band box wears the swatch of its colour; "Выберите" keeps the one before.
void paintAsShown(Shown &shown, const Shown &before)
{
    for (int box = 0; box < bandBoxCount; ++box) {
        const auto swatch = band::swatch(shownColour(shown.index[box]));
        shown.paint[box] = swatch ? QColor(*swatch).rgb() : before.paint[box];
    }
}

void showReadingOfBands(Shown &shown)
{
    const std::vector<Reading> readings = readingsOfBands(shown.valueBands());
    if (readings.empty()) {
        shown.index[unitBox] = indexOf(Unit::none);
        shown.value.clear();
        return;
    }
    shown.index[unitBox] = indexOf(readings.back().unit);
    shown.value = numberText(readings.back().number);
}

// The face of a box that no colour has painted: the style's own.
QRgb unpaintedFace()
{
    static const QRgb face = QComboBox().palette().color(QPalette::Button).rgb();
    return face;
}

// What the field and the unit box give: the bands of the typed value in the
// chosen unit, or none where the text is no value or no unit is chosen.
std::optional<ValueBands> bandsOfTheField(const Shown &shown)
{
    const Unit unit = unitAt(shown.index[unitBox]).value();
    if (unit == Unit::none)
        return std::nullopt;
    return bandsOfTypedValue(shown.value, unit);
}

// Bands 1 to 4 in the colours of what the field gives, or as at start,
// "Выберите" on the style's own face.
void showBandsOfTheField(Shown &shown, const Shown &before)
{
    const auto bands = bandsOfTheField(shown);
    shown.setValueBands(bands.value_or(ValueBands{}));
    paintAsShown(shown, before);
    if (!bands)
        std::fill(shown.paint.begin(), shown.paint.begin() + band4 + 1, unpaintedFace());
}

// With a unit, bands 1 to 4 take the colours of the typed value; without one,
// the person has asked for none and they stay as they are.
void showBandsOfTypedValue(Shown &shown, const Shown &before)
{
    if (unitAt(shown.index[unitBox]).value() == Unit::none)
        paintAsShown(shown, before);
    else
        showBandsOfTheField(shown, before);
}

// Two answers that contradict: without a band count, with a unit chosen, the
// field's value and the colours of bands 1 to 4 must be one resistance, or
// no value and no colours. Whatever the run did to get there.
QString contradiction(const Shown &shown)
{
    if (shown.index[bandCount] != noBandCount || unitAt(shown.index[unitBox]).value() == Unit::none)
        return {};
    Shown answer = shown;
    showBandsOfTheField(answer, shown);
    if (answer == shown)
        return {};
    return QStringLiteral("the field and unit call for\n  %1\nbut the bands show\n  %2")
        .arg(answer.text(), shown.text());
}

// What a person's change of one box sets off: with a band count, colours of
// bands 1 to 4 show their value, or an empty field and unit; without one, a
// unit shows the bands of the typed value, and so does the band count set
// back to "Выберите", which shows none where the field and unit give none;
// bands 5 and 6 and the tolerance and TCR boxes select each other, a colour
// without a tolerance or TCR the empty entry, which sets no band. Choosing
// the entry a box already shows sets off nothing.
Shown afterPick(const Shown &before, Box box, int index)
{
    Shown shown = before;
    if (before.index[box] == index)
        return shown;
    shown.index[box] = index;
    const bool counted = shown.index[bandCount] != noBandCount;
    switch (box) {
    case band1:
    case band2:
    case band3:
    case band4:
        if (counted)
            showReadingOfBands(shown);
        break;
    case band5:
        shown.index[toleranceBox]
            = band::toleranceEntry(shownColour(index)).value_or(band::noEntry);
        break;
    case band6:
        shown.index[tcrBox] = band::tcrEntry(shownColour(index)).value_or(band::noEntry);
        break;
    case toleranceBox:
        if (const auto colour = band::colourOfToleranceEntry(index))
            shown.index[band5] = band::indexOf(*colour);
        break;
    case tcrBox:
        if (const auto colour = band::colourOfTcrEntry(index))
            shown.index[band6] = band::indexOf(*colour);
        break;
    case unitBox:
        if (!counted) {
            showBandsOfTypedValue(shown, before);
            return shown;
        }
        break;
    case bandCount:
        // Back at "Выберите" the bands answer the field again.
        if (!counted) {
            showBandsOfTheField(shown, before);
            return shown;
        }
        break;
    }
    paintAsShown(shown, before);
    return shown;
}

// The field holds what was typed; without a band count, bands 1 to 4 take its
// colours. An edit that gives back the text it started from may not count as
// one. An edit that would not fit is refused whole: nothing changes.
std::vector<Shown> afterTyping(const Shown &before, const QString &edited)
{
    if (edited.size() > longestFieldText)
        return {before};
    Shown typed = before;
    typed.value = edited;
    if (typed.index[bandCount] != noBandCount)
        return {typed};
    Shown coloured = typed;
    showBandsOfTypedValue(coloured, before);
    if (edited != before.value)
        return {coloured};
    return {typed, coloured};
}

// The keys a combo box moves by, and where they take it.
struct BoxKey
{
    Qt::Key key;
    const char *name;
    int (*target)(int index, int size);
};
const std::array<BoxKey, 6> boxKeys{{
    {Qt::Key_Up, "Up", [](int index, int) { return std::max(index - 1, 0); }},
    {Qt::Key_PageUp, "PageUp", [](int index, int) { return std::max(index - 1, 0); }},
    {Qt::Key_Down, "Down", [](int index, int size) { return std::min(index + 1, size - 1); }},
    {Qt::Key_PageDown, "PageDown",
     [](int index, int size) { return std::min(index + 1, size - 1); }},
    {Qt::Key_Home, "Home", [](int, int) { return 0; }},
    {Qt::Key_End, "End", [](int, int size) { return size - 1; }},
}};

// Characters a person may type: mostly what numbers are made of, then letters
// of the units, other scripts' digits and separators, a character beyond the
// first plane (two UTF-16 units), and keys that type nothing.
QStringList keyTexts()
{
    QStringList texts = QString::fromUtf8("0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 . , . , - + e E "
                                          "к м О Ω µ ½ − ٣ ， １ 𝟗 🔥")
                            .split(QLatin1Char(' '));
    texts << QStringLiteral(" ") << QString(QChar(0x00a0)) << QStringLiteral("\t")
          << QString(QChar(0x0001));
    return texts;
}

// Texts a person may paste: numbers in every form the field meets, and others.
QStringList pastedTexts()
{
    return QString::fromUtf8("4.7|4,7|470|0.47|0,047|1e3|2.2E-1|9.9995|9.999996|999.9995|1000|"
                             "-5|0|nan|inf|-inf|1.2.3|1,000.5| 22 |0x10|4.7\n|47 КОм|١٢|"
                             "99999999999999999999999")
        .split(QLatin1Char('|'));
}

// Keys that edit the value field or move in it.
struct FieldKey
{
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    const char *name = nullptr;
};
const std::array<FieldKey, 2> erasingKeys{{
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
}};
const std::array<FieldKey, 4> cursorKeys{{
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
}};

enum Action {
    PickBandCount,
    PickColour,
    KeyInBox,
    TypeCharacter,
    EraseCharacter,
    MoveCursor,
    SelectAll,
    ClearField,
    Paste,
    PickUnit,
    PickTolerance,
    PickTcr,
    AboutBox,
    actionCount
};
const std::array<const char *, actionCount> actionNames{
    "band count", "colour", "box key", "character", "erase", "cursor",   "select all",
    "clear",      "paste",  "unit",    "tolerance", "TCR",   "about box"};
// How often a person does each, per hundred actions; the about box, which
// takes an event loop of its own, about once in five thousand.
const std::array<double, actionCount> actionWeights{4, 24, 6, 30, 10, 5, 2, 2, 4, 6, 3, 3, 0.02};

class Monkey
{
public:
    explicit Monkey(quint32 seed)
        : random(seed)
        , actionChoice(actionWeights.begin(), actionWeights.end())
        , field(form.value())
    {
        for (int box = 0; box < bandBoxCount; ++box)
            boxes[box] = form.bandBox(box + 1);
        boxes[bandCount] = form.bandCount();
        boxes[unitBox] = form.unit();
        boxes[toleranceBox] = form.tolerance();
        boxes[tcrBox] = form.tcr();
        form.window.show();
    }

    // Performs one random action; returns what the window broke, or nothing.
    QString step()
    {
        const Shown before = shown();
        const auto action = static_cast<Action>(actionChoice(random));
        ++tally[action];
        const Outcome outcome = perform(action, before);
        const Shown after = shown();
        QString broken = outcome.broken.isEmpty() ? brokenLists() : outcome.broken;
        if (broken.isEmpty())
            broken = contradiction(after);
        if (broken.isEmpty()
            && std::find(outcome.allowed.begin(), outcome.allowed.end(), after)
                == outcome.allowed.end())
            broken = QStringLiteral("the window shows\n  %1\ninstead of\n  %2")
                         .arg(after.text(), outcome.allowed.front().text());
        if (broken.isEmpty())
            return {};
        return QStringLiteral("%1, from\n  %2\n%3").arg(outcome.action, before.text(), broken);
    }

    QString tallyText() const
    {
        QStringList counts;
        for (int action = 0; action < actionCount; ++action)
            counts << QStringLiteral("%1 %2")
                          .arg(tally[action])
                          .arg(QLatin1String(actionNames[action]));
        return counts.join(QStringLiteral(", "));
    }

private:
    struct Outcome
    {
        QString action;
        std::vector<Shown> allowed; // the window must show one of these afterwards
        QString broken;
    };

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    template <typename List> const auto &anyOf(const List &list)
    {
        return list[uniform(0, static_cast<int>(list.size()) - 1)];
    }

    Shown shown() const
    {
        Shown now;
        for (int box = 0; box < boxCount; ++box)
            now.index[box] = boxes[box]->currentIndex();
        for (int box = 0; box < bandBoxCount; ++box)
            now.paint[box] = boxes[box]->palette().color(QPalette::Button).rgb();
        now.value = field->text();
        return now;
    }

    // Every list keeps its entries, every index lies in its list, and the band
    // count alone decides which band boxes can be used.
    QString brokenLists() const
    {
        const int countIndex = boxes[bandCount]->currentIndex();
        for (int box = 0; box < boxCount; ++box) {
            const QComboBox *list = boxes[box];
            if (list->count() != listSizes[box] || list->currentIndex() < 0
                || list->currentIndex() >= list->count())
                return QStringLiteral("%1 stands at %2 of %3 entries")
                    .arg(list->objectName())
                    .arg(list->currentIndex())
                    .arg(list->count());
            if (box < bandBoxCount && list->isEnabled() != (countIndex >= firstCountEnabling[box]))
                return QStringLiteral("band box %1 is %2 with band count %3")
                    .arg(box + 1)
                    .arg(QLatin1String(list->isEnabled() ? "enabled" : "disabled"))
                    .arg(countIndex);
        }
        return {};
    }

    Outcome perform(Action action, const Shown &before)
    {
        switch (action) {
        case PickBandCount:
            return pick(before, bandCount);
        case PickColour:
            return pickColour(before);
        case KeyInBox:
            return keyInBox(before);
        case TypeCharacter: {
            const QString text = anyOf(characters);
            return edit(before, QStringLiteral("typed \"%1\"").arg(text), [&text](QWidget *widget) {
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
            });
        }
        case EraseCharacter:
            return key(before, anyOf(erasingKeys));
        case MoveCursor:
            return key(before, anyOf(cursorKeys));
        case SelectAll:
            return key(before, {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"});
        case ClearField:
            return edit(before, QStringLiteral("cleared the field"), [](QWidget *widget) {
                QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(widget, Qt::Key_Backspace);
            });
        case Paste:
            return paste(before);
        case PickUnit:
            return pick(before, unitBox);
        case PickTolerance:
            return pick(before, toleranceBox);
        case PickTcr:
            return pick(before, tcrBox);
        case AboutBox:
            return aboutBox(before);
        case actionCount:
            break;
        }
        Q_UNREACHABLE();
    }

    // A person's choice of an entry in a list.
    Outcome pick(const Shown &before, Box box)
    {
        const int index = uniform(0, listSizes[box] - 1);
        boxes[box]->setCurrentIndex(index);
        return {
            QStringLiteral("picked %1 in %2").arg(QString::number(index), boxes[box]->objectName()),
            {afterPick(before, box, index)},
            {}};
    }

    Outcome pickColour(const Shown &before)
    {
        std::vector<Box> enabled;
        for (int box = 0; box < bandBoxCount; ++box) {
            if (boxes[box]->isEnabled())
                enabled.push_back(static_cast<Box>(box));
        }
        return enabled.empty() ? pick(before, bandCount) : pick(before, anyOf(enabled));
    }

    // A key pressed in any box, also in one that cannot be used.
    Outcome keyInBox(const Shown &before)
    {
        const auto box = static_cast<Box>(uniform(0, boxCount - 1));
        const BoxKey &boxKey = anyOf(boxKeys);
        QComboBox *list = boxes[box];
        const bool enabled = list->isEnabled();
        QTest::keyClick(list, boxKey.key);
        const QString action = QStringLiteral("pressed %1 in %2 (%3)")
                                   .arg(QLatin1String(boxKey.name), list->objectName(),
                                        QLatin1String(enabled ? "enabled" : "disabled"));
        if (!enabled)
            return {action, {before}, {}};
        return {
            action, {afterPick(before, box, boxKey.target(before.index[box], listSizes[box]))}, {}};
    }

    // The same keys go to a plain line edit holding the field's text, cursor and
    // selection, with no limit of its own: the field must come out as that one
    // does, or as it was where that one's text is longer than the field takes.
    Outcome edit(const Shown &before, const QString &action,
                 const std::function<void(QWidget *)> &keys)
    {
        if (twin.text() != field->text())
            twin.setText(field->text());
        if (field->hasSelectedText())
            twin.setSelection(field->selectionStart(), field->selectionLength());
        else
            twin.setCursorPosition(field->cursorPosition());
        keys(&twin);
        keys(field);
        return {action, afterTyping(before, twin.text()), {}};
    }

    Outcome key(const Shown &before, const FieldKey &fieldKey)
    {
        return edit(before, QStringLiteral("pressed %1").arg(QLatin1String(fieldKey.name)),
                    [&fieldKey](QWidget *widget) {
                        QTest::keyClick(widget, fieldKey.key, fieldKey.modifiers);
                    });
    }

    // Mostly a short text; rarely one longer than the field takes.
    Outcome paste(const Shown &before)
    {
        QString text;
        if (uniform(0, 199) == 0) {
            for (int length = uniform(1000, 40000); text.size() < length;)
                text += anyOf(characters);
        } else if (uniform(0, 1) == 0) {
            text = anyOf(pasted);
        } else {
            for (int length = uniform(1, 20); text.size() < length;)
                text += anyOf(characters);
        }
        QGuiApplication::clipboard()->setText(text);
        return edit(
            before, QStringLiteral("pasted %1 characters").arg(text.size()),
            [](QWidget *widget) { QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier); });
    }

    Outcome aboutBox(const Shown &before)
    {
        bool aboutBoxOpened = false;
        onModalDialog([&aboutBoxOpened](QWidget *dialog) {
            aboutBoxOpened = qobject_cast<QMessageBox *>(dialog) != nullptr;
        });
        form.widget<QAction>("action_2")->trigger();
        return {QStringLiteral("opened and closed the about box"),
                {before},
                aboutBoxOpened ? QString() : QStringLiteral("no about box opened")};
    }

    std::mt19937 random;
    std::discrete_distribution<int> actionChoice;
    const QStringList characters = keyTexts();
    const QStringList pasted = pastedTexts();
    WindowFixture form;
    std::array<QComboBox *, boxCount> boxes{};
    QLineEdit *field;
    QLineEdit twin;
    std::array<int, actionCount> tally{};
};

quint32 seedOfRun()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("RESISTOR_MONKEY_SEED").toUInt(&given);
    return given ? seed : std::random_device()();
}

int actionsOfRun()
{
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("RESISTOR_MONKEY_ACTIONS", &given);
    return given ? actions : defaultActionCount;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void everyGuaranteeHoldsThroughALongRandomRun();
};

void TestMonkey::everyGuaranteeHoldsThroughALongRandomRun()
{
    const quint32 seed = seedOfRun();
    const int actions = actionsOfRun();
    qInfo("seed %u, %d actions; RESISTOR_MONKEY_SEED=%u replays this run", seed, actions, seed);

    Monkey monkey(seed);
    QElapsedTimer clock;
    clock.start();
    for (int action = 1; action <= actions; ++action) {
        const QString broken = monkey.step();
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("action %1 of the run with seed %2: %3")
                                 .arg(action)
                                 .arg(seed)
                                 .arg(broken)));
        if (action % actionsBetweenPaints == 0)
            QCoreApplication::processEvents();
    }
    qInfo("%d actions in %.1f s: %s", actions, double(clock.elapsed()) / 1000,
          qPrintable(monkey.tallyText()));
}

// Qt Test stops a test function after five minutes; a run is given a
// millisecond for each action, ten times what one takes, and five minutes at least.
int main(int argc, char *argv[])
{
    constexpr qint64 leastTimeout = qint64{5} * 60 * 1000;
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::max<qint64>(leastTimeout, actionsOfRun())));
    QApplication application(argc, argv);
    TestMonkey test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"
