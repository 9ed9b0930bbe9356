// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A group's title where its controls leave it room: styles such as Breeze
// and Oxygen centre a title where the form's controls stand.
#pragma once

#include "textpainting.h"

#include <QRectF>

class QGroupBox;

// Paints the title of a group it watches in the room its controls leave,
// fitted to that room and whole in its tooltip, where the style would draw
// it under a control; where the style's place is clear, the group paints
// itself.
class GroupTitles : public TextPainting
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupTitles)

public:
    GroupTitles(const QList<QGroupBox *> &groups, QObject *parent);
    ~GroupTitles() override = default;

protected:
    bool paint(QWidget *widget) override;
    Shown shownText(QWidget *widget) const override;
};

// The room for a group's title: the top edge of the group, above the control
// at its left edge and left of the first control beside that.
QRectF titleRoom(const QGroupBox *group);
