// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openlists.h"

#include "contrast.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// The ring around the entry that the keyboard is on, drawn over the entries
// as the list's own delegate draws them. An entry's own background colour
// may hide the highlight, and some styles let it cover the highlight: a black
// ring inside a white one stands out on any colour.
class EntryRing : public QStyledItemDelegate
{
    Q_OBJECT

public:
    EntryRing(QAbstractItemDelegate *drawn, QObject *parent)
        : QStyledItemDelegate(parent)
        , drawn(drawn)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (!drawn.isNull())
            drawn->paint(painter, option, index);
        else
            QStyledItemDelegate::paint(painter, option, index);
        if (!option.state.testFlag(QStyle::State_Selected))
            return;
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::white, 2));
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->setPen(QPen(Qt::black, 2));
        painter->drawRect(QRectF(option.rect).adjusted(3, 3, -3, -3));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return !drawn.isNull() ? drawn->sizeHint(option, index)
                               : QStyledItemDelegate::sizeHint(option, index);
    }

    QAbstractItemDelegate *drawnDelegate() const { return drawn; }

private:
    // The box's own, which it keeps and may one day replace.
    QPointer<QAbstractItemDelegate> drawn;
};

// The chosen entry, which lies on the desktop's highlight, in a text colour
// readable there, however the desktop's palette changes. The palette sets its
// one role alone, so that the list goes on taking every other colour from its
// popup. A palette change reaches a widget after its palette has changed;
// setting the same colour again changes nothing, so the change ends there.
void makeHighlightReadable(QAbstractItemView *list)
{
    const QPalette shown = list->palette();
    QPalette readable;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        readable.setColor(group, QPalette::HighlightedText,
                          readable::textColourOn(shown.color(group, QPalette::Highlight)));
    list->setPalette(readable);
}

// A box lends its palette to its popup; the popup's frame, empty area and
// scroll bar keep the colours of the window around the box, and only the
// entries wear their own background colours.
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

// A list at least as wide as its widest entry, with room for the scroll bar
// that a style showing fewer entries than the list has puts beside them; the
// box makes its popup as wide as the list needs.
void fitToEntries(QAbstractItemView *list)
{
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
}

// The ring on the keyboard's entry and the width fitted, as a list shows:
// also after a new style, which sends no new polish to the box.
void readyToShow(QAbstractItemView *list)
{
    if (qobject_cast<EntryRing *>(list->itemDelegate()) == nullptr)
        list->setItemDelegate(new EntryRing(list->itemDelegate(), list));
    fitToEntries(list);
}

// A box puts its own delegate in for a new style, which it only does for one
// of its own: the ring comes off before, and goes back on after, with the
// list fitted to the new style's entries and an open one laid out again by
// its box, as after a new font.
void unringForANewStyle(QAbstractItemView *list)
{
    if (auto *ring = qobject_cast<EntryRing *>(list->itemDelegate())) {
        list->setItemDelegate(ring->drawnDelegate());
        ring->deleteLater();
    }
}

// A list no taller than its screen, and wholly on it: where Qt or the
// window's growing moves or enlarges it past an edge, it is moved back in.
void keepOnTheScreen(QWidget *popup)
{
    const QRect screen = popup->screen()->availableGeometry();
    QRect place = popup->geometry();
    place.setHeight(std::min(place.height(), screen.height()));
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() + 1 - place.height()));
    place.moveLeft(std::clamp(place.left(), screen.left(),
                              std::max(screen.left(), screen.right() + 1 - place.width())));
    if (place != popup->geometry())
        popup->setGeometry(place);
}

// Qt puts a list below or above its box and cuts it to the room on that
// side, where a large font on a small screen leaves too little; the screen
// may still have room for every entry, over the box.
void showEveryEntry(QWidget *popup, QAbstractItemView *list)
{
    if (popup->layout() != nullptr)
        popup->layout()->activate();
    int entries = 0;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        entries += list->sizeHintForRow(row);
    const int missing = entries - list->viewport()->height();
    if (missing <= 0)
        return;
    // Kept on the screen as it grows (keepOnTheScreen).
    QRect place = popup->geometry();
    place.setHeight(place.height() + missing);
    popup->setGeometry(place);
}

void ringAgain(QComboBox *box, QAbstractItemView *list)
{
    readyToShow(list);
    if (list->isVisible()) {
        // Shown already, the popup hears no new showing.
        box->showPopup();
        showEveryEntry(list->window(), list);
    }
}

