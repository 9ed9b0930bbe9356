// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ring around the entry that the keyboard is on in an open list, drawn
// over the entries as the list's own delegate draws them.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

// A swatch may hide the highlight, and some styles let the swatch cover it: a
// black ring inside a white one stands out on any colour.
class EntryRing : public QStyledItemDelegate
{
    Q_OBJECT

public:
    EntryRing(QAbstractItemDelegate *drawn, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QAbstractItemDelegate *drawnDelegate() const { return drawn; }

private:
    // The box's own, which it keeps and may one day replace.
    QPointer<QAbstractItemDelegate> drawn;
};
