// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openlist.h"

#include "contrast.h"
#include "entryring.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPalette>

namespace openlist {

namespace {

void ringTheKeyboardEntry(QAbstractItemView *list)
{
    if (qobject_cast<EntryRing *>(list->itemDelegate()) == nullptr)
        list->setItemDelegate(new EntryRing(list->itemDelegate(), list));
}

} // namespace

void prepare(QWidget *popup, QAbstractItemView *list, QObject *watcher)
{
    popup->installEventFilter(watcher);
    keepDesktopColours(popup);
    list->installEventFilter(watcher);
    makeHighlightReadable(list);
    readyToShow(list);
}

// The palette sets its one role alone, so that the list goes on taking every
// other colour from its popup. A palette change reaches a widget after its
// palette has changed; setting the same colour again changes nothing, so the
// change ends there.
void makeHighlightReadable(QAbstractItemView *list)
{
    const QPalette shown = list->palette();
    QPalette readable;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        readable.setColor(group, QPalette::HighlightedText,
                          readableTextOn(shown.color(group, QPalette::Highlight)));
    list->setPalette(readable);
}

void keepDesktopColours(QWidget *popup)
{
    const auto *box = qobject_cast<const QComboBox *>(popup->parentWidget());
    if (box == nullptr || box->parentWidget() == nullptr)
        return;
    // Every role set, so that the popup inherits none from the box.
    const QPalette around = box->parentWidget()->palette();
    QPalette desktop;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            desktop.setBrush(group, colourRole, around.brush(group, colourRole));
        }
    }
    if (popup->palette() != desktop || !popup->testAttribute(Qt::WA_SetPalette))
        popup->setPalette(desktop);
}

void fitToEntries(QAbstractItemView *list)
{
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
}

void readyToShow(QAbstractItemView *list)
{
    ringTheKeyboardEntry(list);
    fitToEntries(list);
}

void unringForANewStyle(QComboBox *box)
{
    auto *list = box->findChild<QAbstractItemView *>();
    if (list == nullptr)
        return;
    if (auto *ring = qobject_cast<EntryRing *>(list->itemDelegate())) {
        list->setItemDelegate(ring->drawnDelegate());
        ring->deleteLater();
    }
}

void ringAgain(QComboBox *box)
{
    auto *list = box->findChild<QAbstractItemView *>();
    if (list == nullptr)
        return;
    readyToShow(list);
    if (list->isVisible())
        box->showPopup();
}

} // namespace openlist
