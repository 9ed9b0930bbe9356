// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readability.h"

#include "contrast.h"
#include "openlist.h"
#include "textfit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QPalette::ColorGroup colourGroupOf(const QStyleOption &option)
{
    if (!option.state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// ---- Boxes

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

// A box that shows a swatch wears it again in a new style or desktop
// palette, which its text colours were chosen for; its palette is the
// swatch's own, whose face is the swatch.
void wearSwatchAgain(QComboBox *box)
{
    forgetSwatchPalettesOfAnotherLook();
    if (box->testAttribute(Qt::WA_SetPalette))
        box->setPalette(
            swatchPalette(box->palette().color(QPalette::Active, QPalette::Button), box->size()));
}

// ---- Labels

Fitted fittedLabel(const QLabel *label)
{
    return fitted(label->text(), label->font(), roomOfWidth(label->contentsRect().width()));
}

// Paints a shortened or smaller label; a label that fits paints itself.
bool paintLabel(QLabel *label)
{
    const Fitted shown = fittedLabel(label);
    if (shown.text == label->text() && shown.font == label->font())
        return false;
    QPainter painter(label);
    painter.setFont(shown.font);
    const auto alignment
        = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    label->style()->drawItemText(&painter, label->contentsRect(), alignment, label->palette(),
                                 label->isEnabled(), shown.text, label->foregroundRole());
    return true;
}

// ---- Group titles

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
    for (const QWidget *child :
         group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(group))
            shown << child;
    }
    return shown;
}

// Where a style puts a group's title under one of its controls, as Breeze and
// Oxygen centre it, the title is drawn in the room that the controls leave;
// nothing where the style's own place is clear.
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

bool paintGroupTitle(QGroupBox *group)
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

// ---- The hint

// A disabled pane takes no focus, but it is read all the same.
void makeReadableThoughDisabled(QWidget *pane)
{
    QPalette readable;
    readable.setColor(QPalette::Disabled, QPalette::Text,
                      pane->palette().color(QPalette::Active, QPalette::Text));
    pane->setPalette(readable);
}

// ---- What each event asks of what it reaches

bool paint(QObject *watched)
{
    if (auto *box = qobject_cast<QComboBox *>(watched)) {
        paintBox(box);
        return true;
    }
    if (auto *label = qobject_cast<QLabel *>(watched))
        return !label->wordWrap() && paintLabel(label);
    if (auto *group = qobject_cast<QGroupBox *>(watched))
        return paintGroupTitle(group);
    return false;
}

// The whole text of what a widget shows shortened, which its tooltip shows;
// empty where it shows its text whole, in whatever font. Worked out when the
// tooltip is asked for, which costs a pick or a keystroke nothing.
QString wholeTextIfShortened(QObject *watched)
{
    QString whole;
    Fitted shown;
    if (auto *box = qobject_cast<QComboBox *>(watched)) {
        whole = box->currentText();
        shown = fittedEntry(box, optionOf(box));
    } else if (auto *label = qobject_cast<QLabel *>(watched)) {
        if (label->wordWrap())
            return {};
        whole = label->text();
        shown = fittedLabel(label);
    } else if (auto *group = qobject_cast<QGroupBox *>(watched)) {
        const QStyleOptionGroupBox option = optionOf(group);
        const std::optional<QRectF> room = titleRoomIfCovered(group, option);
        if (!room)
            return {};
        whole = option.text;
        shown = fitted(whole, group->font(), room->size());
    }
    return shown.text == whole ? QString() : whole;
}

bool showWholeText(QObject *watched, QEvent *event)
{
    const QString whole = wholeTextIfShortened(watched);
    if (whole.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), whole,
                       static_cast<QWidget *>(watched));
    return true;
}

// Where a box's list appears: its popup, the one child window a box has.
bool isListPopup(const QObject *watched)
{
    const auto *popup = qobject_cast<const QWidget *>(watched);
    return popup != nullptr && popup->isWindow()
        && qobject_cast<const QComboBox *>(popup->parentWidget()) != nullptr;
}

void paletteChanged(QObject *watched)
{
    if (auto *list = qobject_cast<QAbstractItemView *>(watched))
        openlist::makeHighlightReadable(list);
    else if (auto *pane = qobject_cast<QTextEdit *>(watched))
        makeReadableThoughDisabled(pane);
    else if (isListPopup(watched))
        openlist::keepDesktopColours(static_cast<QWidget *>(watched));
}

void childPolished(QObject *watched, QObject *child, QObject *watcher)
{
    auto *popup = qobject_cast<QWidget *>(child);
    if (qobject_cast<QComboBox *>(watched) == nullptr || popup == nullptr)
        return;
    if (auto *list = popup->findChild<QAbstractItemView *>())
        openlist::prepare(popup, list, watcher);
}

} // namespace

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

ReadableText::ReadableText(QWidget *window)
    : QObject(window)
{
    afterANewStyle.setSingleShot(true);
    afterANewStyle.setInterval(0);
    connect(&afterANewStyle, &QTimer::timeout, this, [window] {
        for (QComboBox *box : window->findChildren<QComboBox *>())
            openlist::ringAgain(box);
    });
}

void ReadableText::watch(QComboBox *box)
{
    box->installEventFilter(this);
}

void ReadableText::watch(QLabel *label)
{
    label->installEventFilter(this);
}

void ReadableText::watch(QGroupBox *group)
{
    group->installEventFilter(this);
}

void ReadableText::watch(QTextEdit *pane)
{
    pane->installEventFilter(this);
    makeReadableThoughDisabled(pane);
}

bool ReadableText::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        if (paint(watched))
            return true;
        break;
    case QEvent::ToolTip:
        if (showWholeText(watched, event))
            return true;
        break;
    case QEvent::FontChange:
        if (auto *list = qobject_cast<QAbstractItemView *>(watched))
            openlist::fitToEntries(list);
        break;
    case QEvent::StyleChange:
        if (auto *box = qobject_cast<QComboBox *>(watched)) {
            openlist::unringForANewStyle(box);
            afterANewStyle.start();
            wearSwatchAgain(box);
        }
        break;
    case QEvent::ApplicationPaletteChange:
        if (auto *box = qobject_cast<QComboBox *>(watched))
            wearSwatchAgain(box);
        break;
    case QEvent::PaletteChange:
        paletteChanged(watched);
        break;
    case QEvent::ChildPolished:
        childPolished(watched, static_cast<QChildEvent *>(event)->child(), this);
        break;
    case QEvent::Show:
        if (auto *list = qobject_cast<QAbstractItemView *>(watched))
            openlist::readyToShow(list);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
