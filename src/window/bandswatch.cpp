// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bandswatch.h"

#include "contrast.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

QStyle::State stateOf(QPalette::ColorGroup group)
{
    return group == QPalette::Disabled ? QStyle::State_Active
                                       : QStyle::State_Enabled | QStyle::State_Active;
}

// The text of a box fills about the middle ten rows of its face.
constexpr int textRows = 10;

// The colours of the face of a box with this palette behind its text, row by row.
std::vector<QColor> faceBehindText(const QStyle *style, const QPalette &palette,
                                   QPalette::ColorGroup group, const QSize &boxSize)
{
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

QPalette swatchPaletteNow(const QStyle *style, const QColor &swatch, const QSize &boxSize)
{
    QPalette palette(swatch);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A style may shade the face by where the box stands in the window, as
        // Oxygen does, which a face drawn on its own does not show: the swatch
        // itself counts as well.
        std::vector<QColor> behind = faceBehindText(style, palette, group, boxSize);
        behind.push_back(swatch);
        palette.setColor(group, QPalette::ButtonText, readable::textColourOn(behind));
    }
    return palette;
}

struct Swatch
{
    QRgb colour;
    QSize boxSize;

    bool operator==(const Swatch &other) const
    {
        return colour == other.colour && boxSize == other.boxSize;
    }
};

size_t qHash(const Swatch &swatch, size_t seed = 0)
{
    return ::qHash(swatch.colour, seed) ^ ::qHash(swatch.boxSize.width(), seed)
        ^ ::qHash(swatch.boxSize.height(), seed);
}

// A palette made from one colour derives every role of every colour group
// from it, and finding its text colours draws the face three times, which
// costs more than all the rest of a pick; so each is made once for a colour
// and a box size, under the style and desktop palette it was made for, the
// only ones kept.
QPalette swatchPalette(const QStyle *style, const QColor &colour, const QSize &boxSize)
{
    static QPointer<const QStyle> madeForStyle;
    static qint64 madeForDesktop = 0;
    static QHash<Swatch, QPalette> made;
    const qint64 desktop = QApplication::palette().cacheKey();
    if (madeForStyle != style || madeForDesktop != desktop) {
        made.clear();
        madeForStyle = style;
        madeForDesktop = desktop;
    }
    const Swatch swatch{colour.rgb(), boxSize};
    const auto known = made.constFind(swatch);
    if (known != made.constEnd())
        return *known;
    return *made.insert(swatch, swatchPaletteNow(style, colour, boxSize));
}

// The swatch a box wears, worn again for a new style, which its text colours
// were chosen for; a box that wears none is left as it is. A box's first
// swatch gives it one.
class SwatchRenewal : public QObject
{
    Q_OBJECT

public:
    explicit SwatchRenewal(QComboBox *box)
        : QObject(box)
        , box(box)
    {
        box->installEventFilter(this);
    }

    // Where a style sheet sets a palette of its own, the palette does not
    // say whether the box wears a swatch, so the renewal keeps it.
    std::optional<band::Colour> worn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box && event->type() == QEvent::StyleChange && worn)
            swatch::wear(box, *worn);
        return false;
    }

private:
    QComboBox *box;
};

SwatchRenewal *renewalOf(QComboBox *box)
{
    return box->findChild<SwatchRenewal *>(QString(), Qt::FindDirectChildrenOnly);
}

// Colours a box's entries as its list is first shown, which a box that is
// never opened spares: the box polishes its list's popup just before.
class EntryColouring : public QObject
{
    Q_OBJECT

public:
    explicit EntryColouring(QComboBox *box)
        : QObject(box)
        , box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box && event->type() == QEvent::ChildPolished) {
            const QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType() && static_cast<const QWidget *>(child)->isWindow()) {
                colourEntriesNow(box);
                deleteLater();
                box->removeEventFilter(this);
            }
        }
        return false;
    }

private:
    static void colourEntriesNow(QComboBox *box)
    {
        // The same for the six boxes, so made once.
        static const QList<QMap<int, QVariant>> entryColours = [] {
            QList<QMap<int, QVariant>> colours;
            for (int index = 0; index < band::colourCount; ++index) {
                const auto swatch = band::swatch(band::colourAt(index).value());
                if (!swatch) {
                    colours << QMap<int, QVariant>();
                    continue;
                }
                const QColor background(*swatch);
                colours << QMap<int, QVariant>{
                    {Qt::BackgroundRole, background},
                    {Qt::ForegroundRole, readable::textColourOn(background)}};
            }
            return colours;
        }();
        for (int index = 0; index < band::colourCount; ++index) {
            if (!entryColours.at(index).isEmpty())
                box->model()->setItemData(box->model()->index(index, 0), entryColours.at(index));
        }
    }

    QComboBox *box;
};

} // namespace

namespace swatch {

void colourEntries(QComboBox *box)
{
    new EntryColouring(box); // owned by the box until it has coloured them
}

void wear(QComboBox *box, band::Colour colour)
{
    const std::optional<QLatin1String> swatch = band::swatch(colour);
    if (!swatch)
        return;
    SwatchRenewal *renewal = renewalOf(box);
    if (renewal == nullptr)
        renewal = new SwatchRenewal(box); // owned by the box
    renewal->worn = colour;
    box->setPalette(swatchPalette(box->style(), QColor(*swatch), box->size()));
}

void takeOff(QComboBox *box)
{
    if (SwatchRenewal *renewal = renewalOf(box))
        renewal->worn.reset();
    box->setPalette(QPalette());
}

} // namespace swatch

#include "bandswatch.moc"
