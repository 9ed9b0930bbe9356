// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a box's open list shows: entries readable on the desktop's highlight,
// a ring on the entry the keyboard is on, a width that shows every entry
// whole, and the desktop's colours around the entries.
#pragma once

class QAbstractItemView;
class QComboBox;
class QObject;
class QWidget;

namespace openlist {

// Prepares a box's list when its popup is first polished, which is as it is
// first shown, however it is opened: a press, a key, showPopup(), a screen
// reader's action. The watcher then hears the popup's and the list's events,
// and answers them with the functions below.
void prepare(QWidget *popup, QAbstractItemView *list, QObject *watcher);

// The chosen entry, which lies on the desktop's highlight, in a text colour
// readable there, however the desktop's palette changes.
void makeHighlightReadable(QAbstractItemView *list);

// A box lends its palette to its popup; the popup's frame, empty area and
// scroll bar keep the colours of the window around the box, and only the
// entries wear their swatches.
void keepDesktopColours(QWidget *popup);

// A list at least as wide as its widest entry, with room for the scroll bar
// that a style showing fewer entries than the list has puts beside them; the
// box makes its popup as wide as the list needs.
void fitToEntries(QAbstractItemView *list);

// The ring on the keyboard's entry and the width fitted, as a list shows:
// also after a new style, which sends no new polish to the box.
void readyToShow(QAbstractItemView *list);

// A box puts its own delegate in for a new style, which it only does for one
// of its own: the ring comes off before, and goes back on after (ringAgain),
// with the list fitted to the new style's entries and an open one laid out
// again by its box.
void unringForANewStyle(QComboBox *box);
void ringAgain(QComboBox *box);

} // namespace openlist
