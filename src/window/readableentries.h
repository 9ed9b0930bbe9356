// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A box's entry, written readable on whatever face the box wears, whole or
// shortened to its place, and the ring that shows the keyboard focus.
#pragma once

#include "textpainting.h"

class QComboBox;

// Paints the boxes it watches as their own paint events would, except that a
// box writes its entry in its button text colour, an entry too wide for its
// place is shown in a smaller font or shortened, and whole in its tooltip,
// and a box with the focus wears a ring in its text colour instead of the
// style's highlight, which would hide a band's colour.
class ReadableEntries : public TextPainting
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadableEntries)

public:
    ReadableEntries(const QList<QComboBox *> &boxes, QObject *parent);
    ~ReadableEntries() override = default;

protected:
    bool paint(QWidget *widget) override;
    Shown shownText(QWidget *widget) const override;
};
