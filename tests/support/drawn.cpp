// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn.h"

#include <QWidget>

#include <algorithm>
#include <map>

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb mostCommonColourIn(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return std::max_element(
               counts.begin(), counts.end(),
               [](const auto &one, const auto &other) { return one.second < other.second; })
        ->first;
}

QRgb faceOf(const QImage &shown)
{
    constexpr int edge = 4;
    const QRect inside = shown.rect().adjusted(edge, edge, -edge, -edge);
    int red = 0;
    int green = 0;
    int blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb row = mostCommonColourIn(shown, QRect(inside.left(), y, inside.width(), 1));
        red += qRed(row);
        green += qGreen(row);
        blue += qBlue(row);
    }
    const int rows = std::max(inside.height(), 1);
    return qRgb(red / rows, green / rows, blue / rows);
}

QRgb faceOf(QWidget *box)
{
    return faceOf(grabbed(box));
}
