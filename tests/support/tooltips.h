// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltip that a person who rests the mouse on a widget reads.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Keeps a tooltip asked of a widget from reaching on to the widget's parents,
// which would show theirs where the widget has none.
class OwnTooltipOnly : public QObject
{
    Q_OBJECT

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The tooltip of its own that a person who rests the mouse on the widget
// reads; empty where it shows none.
QString tooltipOnHovering(QWidget *widget);
