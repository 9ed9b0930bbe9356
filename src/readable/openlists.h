// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a box's open list shows: every entry at once, readable on the
// desktop's highlight, a ring on the entry the keyboard is on, a width that
// shows every entry whole, and the desktop's colours around the entries.
#pragma once

#include <QList>

class QComboBox;

namespace readable {

// Each box's list, however it is opened (a press, a key, showPopup(), a
// screen reader's action), shows all its entries where the screen has room,
// each whole, the chosen one readable on the highlight and ringed, in the
// colours of the window around the box; laid out again after a new style or
// font, also while it is open. Closed, with or without a pick, it stands on
// the box's entry again, as a screen reader reads it.
void showListsWhole(const QList<QComboBox *> &boxes);

} // namespace readable
