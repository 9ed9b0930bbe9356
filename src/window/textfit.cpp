// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textfit.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The hint pane's size, the smallest in the window.
constexpr qreal smallestPointSize = 7;

// How a text is fitted into a room: each text is laid out once per font and room.
struct Fitting
{
    QString text;
    QSizeF room;
    Shrink shrink;

    bool operator==(const Fitting &other) const
    {
        return text == other.text && room == other.room && shrink == other.shrink;
    }
};

size_t qHash(const Fitting &fitting, size_t seed = 0)
{
    return ::qHash(fitting.text, seed) ^ ::qHash(fitting.room.width(), seed)
        ^ ::qHash(fitting.room.height(), seed) ^ ::qHash(static_cast<int>(fitting.shrink), seed);
}

// The sizes to try, from the font's own down to the smallest allowed; a font
// sized in pixels has no point size to take from.
std::vector<QFont> candidateFonts(const QFont &font, Shrink shrink)
{
    std::vector<QFont> fonts{font};
    if (font.pointSizeF() <= 0)
        return fonts;
    // A little smaller keeps the window's look; much smaller would read worse
    // than a shortened name, unless that looked like another.
    const qreal smallest = shrink == Shrink::asFarAsTheHint
        ? smallestPointSize
        : std::max(smallestPointSize, font.pointSizeF() * 0.8);
    // In steps of half a point.
    for (int step = 1; font.pointSizeF() - step / 2.0 >= smallest; ++step) {
        fonts.push_back(font);
        fonts.back().setPointSizeF(font.pointSizeF() - step / 2.0);
    }
    return fonts;
}

Fitted fitNow(const Fitting &fitting, const QFont &font)
{
    const QString &text = fitting.text;
    const auto fitsHeight = [&fitting](const QFont &candidate) {
        return QFontMetricsF(candidate).height() <= fitting.room.height();
    };
    const auto fits = [&](const QFont &candidate) {
        return QFontMetricsF(candidate).horizontalAdvance(text) <= fitting.room.width()
            && fitsHeight(candidate);
    };
    const std::vector<QFont> fonts = candidateFonts(font, fitting.shrink);
    if (text.isEmpty())
        return {text, font};
    for (const QFont &candidate : fonts) {
        if (fits(candidate))
            return {text, candidate};
    }
    // Shortened in the largest font whose line is not taller than the room.
    const auto tallEnough = std::find_if(fonts.begin(), fonts.end(), fitsHeight);
    const QFont shortened = tallEnough != fonts.end() ? *tallEnough : fonts.back();
    return {QFontMetricsF(shortened).elidedText(
                text, text.back().isDigit() ? Qt::ElideLeft : Qt::ElideRight, fitting.room.width()),
            shortened};
}

} // namespace

Fitted fitted(const QString &text, const QFont &font, const QSizeF &room, Shrink shrink)
{
    // Laying out a text costs more than painting it, and the window shows the
    // same few dozen texts again and again; boxes and labels may have fonts of
    // their own, which a style gives them.
    static QHash<QFont, QHash<Fitting, Fitted>> fittedTextsByFont;
    QHash<Fitting, Fitted> &fittedTexts = fittedTextsByFont[font];
    const Fitting fitting{text, room, shrink};
    const auto known = fittedTexts.constFind(fitting);
    if (known != fittedTexts.constEnd())
        return *known;
    return *fittedTexts.insert(fitting, fitNow(fitting, font));
}

QSizeF roomOfWidth(qreal width)
{
    return {width, std::numeric_limits<qreal>::infinity()};
}
