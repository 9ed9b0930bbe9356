// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textpainting.h"

#include "textfit.h"
#include "textrecorder.h"
#include "titleroom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using readable::Fitted;
using readable::fitted;
using readable::roomOfWidth;

// A widget's text, and what it shows of it.
struct Shown
{
    QString whole;
    Fitted fitted;
};

// Paints its widget in place of the widget's own paint event, where paint
// says it has, and shows the whole of a shortened text in its tooltip; what
// the widget shows is worked out when the tooltip is asked for, which costs a
// pick or a keystroke nothing.
class TextPainting : public QObject
{
    Q_OBJECT

public:
    TextPainting(QWidget *widget, std::function<bool()> paint, std::function<Shown()> shownText)
        : QObject(widget)
        , paint(std::move(paint))
        , shownText(std::move(shownText))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            return paint();
        if (event->type() != QEvent::ToolTip)
            return false;
        // A text shown whole has no tooltip of the painting's; the whole of a
        // shortened one goes before the widget's own tooltip.
        const Shown text = shownText();
        if (text.fitted.text == text.whole)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QString own = widget->toolTip();
        QToolTip::showText(static_cast<const QHelpEvent *>(event)->globalPos(),
                           own.isEmpty() ? text.whole : text.whole + QStringLiteral("\n\n") + own,
                           widget);
        return true;
    }

private:
    std::function<bool()> paint;
    std::function<Shown()> shownText;
};

// Boxes.

QPalette::ColorGroup colourGroupOf(const QStyleOption &option)
{
    if (!option.state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

QStyleOptionComboBox optionOf(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    return option;
}

// How far from its box's edge an entry's text begins at least, and how far
// clear of what is drawn along that edge.
constexpr int entryInset = 3;
constexpr int clearOfTheEdge = 2;
// The focus ring of a box (paintBox) runs this far inside its edge, as wide,
// over the style's frame; its entry keeps clear of it whether the box has
// the focus or not, so that the entry does not move as the focus comes and goes.
constexpr int ringWidth = 2;
constexpr int ringInnerColumn = ringWidth + ringWidth / 2 - 1;
// Styles draw a box's frame within a few pixels of its edge.
constexpr int frameReach = 8;

bool apart(QRgb one, QRgb other)
{
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other))})
        > 4;
}

// The innermost column, from the box's edge, of what its style draws along
// its left side (outline, bevel, inner light), read from one row of the face
// drawn in the application's colours, which a face's own colour does not
// move; -1 where the face reaches the edge.
int drawnEdgeColumnOf(const QComboBox *box, const QStyleOptionComboBox &shown)
{
    QStyleOptionComboBox option = shown;
    option.palette = QApplication::palette(box);
    option.state |= QStyle::State_Enabled;
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_On);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    const int faceColumn = field.center().x() - option.rect.left();
    if (faceColumn <= 0)
        return -1;
    QImage row(faceColumn + 1, 1, QImage::Format_RGB32);
    row.fill(option.palette.color(QPalette::Window));
    {
        QPainter painter(&row);
        painter.translate(-option.rect.left(), -option.rect.center().y());
        box->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, box);
    }
    const QRgb face = row.pixel(faceColumn, 0);
    for (int x = std::min(frameReach, faceColumn) - 1; x >= 0; --x) {
        if (apart(row.pixel(x, 0), face))
            return x;
    }
    return -1;
}

// Where a box's entry is written: how far in from the box's edge the label
// the style is given begins, so that the text stands clear of what is drawn
// along the edge, and the room from where the style then starts the text to a
// pixel inside the end of the field. What is drawn along the edge is read from
// pixels once for each style, height and set of application colours that the
// boxes painting with it meet, since a box's width moves none of it; the room
// is worked out for each width from the style's field.
class EntryPlace
{
public:
    struct Place
    {
        int labelIndent;
        qreal room;
    };

    Place of(const QComboBox *box, const QStyleOptionComboBox &option)
    {
        const Key key{box->style(), option.rect.size(), QApplication::palette(box).cacheKey()};
        // A style or colours left behind are not met again.
        if (!places.empty()
            && (places.back().first.style != key.style
                || places.back().first.palette != key.palette))
            places.clear();
        const auto known = std::find_if(places.begin(), places.end(),
                                        [&](const auto &place) { return place.first == key; });
        if (known != places.end())
            return known->second.place;
        const auto sameHeight = std::find_if(places.begin(), places.end(), [&](const auto &place) {
            return place.first.size.height() == key.size.height();
        });
        const Edge edge
            = sameHeight != places.end() ? sameHeight->second.edge : edgeOf(box, option);
        QStyleOptionComboBox label = option;
        label.rect.setLeft(option.rect.left() + edge.labelIndent);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &label,
                                                         QStyle::SC_ComboBoxEditField, box);
        const Place place{edge.labelIndent, qreal(field.right() - field.left()) - edge.textInset};
        places.push_back({key, {place, edge}});
        return place;
    }

