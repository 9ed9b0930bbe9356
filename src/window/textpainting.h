// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's own painting of texts shares: the paint and tooltip
// events of the widgets it watches, and the whole text of a shortened one in
// its tooltip.
#pragma once

#include "textfit.h"

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// Hears the paint and tooltip events of the widgets it watches, all of the
// kind that a subclass paints, and answers no other.
class TextPainting : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextPainting)

public:
    ~TextPainting() override = default;

protected:
    template <typename Widget>
    TextPainting(const QList<Widget *> &watched, QObject *parent)
        : QObject(parent)
    {
        for (Widget *widget : watched)
            widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) final;

    struct Shown
    {
        QString whole;
        Fitted fitted;
    };

    // Paints the widget in place of its own paint event; false where the
    // widget paints itself.
    virtual bool paint(QWidget *widget) = 0;
    // The widget's text and what it shows of it, worked out when the tooltip
    // is asked for, which costs a pick or a keystroke nothing.
    virtual Shown shownText(QWidget *widget) const = 0;
};
