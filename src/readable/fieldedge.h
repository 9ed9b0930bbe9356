// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit that can be found and whose focus is seen in any style: many
// styles draw its edge too faint against the window and its focus too thin.
#pragma once

#include <QList>

class QLineEdit;

namespace readable {

// Each field paints itself as its style draws it, then its edge all round in
// the colour nearest to what the window draws around it that stands out from
// it by 3:1 (WCAG 2's non-text contrast), measured again as the field moves
// or its style or palette changes; and with the keyboard's focus a 2-px ring
// inside that edge in its text colour, which stands out from the field's
// face as its text does.
void showFieldEdges(const QList<QLineEdit *> &fields);

} // namespace readable
