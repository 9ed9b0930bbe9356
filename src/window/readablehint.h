// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint pane, disabled so that it takes no focus, but read all the same,
// and whole without scrolling.
#pragma once

#include <QObject>
#include <QTimer>

class QTextEdit;

// Keeps the pane's disabled text in the colour of an enabled pane's, through
// every change of the desktop's palette, and the whole text in view: where a
// font or style leaves the pane too small for it, the text takes the pane's
// margin, then shrinks in half points, never below the smallest size.
class ReadableHint : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadableHint)

public:
    explicit ReadableHint(QTextEdit *pane);
    ~ReadableHint() override = default;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeReadable();
    void fitText();

    QTextEdit *pane;
    // The margin and size the form gives the text.
    qreal drawnMargin;
    qreal drawnPointSize;
    // Once the pane has laid its text out for its new size or font.
    QTimer refit;
};
