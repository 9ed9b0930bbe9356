// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's controls by what they are for, and what the band count box's
// entry asks of the window: the one place where the form's object names get
// their meaning.
#pragma once

#include <QList>

#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace Ui {
class Resistor;
}

struct FormControls
{
    explicit FormControls(const Ui::Resistor &form);

    // The unit, tolerance, TCR and band count boxes, then band boxes 1 to 6.
    QList<QComboBox *> boxes() const;
    // The labels that the form shows, and its groups.
    QList<QLabel *> labels() const { return {valueLabel, bandCountLabel}; }
    QList<QGroupBox *> groups() const { return {valueGroup, bandGroup, hintGroup}; }

    QLabel *valueLabel;
    QLineEdit *value;
    QComboBox *unit;
    QComboBox *tolerance;
    QComboBox *tcr;
    QLabel *bandCountLabel;
    QComboBox *bandCount;
    // Band boxes 1 to 6: three digits, the multiplier, the tolerance and the TCR.
    std::array<QComboBox *, 6> bands;
    // The value with its unit, tolerance and TCR; the bands; the hint.
    QGroupBox *valueGroup;
    QGroupBox *bandGroup;
    QGroupBox *hintGroup;
    QTextEdit *hint;
    // "Закрыть" in "Файл", "О программе" in "Справка".
    QAction *close;
    QAction *about;
};

// With a band count chosen the user picks colours and reads the value; at
// "Выберите" the user types a value and reads the colours; an index outside
// the box's list asks for neither.
enum class Direction { none, fromColours, fromValue };
Direction directionOf(const QComboBox *bandCount);

// How many band boxes, from the first, the band count lets the user pick:
// none at "Выберите", else 4, 5 or 6.
int usableBands(const QComboBox *bandCount);
