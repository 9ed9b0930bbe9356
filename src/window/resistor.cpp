// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resistor.h"
#include "ui_resistor.h"

#include "bandswatch.h"
#include "bandtable.h"
#include "contrast.h"
#include "conversion.h"
#include "formcontrols.h"
#include "grouptitles.h"
#include "livedescriptions.h"
#include "openlist.h"
#include "readableentries.h"
#include "readablehint.h"
#include "readablelabels.h"
#include "wholeformsize.h"
#include "wholeinput.h"

#include <QColor>
#include <QMessageBox>
#include <QScrollBar>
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

} // namespace

Resistor::Resistor(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::Resistor>())
{
    initResources();
    ui->setupUi(this);
    takeInputWhole(ui->lineEdit, longestValueText,
                   QStringLiteral("Не принято: в поле помещается не больше %1 знаков")
                       .arg(longestValueText));

    // Each band box paints itself before any other slot of its signal runs,
    // so the paint connections come first; none may exist while the form
    // fills the lists. Every connection is made by signature, so that a
    // caller can undo it by signature.
    connectBandBox(ui->comboBox_3, SLOT(combi3()));
    connectBandBox(ui->comboBox_4, SLOT(combi4()));
    connectBandBox(ui->comboBox_5, SLOT(combi5()));
    connectBandBox(ui->comboBox_6, SLOT(combi6()));
    connectBandBox(ui->comboBox_7, SLOT(combi7()));
    connect(ui->comboBox_2, SIGNAL(currentIndexChanged(int)), this, SLOT(enablecombi7_8()));
    connectBandBox(ui->comboBox_8, SLOT(combi8()));

    for (QComboBox *bandBox : FormControls(*ui).bands)
        bandBox->setEnabled(false);
    keepTextsReadable();
    // As tall as the bars need to leave the form whole, from when it is shown.
    new WholeFormSize(this); // owned by the window
    // The desktop's keys to quit, and Ctrl+Q where it names none.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    ui->action->setShortcuts(quitKeys);

    connect(ui->comboBox_3, SIGNAL(currentIndexChanged(int)), this, SLOT(mark()));
    connect(ui->comboBox_4, SIGNAL(currentIndexChanged(int)), this, SLOT(mark()));
    connect(ui->comboBox_5, SIGNAL(currentIndexChanged(int)), this, SLOT(mark()));
    connect(ui->comboBox_6, SIGNAL(currentIndexChanged(int)), this, SLOT(mark()));
    connect(ui->comboBox_7, SIGNAL(currentIndexChanged(int)), this, SLOT(dopusk()));
    connect(ui->comboBox_8, SIGNAL(currentIndexChanged(int)), this, SLOT(temp()));
    connect(ui->lineEdit, SIGNAL(textEdited(QString)), this, SLOT(mark_to_combo()));
    connect(ui->comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(mark_to_combo()));
    connect(ui->comboBox_9, SIGNAL(currentIndexChanged(int)), this, SLOT(obr_dopusk()));
    connect(ui->comboBox_10, SIGNAL(currentIndexChanged(int)), this, SLOT(obr_temp()));
    connect(ui->action, SIGNAL(triggered()), this, SLOT(close()));
    connect(ui->action_2, SIGNAL(triggered()), this, SLOT(about()));
    nameWhatHasNoText();
    // Last, so that a change is described once the window's own slots have run.
    keepDescriptionsCurrent();
}

// Ui::Resistor is complete only here.
Resistor::~Resistor() = default;

// Each owned by the window, but the hint's, owned by its pane.
void Resistor::keepTextsReadable()
{
    const QList<QComboBox *> boxes = FormControls(*ui).boxes();
    new ReadableEntries(boxes, this);
    new OpenLists(boxes, this);
    new ReadableLabels({ui->label, ui->label_2}, this);
    new GroupTitles({ui->groupBox, ui->groupBox_2, ui->groupBox_3}, this);
    new ReadableHint(ui->textEdit);
}

void Resistor::keepDescriptionsCurrent()
{
    new LiveDescriptions(FormControls(*ui), this); // owned by the window
}

// What a screen reader finds in the tree, though it is not seen or has no text.
void Resistor::nameWhatHasNoText()
{
    // The empty tool bar's button for what does not fit.
    const QList<QToolButton *> buttons = ui->mainToolBar->findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        button->setAccessibleName(QStringLiteral("Другие кнопки панели инструментов"));
    ui->textEdit->horizontalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка подсказки"));
    ui->textEdit->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка подсказки"));
    for (QComboBox *box : {ui->comboBox, ui->comboBox_9, ui->comboBox_10})
        box->setItemData(0, QStringLiteral("пусто"), Qt::AccessibleTextRole);
}

// Each colour's item in its swatch, with a text readable on it.
void Resistor::colourItems(QComboBox *bandBox)
{
    // The same for the six boxes, so made once.
    static const QList<QMap<int, QVariant>> itemColours = [] {
        QList<QMap<int, QVariant>> colours;
        for (int index = 0; index < band::colourCount; ++index) {
            const auto swatch = band::swatch(band::colourAt(index).value());
            if (!swatch) {
                colours << QMap<int, QVariant>();
                continue;
            }
            const QColor background(*swatch);
            colours << QMap<int, QVariant>{{Qt::BackgroundRole, background},
                                           {Qt::ForegroundRole, readableTextOn(background)}};
        }
        return colours;
    }();
    for (int index = 0; index < band::colourCount; ++index) {
        if (!itemColours.at(index).isEmpty())
            bandBox->model()->setItemData(bandBox->model()->index(index, 0), itemColours.at(index));
    }
}

void Resistor::connectBandBox(QComboBox *bandBox, const char *paintSlot)
{
    colourItems(bandBox);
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
    paint(ui->comboBox_3);
}

void Resistor::combi4()
{
    paint(ui->comboBox_4);
}

void Resistor::combi5()
{
    paint(ui->comboBox_5);
}

void Resistor::combi6()
{
    paint(ui->comboBox_6);
}

void Resistor::combi7()
{
    paint(ui->comboBox_7);
}

void Resistor::combi8()
{
    paint(ui->comboBox_8);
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
    const std::optional<band::Colour> colour = colourOf(ui->comboBox_7);
    if (!colour)
        return;
    if (const auto entry = band::toleranceEntry(*colour))
        ui->comboBox_9->setCurrentIndex(*entry);
}

void Resistor::temp()
{
    const std::optional<band::Colour> colour = colourOf(ui->comboBox_8);
    if (!colour)
        return;
    if (const auto entry = band::tcrEntry(*colour))
        ui->comboBox_10->setCurrentIndex(*entry);
}

void Resistor::obr_dopusk()
{
    if (const auto colour = band::colourOfToleranceEntry(ui->comboBox_9->currentIndex()))
        ui->comboBox_7->setCurrentIndex(band::indexOf(*colour));
}

void Resistor::obr_temp()
{
    if (const auto colour = band::colourOfTcrEntry(ui->comboBox_10->currentIndex()))
        ui->comboBox_8->setCurrentIndex(band::indexOf(*colour));
}

void Resistor::about()
{
    const QString body = QStringLiteral("Это первая первая версия программы \n"
                                        "Вторая хз когда будет\n"
                                        "\n"
                                        "Распространяется бесплатно");
    QMessageBox::about(this, QStringLiteral("О программе :)"), body);
}
