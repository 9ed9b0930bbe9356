// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textpainting.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

bool TextPainting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint && event->type() != QEvent::ToolTip)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Paint)
        return paint(widget);
    // A text shown whole has no tooltip of the window's.
    const Shown text = shownText(widget);
    if (text.fitted.text == text.whole)
        return false;
    QToolTip::showText(static_cast<const QHelpEvent *>(event)->globalPos(), text.whole, widget);
    return true;
}
