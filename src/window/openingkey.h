// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key that a screen reader names for a box: the one that opens its list.
// Qt names Down, which on a closed box picks the next entry instead.
#pragma once

// From now on every box that cannot be typed into tells assistive technology
// that Alt+Down opens its list, and is otherwise heard as Qt makes it heard.
// Called before any box is first asked for what it tells; calling it again
// changes nothing.
void nameTheKeyThatOpensLists();
