// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the window's fixed-size boxes, labels and group titles readable
// in whatever style, palette and font the desktop has: it paints them, and
// hears the events of them and of the boxes' lists.
#pragma once

#include <QObject>
#include <QRectF>
#include <QTimer>

class QComboBox;
class QGroupBox;
class QLabel;
class QTextEdit;
class QWidget;

// Paints the boxes and labels it watches as their own paint events would,
// except that a box writes its entry in its button text colour, an entry or
// label too wide for its place is shown in a smaller font or shortened, and
// whole in its tooltip, and a box with the focus wears a ring in its
// text colour; a group's title is drawn clear of its controls. A box that
// shows a swatch wears it again for a new style or desktop palette, and a
// box's list is prepared as it first opens. A disabled text pane keeps the
// text colour of an enabled one.
class ReadableText : public QObject
{
public:
    explicit ReadableText(QWidget *window);

    void watch(QComboBox *box);
    void watch(QLabel *label);
    void watch(QGroupBox *group);
    void watch(QTextEdit *pane);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Once the boxes have put their own delegates in for a new style.
    QTimer afterANewStyle;
};

// The room for a group's title: the top edge of the group, above the control
// at its left edge and left of the first control beside that.
QRectF titleRoom(const QGroupBox *group);