private:
    // What the style draws along a box's left edge makes of its label: where
    // the label begins, and how far into its field the style then writes.
    struct Edge
    {
        int labelIndent;
        qreal textInset;
    };

    static Edge edgeOf(const QComboBox *box, const QStyleOptionComboBox &option)
    {
        const int start = std::max(entryInset,
                                   std::max(drawnEdgeColumnOf(box, option), ringInnerColumn)
                                       + clearOfTheEdge + 1);
        const QRect ownField = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, box);
        QStyleOptionComboBox label = option;
        const int labelIndent = std::max(0, start - (ownField.left() - option.rect.left()));
        label.rect.setLeft(option.rect.left() + labelIndent);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &label,
                                                         QStyle::SC_ComboBoxEditField, box);
        // Styles and Qt's versions write an entry one, two or three pixels
        // into its field, or at its very edge.
        label.currentText = QStringLiteral("0");
        readable::TextRecorder written(box);
        {
            QPainter painter(&written);
            painter.setFont(box->font());
            box->style()->drawControl(QStyle::CE_ComboBoxLabel, &label, &painter, box);
        }
        // A style that writes nothing measurable is taken to write a pixel in.
        const std::vector<readable::TextRecorder::Text> texts = written.texts();
        const qreal textLeft = texts.empty() ? field.left() + 1 : texts.front().place.left();
        return {labelIndent, textLeft - field.left()};
    }

    struct Key
    {
        const QStyle *style;
        QSize size;
        qint64 palette;
        bool operator==(const Key &other) const
        {
            return style == other.style && size == other.size && palette == other.palette;
        }
    };
    struct Known
    {
        Place place;
        Edge edge;
    };
    std::vector<std::pair<Key, Known>> places;
};

// Whether text, shortened, could read as shown: only a text that has the part
// that shortening keeps, which spares laying out every other one.
bool mayBeShortenedAs(const QString &text, const QString &shown)
{
    for (const QString &ellipsis : {QString(QChar(0x2026)), QStringLiteral("...")}) {
        if (shown.startsWith(ellipsis))
            return text.endsWith(QStringView(shown).mid(ellipsis.size()));
        if (shown.endsWith(ellipsis))
            return text.startsWith(QStringView(shown).chopped(ellipsis.size()));
    }
    return true;
}

// A box's entry, fitted to its room so that it does not look like another of
// its entries.
Fitted fittedEntry(const QComboBox *box, qreal width)
{
    const QSizeF room = roomOfWidth(width);
    const QString entry = box->currentText();
    Fitted shown = fitted(entry, box->font(), room);
    if (shown.text == entry)
        return shown;
    for (int index = 0; index < box->count(); ++index) {
        const QString other = box->itemText(index);
        if (other != entry && mayBeShortenedAs(other, shown.text)
            && fitted(other, box->font(), room).text == shown.text)
            return fitted(entry, box->font(), room, readable::Shrink::asFarAsReadable);
    }
    return shown;
}

// What QComboBox paints, but for the colour, the length of its entry and the ring.
bool paintBox(QComboBox *box, EntryPlace &entryPlace)
{
    QStylePainter painter(box);
    QStyleOptionComboBox option = optionOf(box);
    const auto *list = box->findChild<QAbstractItemView *>();
    if (list != nullptr && list->isVisible())
        option.state |= QStyle::State_On;
    // Some styles, such as Windows, fill a box with the focus with the
    // highlight, which would hide the colour of its face: the ring shows the focus.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QColor text = option.palette.color(colourGroupOf(option), QPalette::ButtonText);
    if (box->hasFocus()) {
        painter.setPen(QPen(text, ringWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRectF(option.rect).adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth));
    }
    const EntryPlace::Place place = entryPlace.of(box, option);
    QStyleOptionComboBox label = option;
    label.rect.setLeft(option.rect.left() + place.labelIndent);
    const Fitted shown = fittedEntry(box, place.room);
    label.currentText = shown.text;
    label.currentIcon = box->itemIcon(box->currentIndex());
    label.iconSize = box->iconSize();
    painter.setFont(shown.font);
    painter.setPen(text);
    // Fusion writes the entry with the pen, the Windows style in the text colour.
    label.palette.setColor(QPalette::Text, text);
    painter.drawControl(QStyle::CE_ComboBoxLabel, label);
    return true;
}

Shown shownEntry(const QComboBox *box, EntryPlace &entryPlace)
{
    return {box->currentText(), fittedEntry(box, entryPlace.of(box, optionOf(box)).room)};
}

// Labels: one that wraps its lines is shown whole.

// Where a label writes: its contents, but ending 2 px clear of a control that
// stands beside it on its right, which a form drawn for a smaller font may
// have it touch or run into.
QRect placeOf(const QLabel *label)
{
    QRect place = label->contentsRect();
    const QWidget *parent = label->parentWidget();
    if (parent == nullptr)
        return place;
    const QRect inParent = place.translated(label->pos());
    const QList<QWidget *> siblings
        = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *sibling : siblings) {
        const QRect other = sibling->geometry();
        if (sibling == label || sibling->isWindow() || !sibling->isVisibleTo(parent)
            || other.top() > inParent.bottom() || other.bottom() < inParent.top()
            || other.left() <= inParent.left() || other.left() > inParent.right() + clearOfTheEdge)
            continue;
        place.setRight(std::min(place.right(), other.left() - label->x() - clearOfTheEdge - 1));
    }
    return place;
}

