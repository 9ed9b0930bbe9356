// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's program: its one window, shown with what the desktop and
// Qt's own texts need set up around it, or its answer in a terminal.
#include "resistor.h"
#include "startup.h"
#include "terminal.h"

#include <QApplication>

#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    terminal::openClosedStreams();
    if (const std::optional<int> answered = terminal::answer(argc, argv))
        return *answered;
    startup::introduce();
    const std::unique_ptr<QApplication> application = terminal::openDisplay(argc, argv);
    startup::prepare(*application);
    Resistor window;
    startup::keepOneSize(window);
    window.show();
    return QApplication::exec();
}
