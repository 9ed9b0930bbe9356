// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance and contrast ratio of WCAG 2.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

} // namespace

namespace readable {

double contrast(const QColor &one, const QColor &other)
{
    // The braced list makes minmax return values, not references to temporaries.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor standingOut(const QColor &background, const QColor &toward, double ratio)
{
    // In whole steps of 8 bits, as the colour is drawn, so that what is
    // drawn stands out as far as what is worked out.
    const auto mixed = [&](int share) {
        const auto channel = [share](int from, int to) {
            return static_cast<int>(std::lround(from + (to - from) * share / 255.0));
        };
        return QColor(channel(background.red(), toward.red()),
                      channel(background.green(), toward.green()),
                      channel(background.blue(), toward.blue()));
    };
    // Where toward lies on one side of background in every channel, as a
    // text colour does, the contrast grows with its share: the least share
    // is found by halving.
    // Where even toward falls short, the halving ends at toward.
    int low = 0;
    int high = 255;
    while (low < high) {
        const int share = (low + high) / 2;
        if (contrast(background, mixed(share)) >= ratio)
            high = share;
        else
            low = share + 1;
    }
    return mixed(high);
}

QColor textColourOn(const std::vector<QColor> &backgrounds)
{
    const auto meanContrast = [&backgrounds](const QColor &text) {
        double sum = 0;
        for (const QColor &background : backgrounds)
            sum += contrast(text, background);
        return sum / static_cast<double>(backgrounds.size());
    };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return meanContrast(black) >= meanContrast(white) ? black : white;
}

QColor textColourOn(const QColor &background)
{
    return textColourOn(std::vector<QColor>{background});
}

} // namespace readable
