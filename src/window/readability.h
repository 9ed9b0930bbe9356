// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the window's fixed-size boxes and labels readable in whatever
// style and palette the desktop has: text colours chosen against what they
// are drawn on, texts too wide for their place elided rather than cut, and a
// focus ring that stands out from every box.
#pragma once

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <QTimer>

class QComboBox;
class QGroupBox;
class QLabel;
class QTextEdit;
class QWidget;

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

// The palette of a box that shows a band's swatch: the palette that Qt derives
// from the swatch, with a button text colour in every colour group that is
// readable on the face as the application's style draws it. Made once for
// each swatch while the style and the desktop's palette stay as they are.
const QPalette &swatchPalette(const QColor &swatch, const QSize &boxSize);

// What a text shows in its place: the whole text, in the widget's font or a
// smaller one, or shortened.
struct Fitted
{
    QString text;
    QFont font;
};

// How far a text may shrink before it is shortened: slightly, which keeps the
// window's look, or as far as the hint's size, for a text that shortening
// would make look like another ("Се…" is both Серебро and Серый).
enum class Shrink { slightly, asFarAsTheHint };

// A text that does not fit the room, in width or height, shown whole in a
// smaller font, or else shortened in the largest font whose line fits the
// room's height, a tolerance or TCR keeping its number, anything else the
// start of its name. Measured with the fractional metrics that text is laid
// out with.
Fitted fitted(const QString &text, const QFont &font, const QSizeF &room,
              Shrink shrink = Shrink::slightly);

// Black or white, whichever has the higher contrast with the background.
QColor readableTextOn(const QColor &background);