// Qt leaves a closed list on the row the keyboard was last on, picked or not,
// and a screen reader reads that row as the box's entry: once a pick, if any,
// is made, the list's current and selected row are the box's entry again.
void backOnTheEntry(const QComboBox *box, QAbstractItemView *list)
{
    const QModelIndex entry
        = box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
    QItemSelectionModel *rows = list->selectionModel();
    if (rows->currentIndex() != entry || rows->selectedIndexes() != QModelIndexList{entry})
        rows->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
}

// Where a box's list appears: its popup, the one child window a box has.
bool isListPopup(const QObject *watched)
{
    const auto *popup = qobject_cast<const QWidget *>(watched);
    return popup != nullptr && popup->isWindow()
        && qobject_cast<const QComboBox *>(popup->parentWidget()) != nullptr;
}

// The list in a box's child, which a polished child has whole: the popup is
// the one widget child of a box that holds a list.
QAbstractItemView *listIn(QObject *child)
{
    return child->isWidgetType() ? child->findChild<QAbstractItemView *>() : nullptr;
}

// The list of a box whose popup is made; none before it is first shown.
QAbstractItemView *listOf(const QComboBox *box)
{
    return box->findChild<QAbstractItemView *>();
}

// Hears its box, and the box's popup and list once the box first polishes
// its popup, which is as the list is first shown, however it is opened.
class OpenList : public QObject
{
    Q_OBJECT

public:
    explicit OpenList(QComboBox *box)
        : QObject(box)
        , box(box)
    {
        box->installEventFilter(this);
        // The window the box stands in now, whose moves take the box along.
        if (box->window() != box)
            box->window()->installEventFilter(this);
        layOutAgain.setSingleShot(true);
        layOutAgain.setInterval(0);
        connect(&layOutAgain, &QTimer::timeout, this, [box] {
            if (QAbstractItemView *list = listOf(box))
                ringAgain(box, list);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *box;
    // Once the box has put in its new style's delegate, or a new font has
    // reached every entry.
    QTimer layOutAgain;
};

bool OpenList::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildPolished: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        // Made ready as it shows: Qt makes and polishes a box's popup also
        // for a new font, long before it may ever show.
        if (QAbstractItemView *list = watched == box ? listIn(child) : nullptr) {
            static_cast<QWidget *>(child)->installEventFilter(this);
            list->installEventFilter(this);
        }
        break;
    }
    case QEvent::StyleChange:
        // A closed list is made ready again as it next shows.
        if (watched == box) {
            if (QAbstractItemView *list = listOf(box)) {
                unringForANewStyle(list);
                if (list->isVisible())
                    layOutAgain.start();
            }
        }
        break;
    case QEvent::PaletteChange:
        // A closed list is made readable again as it next shows.
        if (auto *list = qobject_cast<QAbstractItemView *>(watched);
            list != nullptr && list->isVisible())
            makeHighlightReadable(list);
        else if (isListPopup(watched) && static_cast<QWidget *>(watched)->isVisible())
            keepDesktopColours(static_cast<QWidget *>(watched));
        break;
    case QEvent::FontChange:
        // An open list is laid out again for its new entries once the font
        // has reached them all; a closed one is fitted as it next shows.
        if (auto *list = qobject_cast<QAbstractItemView *>(watched);
            list != nullptr && list->isVisible())
            layOutAgain.start();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (isListPopup(watched) && static_cast<QWidget *>(watched)->isVisible()) {
            keepOnTheScreen(static_cast<QWidget *>(watched));
        } else if (watched == box || watched == box->window()) {
            // An open list follows its box wherever the window's growing,
            // shrinking or moving takes it: laid out once for a run of moves,
            // as a restart would put off what a new style or font asked for.
            if (const QAbstractItemView *list = listOf(box);
                list != nullptr && list->isVisible() && !layOutAgain.isActive())
                layOutAgain.start();
        }
        break;
    case QEvent::Hide:
        // A pick follows its list's closing in the same call, if one is made.
        if (isListPopup(watched)) {
            QTimer::singleShot(0, this, [this] {
                if (QAbstractItemView *list = listOf(box); list != nullptr && !list->isVisible())
                    backOnTheEntry(box, list);
            });
        }
        break;
    case QEvent::Show:
        // The popup is shown where its box placed it, before it reaches the screen.
        // The list hears it first, before its popup.
        if (auto *list = qobject_cast<QAbstractItemView *>(watched)) {
            keepDesktopColours(list->window());
            makeHighlightReadable(list);
            readyToShow(list);
        } else if (QAbstractItemView *list = isListPopup(watched) ? listIn(watched) : nullptr)
            showEveryEntry(static_cast<QWidget *>(watched), list);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace

namespace readable {

void showListsWhole(const QList<QComboBox *> &boxes)
{
    for (QComboBox *box : boxes)
        new OpenList(box); // owned by the box
}

} // namespace readable

#include "openlists.moc"
