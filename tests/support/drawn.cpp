// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn.h"

#include "contrast.h"

#include <QColor>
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

double contrast(QRgb one, QRgb other)
{
    return readable::contrast(QColor(one), QColor(other));
}

double weakestEdgeContrast(const QImage &image, const QRect &area, const QList<QRect> &besides)
{
    double weakest = 21;
    const auto against = [&](int x, int y, int outsideX, int outsideY) {
        const bool beside = std::any_of(besides.begin(), besides.end(), [&](const QRect &other) {
            return other.contains(outsideX, outsideY);
        });
        if (!beside)
            weakest
                = std::min(weakest, contrast(image.pixel(x, y), image.pixel(outsideX, outsideY)));
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        against(x, area.top(), x, area.top() - 1);
        against(x, area.bottom(), x, area.bottom() + 1);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        against(area.left(), y, area.left() - 1, y);
        against(area.right(), y, area.right() + 1, y);
    }
    return weakest;
}

int pixelsApartBy(const QImage &one, const QImage &other, double ratio)
{
    int apart = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            apart += contrast(one.pixel(x, y), other.pixel(x, y)) >= ratio ? 1 : 0;
    }
    return apart;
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

int drawnEdgeColumn(const QImage &blank, int before)
{
    const int middle = blank.height() / 2;
    const QRgb face = mostCommonColourIn(blank, QRect(0, middle, blank.width(), 1));
    for (int x = std::min(before, blank.width()) - 1; x >= 0; --x) {
        const QRgb pixel = blank.pixel(x, middle);
        if (std::max({std::abs(qRed(pixel) - qRed(face)), std::abs(qGreen(pixel) - qGreen(face)),
                      std::abs(qBlue(pixel) - qBlue(face))})
            > 4)
            return x;
    }
    return -1;
}

int lastInkColumn(const QImage &shown)
{
    const QRgb background = mostCommonColourIn(shown, shown.rect());
    for (int x = shown.width() - 1; x >= 0; --x) {
        for (int y = 0; y < shown.height(); ++y) {
            if (contrast(shown.pixel(x, y), background) > 1.5)
                return x;
        }
    }
    return -1;
}
