// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit that takes what is put into it whole or not at all: a paste, a
// drop, a middle-click or a key that would make its text longer than it holds
// leaves the text as it was, where a plain line edit would keep what fits and
// cut the rest without a word.
#pragma once

class QLineEdit;
class QString;

// Refuses each insertion into field that would make its text longer than
// longest characters, and tells why with notice: in a tooltip under the
// field, and to a screen reader as an announcement where Qt can make one
// (Qt 6.8 and newer). The field's own maxLength must be larger, or it cuts
// the insertion before it can be refused.
void takeInputWhole(QLineEdit *field, int longest, const QString &notice);
