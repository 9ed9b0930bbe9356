// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A band box's face in its band's colour: worn as the band is picked, taken
// off where a box shows no colour, and worn anew, with its text colours found
// again, when the style or the desktop's palette changes.
#pragma once

#include "bandtable.h"

#include <QObject>
#include <QPalette>

#include <optional>

class QComboBox;

namespace swatch {

// The box wears the colour's swatch: the palette that Qt derives from it,
// with a button text colour in every colour group that is readable on the
// face as the box's style draws it at the box's size. A colour without a
// swatch ("Выберите") leaves the box as it is.
void wear(QComboBox *box, band::Colour colour);
// The box shows no colour: it takes the desktop's palette again.
void takeOff(QComboBox *box);

} // namespace swatch

// The swatch a box wears, worn again for a new style or desktop palette,
// which its text colours were chosen for, and for a new size of the box, whose
// face a style may shade otherwise; a box that wears none is left as it is.
// The box's first swatch gives it one.
class SwatchRenewal : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SwatchRenewal)

public:
    explicit SwatchRenewal(QComboBox *box);
    ~SwatchRenewal() override = default;

    // Where a style sheet sets a palette of its own, the palette does not
    // say whether the box wears a swatch, so the renewal keeps it.
    std::optional<band::Colour> worn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *box;
};
