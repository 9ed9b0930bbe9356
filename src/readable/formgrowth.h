// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form of fixed places that grows with a font larger than the one it was
// drawn for, in a window of one size as tall as its bars need.
#pragma once

#include <QtGlobal>

class QMainWindow;
class QWidget;

namespace readable {

// How far a form and its texts grow with a widget's font: its size in pixels
// over that of the font of designPoints at 96 dpi the form was drawn for, and
// 1 up to a twentieth past it, as at the 100 dpi of an X server that names no
// font resolution.
qreal fontGrowth(const QWidget *widget, qreal designPoints);
// How far a text that the form sizes in points grows with a widget's font:
// its points over the design's, where the form grows, since points already
// grow with the font resolution.
qreal pointGrowth(const QWidget *widget, qreal designPoints);

// The window's form places its widgets at fixed pixels, drawn for the font
// of designPoints at 96 dpi. With a larger font every place and size of the
// form grows by the font's growth, so that each text fits its place as it
// did, and shrinks back with the font; the window is as wide as the grown
// form and as tall as the bars, which keep their own heights, need to leave
// it whole. The growth stops where the window, frame included, would leave
// its screen's free area, on a screen scaled too far for the form even below
// the size drawn, down to half of it: the form keeps that size, and its texts
// fit it as at any size. A window that grows past its screen's edge comes
// back onto it; one that grows before the window manager has placed it is
// left for the window manager to place whole at its new size, with room
// kept for a likely frame until the window manager names its own. The size is
// worked out again when the style or the font of the window or of a bar
// changes, or the window is moved to another screen, and the window keeps
// its minimum and maximum at it, which the user cannot change. The window's
// size and the form's places, as they stand now, are those it was drawn at.
void growWithFont(QMainWindow *window, qreal designPoints);

} // namespace readable
