// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tooltips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

bool OwnTooltipOnly::eventFilter(QObject * /*watched*/, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    event->ignore();
    return true;
}

QString tooltipOnHovering(QWidget *widget)
{
    OwnTooltipOnly ownOnly;
    for (QWidget *parent = widget->parentWidget(); parent != nullptr;
         parent = parent->parentWidget())
        parent->installEventFilter(&ownOnly);
    const QPoint middle = widget->rect().center();
    QHelpEvent hovering(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QCoreApplication::sendEvent(widget, &hovering);
    // Where the widget shows none, the last tooltip may still be fading.
    QString shown = hovering.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}
