// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the window's fixed-size boxes and labels readable in whatever
// style and palette the desktop has: text colours chosen against what they
// are drawn on, texts too wide for their place elided rather than cut, and a
// focus ring that stands out from every box.
#pragma once

#include <QObject>
#include <QPalette>

class QComboBox;
class QGroupBox;
class QLabel;
class QTextEdit;

// Paints the boxes and labels it watches as their own paint events would,
// except that a box writes its entry in its button text colour, an entry or
// label too wide for its place is elided (a colour name keeps its start, a
// tolerance or TCR its number), and a box with the focus wears a ring in its
// text colour. The entry chosen in a box's list gets a text colour readable on
// the desktop's highlight. A disabled text pane keeps the text colour of an
// enabled one. Each colour follows the desktop's palette when it changes.
class ReadableText : public QObject
{
public:
    using QObject::QObject;

    void watch(QComboBox *box);
    void watch(QLabel *label);
    void watch(QGroupBox *group);
    void watch(QTextEdit *pane);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The palette of a box that shows a band's swatch: the palette that Qt derives
// from the swatch, with a button text colour in every colour group that is
// readable on the face as the application's style draws it.
QPalette boxPalette(const QColor &swatch, const QSize &boxSize);

// Black or white, whichever has the higher contrast with the background.
QColor readableTextOn(const QColor &background);
