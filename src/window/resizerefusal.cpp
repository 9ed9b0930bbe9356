// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resizerefusal.h"

#include <QEvent>
#include <QWidget>

namespace {

constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

ResizeRefusal::ResizeRefusal(QWidget *window)
    : QObject(window)
    , window(window)
{
    restore.setSingleShot(true);
    restore.setInterval(0);
    connect(&restore, &QTimer::timeout, this, &ResizeRefusal::restoreNormalSize);
    window->installEventFilter(this);
}

bool ResizeRefusal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::WindowStateChange
        && (window->windowState() & enlarged) != 0)
        restore.start();
    return false;
}

void ResizeRefusal::restoreNormalSize()
{
    window->setWindowState(window->windowState() & ~enlarged);
}
