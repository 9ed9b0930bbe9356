// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readability.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The relative luminance and contrast ratio of WCAG 2.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &one, const QColor &other)
{
    // The braced list makes minmax return values, not references to temporaries.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

// The text colour that stands out more from the colours behind it, taken
// together: a style may shade its face from one row to the next.
QColor readableTextOn(const std::vector<QColor> &backgrounds)
{
    const auto meanContrast = [&backgrounds](const QColor &text) {
        double sum = 0;
        for (const QColor &background : backgrounds)
            sum += contrast(text, background);
        return sum / static_cast<double>(backgrounds.size());
    };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return meanContrast(black) >= meanContrast(white) ? black : white;
}

QPalette::ColorGroup colourGroupOf(const QStyleOption &option)
{
    if (!option.state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

QStyle::State stateOf(QPalette::ColorGroup group)
{
    switch (group) {
    case QPalette::Disabled:
        return QStyle::State_Active;
    case QPalette::Inactive:
        return QStyle::State_Enabled;
    default:
        return QStyle::State_Enabled | QStyle::State_Active;
    }
}

// The text of a box fills about the middle ten rows of its face.
constexpr int textRows = 10;

// The colours of the face of a box with this palette behind its text, row by row.
std::vector<QColor> faceBehindText(const QPalette &palette, QPalette::ColorGroup group,
                                   const QSize &boxSize)
{
    const QStyle *style = QApplication::style();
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

// What a text shows in its place: the whole text, in the widget's font or a
// smaller one, or shortened.
struct Fitted
{
    QString text;
    QFont font;
};

// The hint pane's size, the smallest in the window.
constexpr qreal smallestPointSize = 7;

// A text that does not fit is shown whole in a slightly smaller font, which
// keeps the window's look, or else shortened in its own font, a tolerance or
// TCR keeping its number, anything else the start of its name; as small as the
// hint where shortening would make it look like another text ("Се…" is both
// Серебро and Серый). Laying out a text costs more than painting it, and the
// window shows the same few dozen texts again and again, so each is fitted
// once per font and width, and whether it may be as small as the hint.
Fitted fitted(const QString &text, const QFont &font, int width, bool asSmallAsTheHint = false)
{
    // Boxes and labels may have fonts of their own, which a style gives them.
    static QHash<QFont, QHash<QPair<int, QString>, Fitted>> fittedTextsByFont;
    QHash<QPair<int, QString>, Fitted> &fittedTexts = fittedTextsByFont[font];
    const QPair<int, QString> key(2 * width + (asSmallAsTheHint ? 1 : 0), text);
    const auto known = fittedTexts.constFind(key);
    if (known != fittedTexts.constEnd())
        return *known;
    // A little smaller keeps the window's look; much smaller would read worse
    // than a shortened name, unless that looked like another.
    const qreal smallest = asSmallAsTheHint ? smallestPointSize
                                            : std::max(smallestPointSize, font.pointSizeF() * 0.8);
    Fitted shown{text, font};
    const auto fits = [&text, width](const QFont &candidate) {
        return QFontMetrics(candidate).horizontalAdvance(text) <= width;
    };
    if (text.isEmpty() || fits(font)) {
        fittedTexts.insert(key, shown);
        return shown;
    }
    // A font sized in pixels has no point size to take from.
    QFont smaller = font;
    for (qreal size = font.pointSizeF() - 0.5; size >= smallest && font.pointSizeF() > 0;
         size -= 0.5) {
        smaller.setPointSizeF(size);
        if (fits(smaller)) {
            shown.font = smaller;
            break;
        }
    }
    if (shown.font == font)
        shown.text = QFontMetrics(font).elidedText(
            text, text.back().isDigit() ? Qt::ElideLeft : Qt::ElideRight, width);
    fittedTexts.insert(key, shown);
    return shown;
}

// A box's entry, fitted so that it does not look like another of its entries.
Fitted fittedEntry(const QComboBox *box, int width)
{
    const QString entry = box->currentText();
    Fitted shown = fitted(entry, box->font(), width);
    if (shown.text == entry)
        return shown;
    for (int index = 0; index < box->count(); ++index) {
        const QString other = box->itemText(index);
        if (other != entry && fitted(other, box->font(), width).text == shown.text)
            return fitted(entry, box->font(), width, true);
    }
    return shown;
}

// A shortened text is shown whole as the widget's tooltip.
void tellWhole(QWidget *widget, const QString &text, const Fitted &shown)
{
    const QString tip = shown.text == text ? QString() : text;
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
}

// What QComboBox paints, but for the colour, the length of its entry and the ring.
void paintBox(QComboBox *box)
{
    QStylePainter painter(box);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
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
    // The style writes the entry one pixel in from each side of its field.
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    const Fitted shown = fittedEntry(box, field.width() - 2);
    tellWhole(box, box->currentText(), shown);
    option.currentText = shown.text;
    option.currentIcon = box->itemIcon(box->currentIndex());
    option.iconSize = box->iconSize();
    painter.setFont(shown.font);
    painter.setPen(text);
    // Fusion writes the entry with the pen, the Windows style in the text colour.
    option.palette.setColor(QPalette::Text, text);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// Paints an elided label; a label that fits paints itself.
bool paintLabel(QLabel *label)
{
    if (label->wordWrap())
        return false;
    const QRect place = label->contentsRect();
    const Fitted shown = fitted(label->text(), label->font(), place.width());
    tellWhole(label, label->text(), shown);
    if (shown.text == label->text() && shown.font == label->font())
        return false;
    QPainter painter(label);
    painter.setFont(shown.font);
    const auto alignment
        = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    label->style()->drawItemText(&painter, place, alignment, label->palette(), label->isEnabled(),
                                 shown.text, label->foregroundRole());
    return true;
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

bool coversAControl(const QGroupBox *group, const QRect &area)
{
    const QList<const QWidget *> controls = controlsOf(group);
    return std::any_of(controls.begin(), controls.end(), [&area](const QWidget *control) {
        return control->geometry().intersects(area);
    });
}

// The top edge of a group, above the control at its left edge and left of
// the first control beside that.
QRect roomForTitle(const QGroupBox *group)
{
    const int lineHeight = QFontMetrics(group->font()).height();
    const int margin = lineHeight / 2;
    QRect room(margin, 0, group->width() - 2 * margin, lineHeight);
    const QList<const QWidget *> controls = controlsOf(group);
    for (const QWidget *control : controls) {
        if (control->geometry().left() <= margin + 1)
            room.setBottom(std::min(room.bottom(), control->geometry().top() - 1));
    }
    for (const QWidget *control : controls) {
        if (control->geometry().intersects(room))
            room.setRight(std::min(room.right(), control->geometry().left() - margin));
    }
    return room;
}

// Where a style puts a group's title under one of its controls, as Breeze and
// Oxygen centre it, the frame is drawn without it and the title where the
// controls leave room; a group whose title is clear paints itself.
bool paintGroupTitle(QGroupBox *group)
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
    const QRect styledTitle = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, group);
    if (option.text.isEmpty() || !coversAControl(group, styledTitle))
        return false;

    QStylePainter painter(group);
    option.subControls = QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    const QRect room = roomForTitle(group);
    Fitted shown = fitted(option.text, group->font(), room.width());
    tellWhole(group, option.text, shown);
    // Nor may it reach down to the control below it.
    while (QFontMetrics(shown.font).height() > room.height()
           && shown.font.pointSizeF() > smallestPointSize)
        shown.font.setPointSizeF(shown.font.pointSizeF() - 0.5);
    painter.setFont(shown.font);
    const QRect text = painter.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, shown.text);
    // The frame's top line may run where the title goes.
    painter.fillRect(text.adjusted(-2, 0, 2, 0), group->palette().brush(QPalette::Window));
    painter.setPen(option.textColor);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown.text);
    return true;
}

// Each palette below sets its one role alone, so that the widget goes on
// taking every other colour from the desktop. A palette change reaches a
// widget after its palette has changed; setting the same colour again changes
// nothing, so the change ends there.
void makeHighlightReadable(QWidget *list)
{
    const QPalette shown = list->palette();
    QPalette readable;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        readable.setColor(group, QPalette::HighlightedText,
                          readableTextOn(shown.color(group, QPalette::Highlight)));
    list->setPalette(readable);
}

// A disabled pane takes no focus, but it is read all the same.
void makeReadableThoughDisabled(QWidget *pane)
{
    QPalette readable;
    readable.setColor(QPalette::Disabled, QPalette::Text,
                      pane->palette().color(QPalette::Active, QPalette::Text));
    pane->setPalette(readable);
}

// A list at least as wide as its widest entry, with room for the scroll bar
// that a style showing fewer entries than the list has puts beside them; the
// box makes its popup as wide as the list needs.
void fitToEntries(QAbstractItemView *list)
{
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
}

// Draws a list's entries as its own delegate does, and a ring around the
// entry the keyboard is on: a swatch may hide the highlight, and some styles
// let the swatch cover it. A black ring inside a white one stands out on any
// colour.
class EntryRing : public QStyledItemDelegate
{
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

void ringTheKeyboardEntry(QAbstractItemView *list)
{
    if (dynamic_cast<EntryRing *>(list->itemDelegate()) == nullptr)
        list->setItemDelegate(new EntryRing(list->itemDelegate(), list));
}

// A box puts its own delegate in for a new style, which it only does for one
// of its own; the ring goes back on when the list is next shown.
void unringForANewStyle(QComboBox *box)
{
    auto *list = box->findChild<QAbstractItemView *>();
    if (list == nullptr)
        return;
    if (auto *ring = dynamic_cast<EntryRing *>(list->itemDelegate())) {
        list->setItemDelegate(ring->drawnDelegate());
        ring->deleteLater();
    }
}

// A box's list is prepared when its popup is first polished, which is as it is
// first shown, however it is opened: a press, a key, showPopup(), a screen
// reader's action. Its chosen entry, which lies on the desktop's highlight,
// gets a text colour readable there, and the entry the keyboard is on a ring.
void prepareList(QAbstractItemView *list, QObject *watcher)
{
    list->installEventFilter(watcher);
    makeHighlightReadable(list);
    ringTheKeyboardEntry(list);
    fitToEntries(list);
}

} // namespace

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
    if (auto *box = qobject_cast<QComboBox *>(watched)) {
        switch (event->type()) {
        case QEvent::Paint:
            paintBox(box);
            return true;
        case QEvent::ChildPolished:
            if (auto *list
                = static_cast<QChildEvent *>(event)->child()->findChild<QAbstractItemView *>())
                prepareList(list, this);
            break;
        case QEvent::StyleChange:
            unringForANewStyle(box);
            break;
        default:
            break;
        }
    } else if (auto *label = qobject_cast<QLabel *>(watched)) {
        if (event->type() == QEvent::Paint)
            return paintLabel(label);
    } else if (auto *group = qobject_cast<QGroupBox *>(watched)) {
        if (event->type() == QEvent::Paint)
            return paintGroupTitle(group);
    } else if (auto *pane = qobject_cast<QTextEdit *>(watched)) {
        if (event->type() == QEvent::PaletteChange)
            makeReadableThoughDisabled(pane);
    } else if (auto *list = qobject_cast<QAbstractItemView *>(watched)) {
        if (event->type() == QEvent::PaletteChange)
            makeHighlightReadable(list);
        else if (event->type() == QEvent::FontChange)
            fitToEntries(list);
        else if (event->type() == QEvent::Show) {
            // Also after a new style, which sends no new polish to the box.
            ringTheKeyboardEntry(list);
            fitToEntries(list);
        }
    }
    return QObject::eventFilter(watched, event);
}

QPalette boxPalette(const QColor &swatch, const QSize &boxSize)
{
    QPalette palette(swatch);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A style may shade the face by where the box stands in the window, as
        // Oxygen does, which a face drawn on its own does not show: the swatch
        // itself counts as well.
        std::vector<QColor> behind = faceBehindText(palette, group, boxSize);
        behind.push_back(swatch);
        palette.setColor(group, QPalette::ButtonText, readableTextOn(behind));
    }
    return palette;
}

QColor readableTextOn(const QColor &background)
{
    return readableTextOn(std::vector<QColor>{background});
}
