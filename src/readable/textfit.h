// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a text is shown in a place of fixed size: whole in its font, whole in a
// slightly smaller one, or shortened with an ellipsis that keeps its meaning.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace readable {

// What a text shows in its place: the whole text, in the widget's font or a
// smaller one, or shortened.
struct Fitted
{
    QString text;
    QFont font;
};

// How far a text may shrink before it is shortened: slightly, which keeps the
// form's look, or as far as any text may, for a text that shortening would
// make look like another ("Ab…" could be both "Abacus" and "Abbey").
enum class Shrink { slightly, asFarAsReadable };

// A text that does not fit the room, in width or height, shown whole in a
// smaller font, or else shortened in the largest font whose line fits the
// room's height: a text that ends in a number keeps the number, which tells
// such texts apart, anything else its start. Measured with the fractional metrics that text is laid
// out with.
Fitted fitted(const QString &text, const QFont &font, const QSizeF &room,
              Shrink shrink = Shrink::slightly);

// A room as wide as a box's or label's text may be, and as tall as need be:
// a style centres the line on its place and lets it reach past it.
QSizeF roomOfWidth(qreal width);

} // namespace readable
