// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's one size: the form as drawn, grown with a font larger than
// the one it was drawn for, and as tall as the style's menu bar, tool bar and
// status bar need to leave the form whole.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <utility>
#include <vector>

class QMainWindow;
class QWidget;

// How far the form and its texts grow with a widget's font: its size in
// pixels over the 9 pt at 96 dpi the form was drawn for, and 1 up to a
// little past it.
qreal fontGrowth(const QWidget *widget);
// How far a text that the form sizes in points grows with a widget's font:
// its points over the 9 the form was drawn for, where the form grows, since
// points already grow with the font resolution.
qreal pointGrowth(const QWidget *widget);

// The form places its widgets at fixed pixels, drawn for a 9 pt font at
// 96 dpi. With a larger font every place and size of the form grows by the
// font's own growth, so that each text fits its place as it did, and shrinks
// back with the font; the window is as wide as the grown form and as tall as
// the bars, which keep their own heights, need to leave it whole. The size is
// worked out again when the style or the font of the window or of a bar
// changes, and the window keeps its minimum and maximum at it, which the user
// cannot change.
class WholeFormSize : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WholeFormSize)

public:
    // The window's size and the form's places, as its form sets them, are those it was drawn at.
    explicit WholeFormSize(QMainWindow *window);
    ~WholeFormSize() override = default;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QMainWindow *window;
    QSize drawnSize;
    // Each widget of the form, with the place it was drawn at.
    std::vector<std::pair<QPointer<QWidget>, QRect>> drawnPlaces;
    // A new style or font reaches the bars one by one, after the window.
    QTimer refit;
};
