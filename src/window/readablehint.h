// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint pane, disabled so that it takes no focus, but read all the same.
#pragma once

#include <QObject>

class QTextEdit;

// Keeps the pane's disabled text in the colour of an enabled pane's, through
// every change of the desktop's palette.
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

    QTextEdit *pane;
};
