// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grouptitles.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QStyleOptionGroupBox optionOf(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    // As QGroupBox does: no colour from the style is the palette's.
    const auto styled = static_cast<QRgb>(
        group->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, group));
    option.textColor
        = styled != 0 ? QColor::fromRgba(styled) : group->palette().color(QPalette::WindowText);
    return option;
}

QList<const QWidget *> controlsOf(const QGroupBox *group)
{
    QList<const QWidget *> shown;
    const QList<QWidget *> children
        = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        if (child->isVisibleTo(group))
            shown << child;
    }
    return shown;
}

// The room where the title is drawn, if the style puts it under a control.
std::optional<QRectF> titleRoomIfCovered(const QGroupBox *group, const QStyleOptionGroupBox &option)
{
    const QRect styledTitle = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, group);
    const QList<const QWidget *> controls = controlsOf(group);
    const bool covered
        = std::any_of(controls.begin(), controls.end(), [&styledTitle](const QWidget *control) {
              return control->geometry().intersects(styledTitle);
          });
    if (option.text.isEmpty() || !covered)
        return std::nullopt;
    return titleRoom(group);
}

bool paintIfCovered(QGroupBox *group)
{
    QStyleOptionGroupBox option = optionOf(group);
    const std::optional<QRectF> room = titleRoomIfCovered(group, option);
    if (!room)
        return false;
    QStylePainter painter(group);
    option.subControls = QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    const Fitted shown = fitted(option.text, group->font(), room->size());
    const QFontMetricsF metrics(shown.font);
    // The line is centred in the room, but never reaches out of its top.
    const qreal top
        = room->top() + std::max(0.0, std::floor((room->height() - metrics.height()) / 2));
    const QRectF text(room->left(), top, metrics.horizontalAdvance(shown.text), metrics.height());
    // The frame's top line may run where the title goes.
    painter.fillRect(text.adjusted(-2, 0, 2, 0), group->palette().brush(QPalette::Window));
    painter.setFont(shown.font);
    painter.setPen(option.textColor);
    painter.drawText(QPointF(text.left(), text.top() + metrics.ascent()), shown.text);
    return true;
}

} // namespace

GroupTitles::GroupTitles(const QList<QGroupBox *> &groups, QObject *parent)
    : TextPainting(groups, parent)
{
}

bool GroupTitles::paint(QWidget *widget)
{
    return paintIfCovered(static_cast<QGroupBox *>(widget));
}

// A title in the style's own place is shown whole.
TextPainting::Shown GroupTitles::shownText(QWidget *widget) const
{
    const auto *group = static_cast<const QGroupBox *>(widget);
    const QStyleOptionGroupBox option = optionOf(group);
    const std::optional<QRectF> room = titleRoomIfCovered(group, option);
    if (!room)
        return {option.text, {option.text, group->font()}};
    return {option.text, fitted(option.text, group->font(), room->size())};
}

QRectF titleRoom(const QGroupBox *group)
{
    const qreal lineHeight = QFontMetricsF(group->font()).height();
    const qreal margin = std::floor(lineHeight / 2);
    QRectF room(margin, 0, group->width() - 2 * margin, lineHeight);
    const QList<const QWidget *> controls = controlsOf(group);
    for (const QWidget *control : controls) {
        if (control->geometry().left() <= margin + 1)
            room.setBottom(std::min(room.bottom(), qreal(control->geometry().top())));
    }
    for (const QWidget *control : controls) {
        if (QRectF(control->geometry()).intersects(room))
            room.setRight(std::min(room.right(), control->geometry().left() - margin));
    }
    return room;
}
