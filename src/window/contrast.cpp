// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <vector>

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

double contrast(const QColor &one, const QColor &other)
{
    // The braced list makes minmax return values, not references to temporaries.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

// The text colour that stands out more from the colours behind it, taken
// together: a style may shade its face from one row to the next.
QColor readableTextOn(const std::vector<QColor> &backgrounds)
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

QStyle::State stateOf(QPalette::ColorGroup group)
{
    switch (group) {
    case QPalette::Disabled:
        return QStyle::State_Active;
    case QPalette::Inactive:
        return QStyle::State_Enabled;
    default:
        return QStyle::State_Enabled | QStyle::State_Active;
    }
}

// The text of a box fills about the middle ten rows of its face.
constexpr int textRows = 10;

// The colours of the face of a box with this palette behind its text, row by row.
std::vector<QColor> faceBehindText(const QPalette &palette, QPalette::ColorGroup group,
                                   const QSize &boxSize)
{
    const QStyle *style = QApplication::style();
    QStyleOptionComboBox face;
    face.rect = QRect(QPoint(0, 0), boxSize);
    face.palette = palette;
    face.palette.setCurrentColorGroup(group);
    face.state = stateOf(group);
    QImage image(boxSize, QImage::Format_RGB32);
    // A style may draw the face partly see-through, over the window behind the box.
    image.fill(QApplication::palette().color(group, QPalette::Window));
    {
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_ComboBox, &face, &painter);
    }
    const QRect text
        = style->subControlRect(QStyle::CC_ComboBox, &face, QStyle::SC_ComboBoxEditField)
              .intersected(face.rect);
    // What the text lies on in each row is the colour that most of the row
    // has: a style's frame or separator at the edge of the field is not behind it.
    const int top = text.center().y() - textRows / 2;
    std::vector<QColor> colours;
    for (int y = std::max(top, text.top()); y < std::min(top + textRows, text.bottom() + 1); ++y) {
        QHash<QRgb, int> counts;
        for (int x = text.left(); x <= text.right(); ++x)
            ++counts[image.pixel(x, y)];
        colours.emplace_back(std::max_element(counts.constKeyValueBegin(),
                                              counts.constKeyValueEnd(),
                                              [](const auto &one, const auto &other) {
                                                  return one.second < other.second;
                                              })
                                 ->first);
    }
    // A box too small for any text: what lies behind it is its face's colour.
    if (colours.empty())
        colours.push_back(palette.color(group, QPalette::Button));
    return colours;
}

// Made for the style and desktop palette of the moment.
QPalette boxPalette(const QColor &swatch, const QSize &boxSize)
{
    QPalette palette(swatch);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A style may shade the face by where the box stands in the window, as
        // Oxygen does, which a face drawn on its own does not show: the swatch
        // itself counts as well.
        std::vector<QColor> behind = faceBehindText(palette, group, boxSize);
        behind.push_back(swatch);
        palette.setColor(group, QPalette::ButtonText, readableTextOn(behind));
    }
    return palette;
}

// A palette made from one colour derives every role of every colour group
// from it, and finding its text colours draws the face three times, which
// costs more than all the rest of a pick; so each is made once, under the
// style and the desktop's palette that it was made for.
struct SwatchPalettes
{
    QPointer<QStyle> style;
    qint64 desktopPalette = 0;
    QHash<QRgb, QPalette> palettes;
};

SwatchPalettes &swatchPalettes()
{
    static SwatchPalettes made;
    return made;
}

} // namespace

const QPalette &swatchPalette(const QColor &swatch, const QSize &boxSize)
{
    QHash<QRgb, QPalette> &palettes = swatchPalettes().palettes;
    const auto known = palettes.constFind(swatch.rgb());
    if (known != palettes.constEnd())
        return *known;
    return *palettes.insert(swatch.rgb(), boxPalette(swatch, boxSize));
}

void forgetSwatchPalettesOfAnotherLook()
{
    SwatchPalettes &made = swatchPalettes();
    if (made.style == QApplication::style()
        && made.desktopPalette == QApplication::palette().cacheKey())
        return;
    made.style = QApplication::style();
    made.desktopPalette = QApplication::palette().cacheKey();
    made.palettes.clear();
}

QColor readableTextOn(const QColor &background)
{
    return readableTextOn(std::vector<QColor>{background});
}
