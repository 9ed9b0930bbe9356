// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form's hint pane, disabled so that it takes no focus, but read all the
// same, and whole without scrolling.
#pragma once

#include <QtGlobal>

class QTextEdit;

namespace readable {

// Keeps the pane's disabled text in the colour of an enabled pane's, through
// every change of the desktop's palette, and the whole text in view: its
// size grows in points with the font as the form does from designPoints
// (formgrowth.h), and where a font or style leaves the pane too small for it,
// the text takes the pane's margin, then shrinks in half points, never below
// smallestPoints, grown alike.
void keepHintWhole(QTextEdit *pane, qreal designPoints, qreal smallestPoints);

} // namespace readable
