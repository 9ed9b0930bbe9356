// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resistor.h"
#include "ui_resistor.h"

#include "bandswatch.h"
#include "bandtable.h"
#include "conversion.h"
#include "drawnicon.h"
#include "fieldedge.h"
#include "formcontrols.h"
#include "formgrowth.h"
#include "hintpane.h"
#include "livedescriptions.h"
#include "openingkey.h"
#include "openlists.h"
#include "textpainting.h"
#include "wholeinput.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <optional>

// The window library is static, so its icon resource is not registered by
// itself; Q_INIT_RESOURCE may not stand in a namespace, an anonymous one included.
static void initResources() // NOLINT(misc-use-anonymous-namespace)
{
    Q_INIT_RESOURCE(resistor);
}

namespace {

// More than any resistance needs, in any form the field reads.
constexpr int longestValueText = 32;
// The font the form was drawn for, at 96 dpi, and the least the hint's text,
// which the form gives 7 pt, may shrink to.
constexpr qreal designPoints = 9;
constexpr qreal smallestHintPoints = 5.5;

// The one place where a band box's position becomes a colour; an index that
// is no entry of the list (-1 for an empty box) is no colour.
std::optional<band::Colour> colourOf(const QComboBox *bandBox)
{
    return band::colourAt(bandBox->currentIndex());
}

// Bands 1 to 4; an index outside the list reads as "Выберите", which gives no value.
ValueBands valueBandsOf(const FormControls &controls)
{
    ValueBands bands{};
    for (std::size_t position = 0; position < bands.size(); ++position)
        bands[position] = colourOf(controls.bands.at(position)).value_or(band::Colour::none);
    return bands;
}

// The unit box's unit, if it has one chosen.
std::optional<Unit> chosenUnit(const FormControls &controls)
{
    const std::optional<Unit> unit = unitAt(controls.unit->currentIndex());
    return unit && *unit != Unit::none ? unit : std::nullopt;
}

// Bands 1 to 4 in the colours of a typed value. Without them the boxes look
// as at start, keeping none of an earlier value's colours. Each box's own
// slots run inside its setCurrentIndex, before the next box is set.
void showValueBands(const FormControls &controls, const std::optional<ValueBands> &bands)
{
    for (std::size_t position = 0; position < std::tuple_size_v<ValueBands>; ++position) {
        QComboBox *box = controls.bands.at(position);
        box->setCurrentIndex(band::indexOf(bands ? (*bands)[position] : band::Colour::none));
        if (!bands)
            swatch::takeOff(box);
    }
}

// Every text of the form readable and whole, at any size of the font.
void keepTextsReadable(QMainWindow *window, const FormControls &controls)
{
    const QList<QComboBox *> boxes = controls.boxes();
    readable::fitEntries(boxes);
    readable::showListsWhole(boxes);
    readable::fitLabels(controls.labels());
    readable::showFieldEdges({controls.value});
    readable::keepTitlesClear(controls.groups());
    readable::keepHintWhole(controls.hint, designPoints, smallestHintPoints);
    // As tall as the bars need to leave the form whole, from when it is shown.
    readable::growWithFont(window, designPoints);
}

// What a screen reader finds in the tree, though it is not seen or has no text.
void nameWhatHasNoText(const QMainWindow *window, const FormControls &controls)
{
    // The empty tool bar's button for what does not fit.
    const QList<QToolButton *> buttons
        = window->findChild<QToolBar *>()->findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        button->setAccessibleName(QStringLiteral("Другие кнопки панели инструментов"));
    controls.hint->horizontalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка подсказки"));
    controls.hint->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка подсказки"));
    for (QComboBox *box : {controls.unit, controls.tolerance, controls.tcr})
        box->setItemData(0, QStringLiteral("пусто"), Qt::AccessibleTextRole);
}

} // namespace

Resistor::Resistor(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::Resistor>())
{
    initResources();
    nameTheKeyThatOpensLists();
    ui->setupUi(this);
    setWindowIcon(drawnIcon(QStringLiteral(":/icons/png")));
    const FormControls controls(*ui);
    takeInputWhole(
        controls.value, longestValueText,
        QStringLiteral("Не принято: в поле помещается не больше %1 знаков").arg(longestValueText));

    // Each band box paints itself before any other slot of its signal runs,
    // so the paint connections come first; none may exist while the form
    // fills the lists. Every connection is made by signature, so that a
    // caller can undo it by signature.
    const auto &bands = controls.bands;
    connectBandBox(bands[0], SLOT(combi3()));
    connectBandBox(bands[1], SLOT(combi4()));
    connectBandBox(bands[2], SLOT(combi5()));
    connectBandBox(bands[3], SLOT(combi6()));
    connectBandBox(bands[4], SLOT(combi7()));
    connect(controls.bandCount, SIGNAL(currentIndexChanged(int)), this, SLOT(enablecombi7_8()));
    connectBandBox(bands[5], SLOT(combi8()));

    for (QComboBox *bandBox : bands)
        bandBox->setEnabled(false);
    keepTextsReadable(this, controls);
    // The desktop's keys to quit, and Ctrl+Q where it names none.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    controls.close->setShortcuts(quitKeys);

    connect(bands[0], SIGNAL(currentIndexChanged(int)), this, SLOT(mark()));
    connect(bands[1], SIGNAL(currentIndexChanged(int)), this, SLOT(mark()));
    connect(bands[2], SIGNAL(currentIndexChanged(int)), this, SLOT(mark()));
    connect(bands[3], SIGNAL(currentIndexChanged(int)), this, SLOT(mark()));
    connect(bands[4], SIGNAL(currentIndexChanged(int)), this, SLOT(dopusk()));
    connect(bands[5], SIGNAL(currentIndexChanged(int)), this, SLOT(temp()));
    connect(controls.value, SIGNAL(textEdited(QString)), this, SLOT(mark_to_combo()));
    connect(controls.unit, SIGNAL(currentIndexChanged(int)), this, SLOT(mark_to_combo()));
    connect(controls.tolerance, SIGNAL(currentIndexChanged(int)), this, SLOT(obr_dopusk()));
    connect(controls.tcr, SIGNAL(currentIndexChanged(int)), this, SLOT(obr_temp()));
    connect(controls.close, SIGNAL(triggered()), this, SLOT(close()));
    connect(controls.about, SIGNAL(triggered()), this, SLOT(about()));
    nameWhatHasNoText(this, controls);
    // Last, so that a change is described once the window's own slots have run.
    describeLive(controls, this);
}

