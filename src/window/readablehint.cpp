// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readablehint.h"

#include <QEvent>
#include <QTextEdit>

ReadableHint::ReadableHint(QTextEdit *pane)
    : QObject(pane)
    , pane(pane)
{
    pane->installEventFilter(this);
    makeReadable();
}

bool ReadableHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pane && event->type() == QEvent::PaletteChange)
        makeReadable();
    return false;
}

// The palette sets its one role alone, so that the pane takes every other
// colour from the window; setting the same colour again changes nothing, so
// the change it makes ends there.
void ReadableHint::makeReadable()
{
    QPalette readable;
    readable.setColor(QPalette::Disabled, QPalette::Text,
                      pane->palette().color(QPalette::Active, QPalette::Text));
    pane->setPalette(readable);
}