Fitted fittedLabel(const QLabel *label, const QRect &place)
{
    if (label->wordWrap())
        return {label->text(), label->font()};
    return fitted(label->text(), label->font(), roomOfWidth(place.width()));
}

bool paintLabelIfFitted(QLabel *label)
{
    const QRect place = placeOf(label);
    const Fitted shown = fittedLabel(label, place);
    if (shown.text == label->text() && shown.font == label->font()
        && place == label->contentsRect())
        return false;
    QPainter painter(label);
    painter.setFont(shown.font);
    const auto alignment
        = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    label->style()->drawItemText(&painter, place, alignment, label->palette(), label->isEnabled(),
                                 shown.text, label->foregroundRole());
    return true;
}

Shown shownLabel(const QLabel *label)
{
    return {label->text(), fittedLabel(label, placeOf(label))};
}

// Group titles.

// Where a group's title goes when its controls cover the style's place,
// worked out again only when what it depends on changes: working it out lays
// the title out, which would cost every repaint of the group as much again.
class TitleRoom
{
public:
    // Where the title goes, in the font it fits, as wide and as tall as it is there.
    struct Title
    {
        Fitted shown;
        QRectF place;
        qreal ascent;
    };

    const std::optional<Title> &of(const QGroupBox *group)
    {
        Key now{group->style(), group->size(),      group->font(),
                group->title(), group->alignment(), {}};
        const QList<QWidget *> controls
            = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget *control : controls)
            now.controls << control->geometry();
        if (!known || !(*known == now)) {
            known = std::move(now);
            title = titleIn(group);
        }
        return title;
    }

private:
    struct Key
    {
        const QStyle *style;
        QSize size;
        QFont font;
        QString title;
        Qt::Alignment alignment;
        QList<QRect> controls;
        bool operator==(const Key &other) const
        {
            return style == other.style && size == other.size && font == other.font
                && title == other.title && alignment == other.alignment
                && controls == other.controls;
        }
    };
    static std::optional<Title> titleIn(const QGroupBox *group)
    {
        const std::optional<QRectF> room = readable::roomOfACoveredTitle(group);
        if (!room)
            return std::nullopt;
        const Fitted shown = fitted(group->title(), group->font(), room->size());
        const QFontMetricsF metrics(shown.font);
        // The line is centred in the room, but never reaches out of its top.
        const qreal top
            = room->top() + std::max(0.0, std::floor((room->height() - metrics.height()) / 2));
        return Title{
            shown,
            QRectF(room->left(), top, metrics.horizontalAdvance(shown.text), metrics.height()),
            metrics.ascent()};
    }

    std::optional<Key> known;
    std::optional<Title> title;
};

bool paintTitleIfCovered(QGroupBox *group, TitleRoom &titleRoom)
{
    const std::optional<TitleRoom::Title> &title = titleRoom.of(group);
    if (!title)
        return false;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    QStylePainter painter(group);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    // The frame's top line may run where the title goes.
    painter.fillRect(title->place.adjusted(-2, 0, 2, 0), group->palette().brush(QPalette::Window));
    painter.setFont(title->shown.font);
    // As QGroupBox does: no colour from the style is the palette's.
    const auto styled = static_cast<QRgb>(
        group->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, group));
    painter.setPen(styled != 0 ? QColor::fromRgba(styled)
                               : group->palette().color(QPalette::WindowText));
    painter.drawText(QPointF(title->place.left(), title->place.top() + title->ascent),
                     title->shown.text);
    return true;
}

// A title in the style's own place is shown whole.
Shown shownTitle(const QGroupBox *group, TitleRoom &titleRoom)
{
    const std::optional<TitleRoom::Title> &title = titleRoom.of(group);
    return {group->title(), title ? title->shown : Fitted{group->title(), group->font()}};
}

} // namespace

namespace readable {

void fitEntries(const QList<QComboBox *> &boxes)
{
    auto place = std::make_shared<EntryPlace>();
    for (QComboBox *box : boxes) {
        new TextPainting( // owned by the box
            box, [box, place] { return paintBox(box, *place); },
            [box, place] { return shownEntry(box, *place); });
    }
}

void fitLabels(const QList<QLabel *> &labels)
{
    for (QLabel *label : labels) {
        new TextPainting( // owned by the label
            label, [label] { return paintLabelIfFitted(label); },
            [label] { return shownLabel(label); });
    }
}

void keepTitlesClear(const QList<QGroupBox *> &groups)
{
    for (QGroupBox *group : groups) {
        auto room = std::make_shared<TitleRoom>();
        new TextPainting( // owned by the group
            group, [group, room] { return paintTitleIfCovered(group, *room); },
            [group, room] { return shownTitle(group, *room); });
    }
}

} // namespace readable

#include "textpainting.moc"
