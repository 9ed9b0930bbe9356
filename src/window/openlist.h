// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a box's open list shows: entries readable on the desktop's highlight,
// a ring on the entry the keyboard is on, a width that shows every entry
// whole, and the desktop's colours around the entries.
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class QComboBox;
class QWidget;

// Hears the boxes it watches, and their popups and lists once a box first
// polishes its popup, which is as the list is first shown, however it is
// opened: a press, a key, showPopup(), a screen reader's action.
class OpenLists : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenLists)

public:
    // The boxes of window, whose every open list it lays out again after a
    // new style or font.
    OpenLists(const QList<QComboBox *> &boxes, QWidget *window);
    ~OpenLists() override = default;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Once the boxes have put in their new style's delegates, or a new font
    // has reached every entry.
    QTimer layOutAgain;
};
