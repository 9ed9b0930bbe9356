// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readableentries.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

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

// A box's entry, fitted so that it does not look like another of its entries;
// the style writes the entry one pixel in from each side of its field.
Fitted fittedEntry(const QComboBox *box, const QStyleOptionComboBox &option)
{
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    const QSizeF room = roomOfWidth(field.width() - 2);
    const QString entry = box->currentText();
    Fitted shown = fitted(entry, box->font(), room);
    if (shown.text == entry)
        return shown;
    for (int index = 0; index < box->count(); ++index) {
        const QString other = box->itemText(index);
        if (other != entry && fitted(other, box->font(), room).text == shown.text)
            return fitted(entry, box->font(), room, Shrink::asFarAsTheHint);
    }
    return shown;
}

// What QComboBox paints, but for the colour, the length of its entry and the ring.
void paintBox(QComboBox *box)
{
    QStylePainter painter(box);
    QStyleOptionComboBox option = optionOf(box);
    const auto *list = box->findChild<QAbstractItemView *>();
    if (list != nullptr && list->isVisible())
        option.state |= QStyle::State_On;
    // Some styles, such as Windows, fill a box with the focus with the
    // highlight, which would hide its band's colour: the ring shows the focus.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QColor text = option.palette.color(colourGroupOf(option), QPalette::ButtonText);
    if (box->hasFocus()) {
        painter.setPen(QPen(text, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(option.rect).adjusted(2, 2, -2, -2));
    }
    const Fitted shown = fittedEntry(box, option);
    option.currentText = shown.text;
    option.currentIcon = box->itemIcon(box->currentIndex());
    option.iconSize = box->iconSize();
    painter.setFont(shown.font);
    painter.setPen(text);
    // Fusion writes the entry with the pen, the Windows style in the text colour.
    option.palette.setColor(QPalette::Text, text);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace

ReadableEntries::ReadableEntries(const QList<QComboBox *> &boxes, QObject *parent)
    : TextPainting(boxes, parent)
{
}

bool ReadableEntries::paint(QWidget *widget)
{
    paintBox(static_cast<QComboBox *>(widget));
    return true;
}

TextPainting::Shown ReadableEntries::shownText(QWidget *widget) const
{
    const auto *box = static_cast<const QComboBox *>(widget);
    return {box->currentText(), fittedEntry(box, optionOf(box))};
}
