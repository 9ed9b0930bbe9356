#include "resistor.h"
#include "ui_resistor.h"

#include "bandtable.h"
#include "conversion.h"

#include <QColor>
#include <QMessageBox>
#include <QPalette>

#include <array>
#include <optional>

// The window library is static, so its icon resource is not registered by itself.
static void initResources()
{
    Q_INIT_RESOURCE(resistor);
}

namespace {

const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);

constexpr int fourBands = 1;
constexpr int fiveBands = 2;
constexpr int sixBands = 3;

// A palette made from one colour derives every role of every colour group from
// it, which costs more than all the rest of a pick; so each swatch's palette is
// made once, at the first pick, and shared from then on.
const QPalette *swatchPalette(int index)
{
    static const auto palettes = [] {
        std::array<std::optional<QPalette>, band::count> made;
        for (int bandIndex = 0; bandIndex < band::count; ++bandIndex) {
            if (const auto swatch = band::swatch(bandIndex))
                made[bandIndex] = QPalette(QColor(*swatch));
        }
        return made;
    }();
    if (!band::isBand(index) || !palettes[index])
        return nullptr;
    return &*palettes[index];
}

} // namespace

Resistor::Resistor(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::Resistor)
{
    initResources();
    ui->setupUi(this);

    // Each band box paints itself before any other slot of its signal runs,
    // so the paint connections come first; none may exist while the form fills the lists.
    connectBandBox(ui->comboBox_3, &Resistor::combi3);
    connectBandBox(ui->comboBox_4, &Resistor::combi4);
    connectBandBox(ui->comboBox_5, &Resistor::combi5);
    connectBandBox(ui->comboBox_6, &Resistor::combi6);
    connectBandBox(ui->comboBox_7, &Resistor::combi7);
    connect(ui->comboBox_2, indexChanged, this, &Resistor::enablecombi7_8);
    connectBandBox(ui->comboBox_8, &Resistor::combi8);

    for (QComboBox *bandBox : {ui->comboBox_3, ui->comboBox_4, ui->comboBox_5, ui->comboBox_6,
                               ui->comboBox_7, ui->comboBox_8})
        bandBox->setEnabled(false);

    connect(ui->comboBox_3, indexChanged, this, &Resistor::mark);
    connect(ui->comboBox_4, indexChanged, this, &Resistor::mark);
    connect(ui->comboBox_5, indexChanged, this, &Resistor::mark);
    connect(ui->comboBox_6, indexChanged, this, &Resistor::mark);
    connect(ui->comboBox_7, indexChanged, this, &Resistor::dopusk);
    connect(ui->comboBox_8, indexChanged, this, &Resistor::temp);
    connect(ui->lineEdit, &QLineEdit::textEdited, this, &Resistor::mark_to_combo);
    connect(ui->comboBox, indexChanged, this, &Resistor::mark_to_combo);
    connect(ui->comboBox_9, indexChanged, this, &Resistor::obr_dopusk);
    connect(ui->comboBox_10, indexChanged, this, &Resistor::obr_temp);
    connect(ui->action, &QAction::triggered, this, &Resistor::close);
    connect(ui->action_2, &QAction::triggered, this, &Resistor::about);
}

Resistor::~Resistor()
{
    delete ui;
}

void Resistor::colourItems(QComboBox *bandBox)
{
    for (int index = 0; index < band::count; ++index) {
        if (const auto swatch = band::swatch(index))
            bandBox->setItemData(index, QColor(*swatch), Qt::BackgroundRole);
    }
}

void Resistor::connectBandBox(QComboBox *bandBox, void (Resistor::*paint)())
{
    colourItems(bandBox);
    connect(bandBox, indexChanged, this, paint);
}

void Resistor::paint(QComboBox *bandBox)
{
    // "Выберите" keeps the colour last chosen.
    if (const QPalette *palette = swatchPalette(bandBox->currentIndex()))
        bandBox->setPalette(*palette);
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
    const int bandCount = ui->comboBox_2->currentIndex();
    const bool digitsAndMultiplier = bandCount >= fourBands;
    for (QComboBox *bandBox : {ui->comboBox_3, ui->comboBox_4, ui->comboBox_5, ui->comboBox_6})
        bandBox->setEnabled(digitsAndMultiplier);
    ui->comboBox_7->setEnabled(bandCount >= fiveBands);
    ui->comboBox_8->setEnabled(bandCount >= sixBands);
}

void Resistor::mark()
{
    if (ui->comboBox_2->currentIndex() <= 0)
        return;
    const ValueBands bands{ui->comboBox_3->currentIndex(), ui->comboBox_4->currentIndex(),
                           ui->comboBox_5->currentIndex(), ui->comboBox_6->currentIndex()};
    for (const Reading &reading : readingsOfBands(bands)) {
        ui->comboBox->setCurrentIndex(reading.unitIndex);
        ui->lineEdit->setText(numberText(reading.number));
    }
}

void Resistor::mark_to_combo()
{
    if (ui->comboBox_2->currentIndex() != 0)
        return;
    const std::optional<ValueBands> bands
        = bandsOfTypedValue(ui->lineEdit->text(), ui->comboBox->currentIndex());
    if (!bands)
        return;
    // Each box's own slots run inside its setCurrentIndex, before the next box is set.
    const std::array<QComboBox *, 4> boxes{ui->comboBox_3, ui->comboBox_4, ui->comboBox_5,
                                           ui->comboBox_6};
    for (std::size_t position = 0; position < boxes.size(); ++position)
        boxes[position]->setCurrentIndex((*bands)[position]);
}

void Resistor::dopusk()
{
    const int dop = ui->comboBox_7->currentIndex();
    if (const auto tolerance = band::toleranceOfBand(dop))
        ui->comboBox_9->setCurrentIndex(*tolerance);
}

void Resistor::temp()
{
    const int temperature = ui->comboBox_8->currentIndex();
    if (const auto tcr = band::tcrOfBand(temperature))
        ui->comboBox_10->setCurrentIndex(*tcr);
}

void Resistor::obr_dopusk()
{
    if (const auto bandIndex = band::bandOfTolerance(ui->comboBox_9->currentIndex()))
        ui->comboBox_7->setCurrentIndex(*bandIndex);
}

void Resistor::obr_temp()
{
    if (const auto bandIndex = band::bandOfTcr(ui->comboBox_10->currentIndex()))
        ui->comboBox_8->setCurrentIndex(*bandIndex);
}

void Resistor::about()
{
    const QString body = QStringLiteral("Это первая первая версия программы \n"
                                        "Вторая хз когда будет\n"
                                        "\n"
                                        "Распространяется бесплатно");
    QMessageBox::about(this, QStringLiteral("О программе :)"), body);
}
