// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textfit.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace {

using readable::Fitted;
using readable::Shrink;

// Below 7 pt a text reads worse than a shortened one, whatever the form.
constexpr qreal smallestReadablePoints = 7;

// How a text is fitted into a room: each text is laid out once per font and room.
struct Fitting
{
    QString text;
    QSizeF room;
    Shrink shrink;

    bool operator==(const Fitting &other) const
    {
        // Exactly, where QSizeF's own comparison is fuzzy and finds no
        // unbounded height equal to another.
        return text == other.text && room.width() == other.room.width()
            && room.height() == other.room.height() && shrink == other.shrink;
    }
};

size_t qHash(const Fitting &fitting, size_t seed = 0)
{
    return ::qHash(fitting.text, seed) ^ ::qHash(fitting.room.width(), seed)
        ^ ::qHash(fitting.room.height(), seed) ^ ::qHash(static_cast<int>(fitting.shrink), seed);
}

// The sizes to try, from the font's own down to the smallest allowed; a font
// sized in pixels has no point size (-1) to take from, and so no other.
std::vector<QFont> candidateFonts(const QFont &font, Shrink shrink)
{
    std::vector<QFont> fonts{font};
    // A little smaller keeps the window's look; much smaller would read worse
    // than a shortened name, unless that looked like another.
    const qreal smallest = shrink == Shrink::asFarAsReadable
        ? smallestReadablePoints
        : std::max(smallestReadablePoints, font.pointSizeF() * 0.8);
    // In steps of half a point, and the smallest itself: a font is drawn in
    // whole pixels, so the smallest may fit where the last half point does not.
    for (int step = 1; font.pointSizeF() - step / 2.0 >= smallest; ++step) {
        fonts.push_back(font);
        fonts.back().setPointSizeF(font.pointSizeF() - step / 2.0);
    }
    if (fonts.back().pointSizeF() > smallest) {
        fonts.push_back(font);
        fonts.back().setPointSizeF(smallest);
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
    if (text.isEmpty() || fits(font))
        return {text, font};
    // The font's own, first of the candidates, is tried already.
    const std::vector<QFont> fonts = candidateFonts(font, fitting.shrink);
    const auto smaller = std::find_if(std::next(fonts.begin()), fonts.end(), fits);
    if (smaller != fonts.end())
        return {text, *smaller};
    // Shortened in the largest font whose line is not taller than the room.
    const auto tallEnough = std::find_if(fonts.begin(), fonts.end(), fitsHeight);
    const QFont shortened = tallEnough != fonts.end() ? *tallEnough : fonts.back();
    return {QFontMetricsF(shortened).elidedText(
                text, text.back().isDigit() ? Qt::ElideLeft : Qt::ElideRight, fitting.room.width()),
            shortened};
}

// The window has a few fonts, which compare faster than they hash; a deque
// keeps each font's texts in place as fonts are added.
QHash<Fitting, Fitted> &textsFittedIn(const QFont &font)
{
    static std::deque<std::pair<QFont, QHash<Fitting, Fitted>>> fittedTextsByFont;
    for (auto &[known, texts] : fittedTextsByFont) {
        if (known == font)
            return texts;
    }
    return fittedTextsByFont.emplace_back(font, QHash<Fitting, Fitted>()).second;
}

} // namespace

namespace readable {

Fitted fitted(const QString &text, const QFont &font, const QSizeF &room, Shrink shrink)
{
    // Laying out a text costs more than painting it, and the window shows the
    // same few dozen texts again and again; boxes and labels may have fonts of
    // their own, which a style gives them.
    QHash<Fitting, Fitted> &fittedTexts = textsFittedIn(font);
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

} // namespace readable
