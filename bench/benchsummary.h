// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The closing table of the benchmarks: each figure beside its floor, as ratios.
#pragma once

#include <QString>

namespace bench {

// Who a benchmark row measures: the calculator, its Designer form alone making
// the same widget changes, or the floor.
enum class Subject { calculator, form, floor };

const char *rowName(Subject subject);

// Reads the benchmark results that Qt Test wrote as CSV to csvPath and prints
// each figure with its ratios; prints nothing where no benchmark ran.
void printSummary(const QString &csvPath);

} // namespace bench
