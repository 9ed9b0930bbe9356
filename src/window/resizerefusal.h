// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window of one size that goes straight back to it when it is maximized or
// made fullscreen.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Qt's own title bar on Wayland draws a maximize button whatever the window's
// flags say, a compositor may maximize a window on its own, and window
// managers such as xfwm4 and kwin make any window fullscreen when asked.
class ResizeRefusal : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResizeRefusal)

public:
    explicit ResizeRefusal(QWidget *window);
    ~ResizeRefusal() override = default;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restoreNormalSize();

    QWidget *window;
    // Not inside the change of state itself, which is still under way.
    QTimer restore;
};
