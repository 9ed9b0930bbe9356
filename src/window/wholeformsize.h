// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's one size: as wide as the form was drawn and as tall as the
// style's menu bar, tool bar and status bar need to leave the form whole.
#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

class QMainWindow;

// The form places its widgets at fixed pixels, and the bars around it grow
// with the style and the desktop's font: the window keeps the size the form
// was drawn at where that leaves the form its room, and grows taller where it
// does not. It works the size out again when the style or the font changes,
// and keeps its minimum and maximum at that size, which the user cannot change.
class WholeFormSize : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WholeFormSize)

public:
    // The window's size, as its form sets it, is the one it was drawn at.
    explicit WholeFormSize(QMainWindow *window);
    ~WholeFormSize() override = default;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QMainWindow *window;
    QSize drawnSize;
    // A new style or font reaches the bars one by one, after the window.
    QTimer refit;
};
