// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the window's state: a control's accessible
// description says what it holds when the focus arrives at it, and on Qt 6.8
// and newer a changed answer is announced while the focus stays.
#pragma once

class QObject;
struct FormControls;

// Whether this Qt selects a box's entry in the box's hidden list, where a
// screen reader finds it: Qt 6.8 does; before, the list's selection followed
// only its popup. Asked of the Qt the program runs with, not the one it was
// built with.
bool qtShowsTheEntryOfABox();

// On Linux Qt names a box by its entry and a screen reader calls it by the
// label whose buddy it is, so each box gets a label, hidden where the window
// shows none. Before Qt 6.8 a screen reader has no other way to the entry of
// a labelled box, so there each box's description starts with its entry;
// Qt 6.8 shows the entry as the selection of the box's hidden list. The value
// field and the unit box also say the answer: with a band count, the value
// with its unit, tolerance and TCR; without one, the colours of bands 1 to 4.
// The rest of each description is the one the form gives, then what the
// control's tooltip says.
//
// A description is set as the focus arrives, before Qt tells the screen
// reader of the focus, and never while the control has it, its open list
// included: orca 43 cannot speak a description change of the control it is
// on, and keeping every description current would cost each pick as much
// again. A pick made while the focus stays is heard in the description the
// next time the focus comes, and announced where Qt can announce: at once
// for one key or pick, once after the last of a quick run of them.
// Before Qt 6.8 a box says nothing of its entry when the arrows change it
// closed, and the focus comes back from its list before the pick is made, so
// there the entry is heard as the focus of its item in the box's hidden list,
// once the box has the focus again and has its new entry; its description
// then leaves the entry out, which would be the old one.
// Nothing of this is done while no assistive technology listens.
void describeLive(const FormControls &controls, QObject *owner);
