// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line label too wide for its place, shown whole in a smaller font or
// shortened, and whole in its tooltip.
#pragma once

#include "textpainting.h"

class QLabel;

// Paints a shortened or smaller label of those it watches; a label that fits,
// or wraps its lines, paints itself.
class ReadableLabels : public TextPainting
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadableLabels)

public:
    ReadableLabels(const QList<QLabel *> &labels, QObject *parent);
    ~ReadableLabels() override = default;

protected:
    bool paint(QWidget *widget) override;
    Shown shownText(QWidget *widget) const override;
};
