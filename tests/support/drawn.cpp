// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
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

namespace {

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
        + 0.0722 * linear(qBlue(pixel));
}

} // namespace

double contrast(QRgb one, QRgb other)
{
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

double textContrastIn(const QImage &image, const QRect &area)
{
    double strongest = 1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb background
            = mostCommonColourIn(image, QRect(inside.left(), y, inside.width(), 1));
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, contrast(image.pixel(x, y), background));
    }
    return strongest;
}

int firstInkColumn(const QImage &written, const QImage &blank)
{
    for (int x = 0; x < written.width(); ++x) {
        for (int y = 0; y < written.height(); ++y) {
            if (written.pixel(x, y) != blank.pixel(x, y))
                return x;
        }
    }
    return -1;
}