FormControls Resistor::controls() const
{
    return FormControls(*ui);
}

// Ui::Resistor is complete only here.
Resistor::~Resistor() = default;

void Resistor::connectBandBox(QComboBox *bandBox, const char *paintSlot)
{
    swatch::colourEntries(bandBox);
    connect(bandBox, SIGNAL(currentIndexChanged(int)), this, paintSlot);
}

void Resistor::paint(QComboBox *bandBox)
{
    // "Выберите" keeps the colour last chosen.
    if (const std::optional<band::Colour> colour = colourOf(bandBox))
        swatch::wear(bandBox, *colour);
}

void Resistor::combi3()
{
    paint(FormControls(*ui).bands[0]);
}

void Resistor::combi4()
{
    paint(FormControls(*ui).bands[1]);
}

void Resistor::combi5()
{
    paint(FormControls(*ui).bands[2]);
}

void Resistor::combi6()
{
    paint(FormControls(*ui).bands[3]);
}

void Resistor::combi7()
{
    paint(FormControls(*ui).bands[4]);
}

void Resistor::combi8()
{
    paint(FormControls(*ui).bands[5]);
}

void Resistor::enablecombi7_8()
{
    const FormControls controls(*ui);
    const auto usable = static_cast<std::size_t>(usableBands(controls.bandCount));
    for (std::size_t position = 0; position < controls.bands.size(); ++position)
        controls.bands.at(position)->setEnabled(position < usable);
    // Back at "Выберите" the bands answer the field again: they show what its
    // text and unit give, or nothing, never a value the field no longer holds.
    if (directionOf(controls.bandCount) == Direction::fromValue) {
        const std::optional<Unit> unit = chosenUnit(controls);
        showValueBands(controls,
                       unit ? bandsOfTypedValue(controls.value->text(), *unit) : std::nullopt);
    }
}

void Resistor::mark()
{
    const FormControls controls(*ui);
    if (directionOf(controls.bandCount) != Direction::fromColours)
        return;
    const std::vector<Reading> readings = readingsOfBands(valueBandsOf(controls));
    // The screen never keeps a value that the bands no longer give.
    if (readings.empty()) {
        controls.unit->setCurrentIndex(indexOf(Unit::none));
        controls.value->clear();
        return;
    }
    for (const Reading &reading : readings) {
        controls.unit->setCurrentIndex(indexOf(reading.unit));
        controls.value->setText(numberText(reading.number));
    }
}

void Resistor::mark_to_combo()
{
    const FormControls controls(*ui);
    if (directionOf(controls.bandCount) != Direction::fromValue)
        return;
    // With no unit chosen, typing leaves the bands as they are.
    if (const std::optional<Unit> unit = chosenUnit(controls))
        showValueBands(controls, bandsOfTypedValue(controls.value->text(), *unit));
}

void Resistor::dopusk()
{
    const FormControls controls(*ui);
    // A colour that carries no tolerance, "Выберите" among them, shows none.
    if (const std::optional<band::Colour> colour = colourOf(controls.bands[4]))
        controls.tolerance->setCurrentIndex(band::toleranceEntry(*colour).value_or(band::noEntry));
}

void Resistor::temp()
{
    const FormControls controls(*ui);
    if (const std::optional<band::Colour> colour = colourOf(controls.bands[5]))
        controls.tcr->setCurrentIndex(band::tcrEntry(*colour).value_or(band::noEntry));
}

void Resistor::obr_dopusk()
{
    const FormControls controls(*ui);
    if (const auto colour = band::colourOfToleranceEntry(controls.tolerance->currentIndex()))
        controls.bands[4]->setCurrentIndex(band::indexOf(*colour));
}

void Resistor::obr_temp()
{
    const FormControls controls(*ui);
    if (const auto colour = band::colourOfTcrEntry(controls.tcr->currentIndex()))
        controls.bands[5]->setCurrentIndex(band::indexOf(*colour));
}

void Resistor::about()
{
    const QString body = QStringLiteral("Это первая первая версия программы \n"
                                        "Вторая хз когда будет\n"
                                        "\n"
                                        "Распространяется бесплатно");
    QMessageBox::about(this, QStringLiteral("О программе :)"), body);
}
