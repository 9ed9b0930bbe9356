// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colournames.h"

#include <QByteArray>

namespace band {

// Looks up a colour's English name by position, so the names must stay in the order that indexOf
// counts.
const char *nameOf(Colour colour)
{
    static constexpr std::array<const char *, colourCount> names{
        "none",   "silver", "gold", "black",  "brown", "red",  "orange",
        "yellow", "green",  "blue", "violet", "grey",  "white"};
    return names.at(static_cast<std::size_t>(indexOf(colour)));
}

char *toString(Colour colour)
{
    // QTest frees this string with delete[], so it needs its own copy.
    return qstrdup(nameOf(colour));
}

} // namespace band
