// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain window of one size, given in pixels, titled "Plain": where a window
// manager places a window of that size that names no place of its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    const qreal scale = window.devicePixelRatioF();
    window.setFixedSize(qRound(arguments.at(1).toInt() / scale),
                        qRound(arguments.at(2).toInt() / scale));
    window.show();
    return QApplication::exec();
}
