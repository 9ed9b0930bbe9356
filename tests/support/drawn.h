// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a widget shows, read from the pixels it draws.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

class QWidget;

QImage grabbed(QWidget *widget);
// The colour that most pixels of the area have.
QRgb mostCommonColourIn(const QImage &image, const QRect &area);
// The colour most of a box's face has, inside the frame and focus ring that
// styles draw along its edges.
QRgb faceOf(QWidget *box);
