// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a widget shows, read from the pixels it draws.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>

class QWidget;

QImage grabbed(QWidget *widget);
// The colour that most pixels of the area have.
QRgb mostCommonColourIn(const QImage &image, const QRect &area);
// The colour of a box's face, inside the frame and focus ring that styles
// draw along its edges. Styles shade a face row by row, and its text is a
// small part of each row, so each row counts by the colour most of it has.
QRgb faceOf(const QImage &shown);
QRgb faceOf(QWidget *box);

// The first column, from the left, where what a widget draws with a text
// differs from what it draws without it: where the text's ink begins; -1
// where the two are alike.
int firstInkColumn(const QImage &written, const QImage &blank);
// The last column, from the left, with a pixel that stands out from the
// image's most common colour: where a text's ink ends; -1 where none does.
int lastInkColumn(const QImage &shown);
// The innermost column, left of before, of what a style draws along a box's
// left edge (outline, bevel, inner light): the last one whose middle pixel is
// not the colour of the face's middle row; -1 where the face reaches the edge.
int drawnEdgeColumn(const QImage &blank, int before);

// WCAG 2's contrast ratio of two colours, as the toolkit works it out.
double contrast(QRgb one, QRgb other);
// The weakest contrast of area's outermost pixels with those just outside
// it, leaving out the pixels outside that lie in one of besides: a control
// that stands right beside it.
double weakestEdgeContrast(const QImage &image, const QRect &area,
                           const QList<QRect> &besides = {});
// How many pixels of two images of one size differ by ratio or more.
int pixelsApartBy(const QImage &one, const QImage &other, double ratio);
// How far the text in area stands out: the contrast between its strongest
// glyph pixel and the background of its row, the colour that most of the row has.
double textContrastIn(const QImage &image, const QRect &area);
