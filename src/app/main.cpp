// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's program: its one window, shown with what the desktop and
// Qt's own texts need set up around it.
#include "resistor.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startup::introduce();
    QApplication application(argc, argv);
    startup::prepare(application);
    Resistor window;
    startup::keepOneSize(window);
    window.show();
    return QApplication::exec();
}
