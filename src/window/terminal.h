// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says in a terminal: its options and version when asked,
// and in one line why it cannot open its window.
#pragma once

#include <QApplication>

#include <memory>
#include <optional>

namespace terminal {

// Opens on /dev/null each standard stream that the program was started
// without, before anything else may write to it: a descriptor left closed
// would be taken by the next file opened, the X connection among them.
void openClosedStreams();

// Answers --help (-h) and --version (-v) as GNU programs do, on standard
// output, in Russian under a Russian locale and in English under any other,
// before any display is needed; the exit code where it answered, 1 with a
// line on standard error where the answer could not be written (standard
// output closed, or full), nothing where the options are the window's and
// Qt's (-style, -platform, ...), whose values are never read as its own.
std::optional<int> answer(int argc, char *argv[]);

// The application, on the display that Qt's platform reaches. Where none can
// be reached, or the platform has no screen, or QT_SCALE_FACTOR asks for a
// scale of nothing, the program says so in one line on standard error,
// naming the display it tried and what to do, and ends with exit code 1
// instead of Qt's abort; Qt's messages from a start that succeeds are passed
// on as they came.
std::unique_ptr<QApplication> openDisplay(int &argc, char *argv[]);

} // namespace terminal
