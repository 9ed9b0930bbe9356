// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor program of the start-up measurement: the calculator's main() with
// the floor window in place of the calculator's.
#include "floorwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    FloorWindow w;
    w.show();
    return QApplication::exec();
}
