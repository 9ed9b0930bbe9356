// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readablelabels.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

// A label that wraps its lines is shown whole.
Fitted fittedLabel(const QLabel *label)
{
    // The label's own text and font come back unchanged, which paintIfFitted takes as nothing to
    // do.
    if (label->wordWrap())
        return {label->text(), label->font()};
    return fitted(label->text(), label->font(), roomOfWidth(label->contentsRect().width()));
}

bool paintIfFitted(QLabel *label)
{
    const Fitted shown = fittedLabel(label);
    // A smaller font alone is reason enough to paint here, even with the text whole; false leaves
    // the label to paint itself.
    if (shown.text == label->text() && shown.font == label->font())
        return false;
    QPainter painter(label);
    painter.setFont(shown.font);
    // In a right-to-left layout, left alignment becomes right, so the fitted text keeps the side
    // the layout gives it.
    const auto alignment
        = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    label->style()->drawItemText(&painter, label->contentsRect(), alignment, label->palette(),
                                 label->isEnabled(), shown.text, label->foregroundRole());
    return true;
}

} // namespace

ReadableLabels::ReadableLabels(const QList<QLabel *> &labels, QObject *parent)
    : TextPainting(labels, parent)
{
}

bool ReadableLabels::paint(QWidget *widget)
{
    return paintIfFitted(static_cast<QLabel *>(widget));
}

TextPainting::Shown ReadableLabels::shownText(QWidget *widget) const
{
    const auto *label = static_cast<const QLabel *>(widget);
    // Fitted by the same function as the painting, so both agree on whether the text was changed.
    return {label->text(), fittedLabel(label)};
}
