// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Designer form alone on a bare main window, with none of the
// window's own work: what the window is measured against, change for change.
#pragma once

#include "ui_resistor.h"

#include <QMainWindow>

class FormAlone : public QMainWindow
{
    Q_OBJECT

public:
    FormAlone() { ui.setupUi(this); }

    Ui::Resistor ui{};
};
