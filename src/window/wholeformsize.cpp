// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholeformsize.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>

#include <algorithm>

WholeFormSize::WholeFormSize(QMainWindow *window)
    : QObject(window)
    , window(window)
    , drawnSize(window->size())
{
    refit.setSingleShot(true);
    refit.setInterval(0);
    connect(&refit, &QTimer::timeout, this, &WholeFormSize::fit);
    window->installEventFilter(this);
}

bool WholeFormSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window)
        return false;
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
        refit.start();
        break;
    case QEvent::Show:
        // Polished, the bars have the metrics of their style; the window is
        // not on the screen yet.
        fit();
        break;
    default:
        break;
    }
    return false;
}

void WholeFormSize::fit()
{
    QWidget *form = window->centralWidget();
    // The form's widgets stand at fixed places: the central widget needs room
    // down to the lowest of them.
    const QRect placed = form->childrenRect();
    form->setMinimumSize(placed.right() + 1, placed.bottom() + 1);
    QLayout *layout = window->layout();
    layout->invalidate();
    const int needed = layout->totalSizeHint().height();
    window->setFixedSize(drawnSize.width(), std::max(drawnSize.height(), needed));
}
