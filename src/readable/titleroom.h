// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a group's title can stand clear of its controls: styles such as
// Breeze and Oxygen centre a title where a form's controls may stand.
#pragma once

#include <QRectF>

#include <optional>

class QGroupBox;

namespace readable {

// The room for a group's title: the top edge of the group, above the control
// at its left edge and left of the first control beside that.
QRectF titleRoom(const QGroupBox *group);

// That room, where the group's style would draw its title under a control;
// none where the style's own place is clear or the group has no title.
std::optional<QRectF> roomOfACoveredTitle(const QGroupBox *group);

} // namespace readable
