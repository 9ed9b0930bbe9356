// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formcontrols.h"
#include "ui_resistor.h"

#include <QComboBox>

namespace {

// The band count box's entries: "Выберите", then four, five and six bands.
constexpr int noBandCount = 0;
constexpr int fewestBands = 4;

} // namespace

FormControls::FormControls(const Ui::Resistor &form)
    : valueLabel(form.label)
    , value(form.lineEdit)
    , unit(form.comboBox)
    , tolerance(form.comboBox_9)
    , tcr(form.comboBox_10)
    , bandCountLabel(form.label_2)
    , bandCount(form.comboBox_2)
    , bands{form.comboBox_3, form.comboBox_4, form.comboBox_5,
            form.comboBox_6, form.comboBox_7, form.comboBox_8}
    , valueGroup(form.groupBox)
    , bandGroup(form.groupBox_2)
    , hintGroup(form.groupBox_3)
    , hint(form.textEdit)
    , close(form.action)
    , about(form.action_2)
{
}

QList<QComboBox *> FormControls::boxes() const
{
    return {unit,     tolerance, tcr,      bandCount, bands[0],
            bands[1], bands[2],  bands[3], bands[4],  bands[5]};
}

Direction directionOf(const QComboBox *bandCount)
{
    const int entry = bandCount->currentIndex();
    if (entry == noBandCount)
        return Direction::fromValue;
    // A box at no entry at all stands at -1.
    return entry > noBandCount ? Direction::fromColours : Direction::none;
}

int usableBands(const QComboBox *bandCount)
{
    if (directionOf(bandCount) != Direction::fromColours)
        return 0;
    return fewestBands - 1 + bandCount->currentIndex();
}
