// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A real Resistor window, its controls by what they are for, driven
// the way a person drives them: picks in the boxes, keys in the value field.
#pragma once

#include "colournames.h"
#include "formcontrols.h"
#include "resistor.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QTest>

#include <functional>

// The band count box's entries.
enum BandCountEntry { noBandCount, fourBands, fiveBands, sixBands };

class WindowFixture
{
public:
    template <typename T = QWidget> T *widget(const char *name) const
    {
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        if (found == nullptr)
            qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }

    // Band boxes 1 to 6.
    QComboBox *bandBox(int band) const;
    QComboBox *bandCount() const { return window.controls().bandCount; }
    QComboBox *unit() const { return window.controls().unit; }
    QComboBox *tolerance() const { return window.controls().tolerance; }
    QComboBox *tcr() const { return window.controls().tcr; }
    QLineEdit *value() const { return window.controls().value; }
    // The list that band box 5 or 6 stands for: the tolerances or the TCRs.
    QComboBox *entriesOf(int band) const { return band == 5 ? tolerance() : tcr(); }

    // The colour that band box 1 to 6 shows, and a pick of one.
    band::Colour colourOfBand(int band) const;
    void setColourOfBand(int band, band::Colour colour) const;
    // Bands 1 to 4.
    QList<band::Colour> valueBands() const;
    void setValueBands(const QList<band::Colour> &bands) const;
    static void pick(QComboBox *box, const QString &entry);

    // Shows the window and waits until it is on the screen.
    void show();

    // Real key events, one per character, so that the field emits textEdited
    // as it does for a person; QTest::keyClicks would lose non-Latin text.
    void type(const QString &text) const;
    void eraseAll() const;
    // "Вставить" from the value field's context menu, opened with the right
    // button or the Menu key.
    void pasteFromTheContextMenu(bool fromTheKeyboard) const;

    Resistor window;
};

// The entries of every band box's list, "Выберите" first.
QStringList bandItemTexts();
// The swatch that a list item and a box face show for a colour; invalid for none.
QColor swatchOf(band::Colour colour);

// Test rows of every band box in every colour (columns band, colour,
// enabled), in a usable box (six bands) and in one that shows an answer
// (no band count).
void addEveryColourOfEveryBandBox();

// Runs check on the first modal dialog that opens, then dismisses it.
void onModalDialog(const std::function<void(QWidget *)> &check);
