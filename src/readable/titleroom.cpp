// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "titleroom.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>

namespace {

QList<const QWidget *> controlsOf(const QGroupBox *group)
{
    const QList<QWidget *> children
        = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

} // namespace

namespace readable {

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

std::optional<QRectF> roomOfACoveredTitle(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    // An empty title's place is empty, and no control covers it.
    const QRect styledTitle = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, group);
    const QList<const QWidget *> controls = controlsOf(group);
    const bool covered
        = std::any_of(controls.begin(), controls.end(), [&styledTitle](const QWidget *control) {
              return control->geometry().intersects(styledTitle);
          });
    if (!covered)
        return std::nullopt;
    return titleRoom(group);
}

} // namespace readable
