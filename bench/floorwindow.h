// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the calculator's window is measured against: what Qt needs to
// put any window of the calculator's fixed size with its two-menu bar on screen.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

class FloorWindow : public QMainWindow
{
    Q_OBJECT

public:
    FloorWindow()
    {
        setFixedSize(FORM_WIDTH, FORM_HEIGHT);
        auto addMenu = [this](const char *title, const char *action) {
            menuBar()->addMenu(QString::fromUtf8(title))->addAction(QString::fromUtf8(action));
        };
        addMenu("Файл", "Закрыть");
        addMenu("Справка", "О программе");
    }
};
