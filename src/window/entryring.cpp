// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entryring.h"

#include <QPainter>

EntryRing::EntryRing(QAbstractItemDelegate *drawn, QObject *parent)
    : QStyledItemDelegate(parent)
    , drawn(drawn)
{
}

void EntryRing::paint(QPainter *painter, const QStyleOptionViewItem &option,
                      const QModelIndex &index) const
{
    if (!drawn.isNull())
        drawn->paint(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
    if (!option.state.testFlag(QStyle::State_Selected))
        return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 2));
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->setPen(QPen(Qt::black, 2));
    painter->drawRect(QRectF(option.rect).adjusted(3, 3, -3, -3));
    painter->restore();
}

QSize EntryRing::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return !drawn.isNull() ? drawn->sizeHint(option, index)
                           : QStyledItemDelegate::sizeHint(option, index);
}
