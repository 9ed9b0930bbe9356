// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon from the drawings made for its sizes, each read only when
// a size is asked for: a window that is never given an icon decodes none.
#pragma once

class QIcon;
class QString;

// The icon of the drawings named <name>-<side>.png in folder, each for its
// side; a size between them is the next larger drawing made smaller, a size
// beyond them the largest.
QIcon drawnIcon(const QString &folder);
