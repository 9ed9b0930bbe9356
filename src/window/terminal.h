// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says in a terminal: its options and version when asked,
// and in one line why it cannot open its window.
#pragma once

#include <QApplication>

#include <memory>
#include <optional>

namespace terminal {

// Answers --help (-h) and --version (-v) as GNU programs do, on standard
// output, in Russian under a Russian locale and in English under any other,
// before any display is needed; the exit code where it answered, nothing
// where the options are the window's and Qt's (-style, -platform, ...).
std::optional<int> answer(int argc, char *argv[]);

// The application, on the display that Qt's platform reaches. Where none can
// be reached, the program says so in one line on standard error, naming the
// display it tried and what to do, and ends with exit code 1 instead of Qt's
// abort; Qt's messages from a start that succeeds are passed on as they came.
std::unique_ptr<QApplication> openDisplay(int &argc, char *argv[]);

} // namespace terminal
