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
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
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

// The hint pane's size, the smallest in the window.
constexpr qreal smallestPointSize = 7;

// How a text is fitted into a room: each text is laid out once per font and room.
struct Fitting
{
    QString text;
    QSizeF room;
    Shrink shrink;

    bool operator==(const Fitting &other) const
    {
        return text == other.text && room == other.room && shrink == other.shrink;
    }
};

size_t qHash(const Fitting &fitting, size_t seed = 0)
{
    return ::qHash(fitting.text, seed) ^ ::qHash(fitting.room.width(), seed)
        ^ ::qHash(fitting.room.height(), seed) ^ ::qHash(static_cast<int>(fitting.shrink), seed);
}

// The sizes to try, from the font's own down to the smallest allowed; a font
// sized in pixels has no point size to take from.
std::vector<QFont> candidateFonts(const QFont &font, Shrink shrink)
{
    std::vector<QFont> fonts{font};
    if (font.pointSizeF() <= 0)
        return fonts;
    // A little smaller keeps the window's look; much smaller would read worse
    // than a shortened name, unless that looked like another.
    const qreal smallest = shrink == Shrink::asFarAsTheHint
        ? smallestPointSize
        : std::max(smallestPointSize, font.pointSizeF() * 0.8);
    // In steps of half a point.
    for (int step = 1; font.pointSizeF() - step / 2.0 >= smallest; ++step) {
        fonts.push_back(font);
        fonts.back().setPointSizeF(font.pointSizeF() - step / 2.0);
    }
    return fonts;
}

Fitted fitNow(const Fitting &fitting, const QFont &font)
{
    const QString &text = fitting.text;
    const auto fitsHeight = [&fitting](const QFont &candidate) {
        return QFontMetricsF(candidate).height() <= fitting.room.height();
    };
    const auto fits = [&](const QFont &candidate) {
        return QFontMetricsF(candidate).horizontalAdvance(text) <= fitting.room.width()
            && fitsHeight(candidate);
    };
    const std::vector<QFont> fonts = candidateFonts(font, fitting.shrink);
    if (text.isEmpty())
        return {text, font};
    for (const QFont &candidate : fonts) {
        if (fits(candidate))
            return {text, candidate};
    }
    // Shortened in the largest font whose line is not taller than the room.
    const auto tallEnough = std::find_if(fonts.begin(), fonts.end(), fitsHeight);
    const QFont shortened = tallEnough != fonts.end() ? *tallEnough : fonts.back();
    return {QFontMetricsF(shortened).elidedText(
                text, text.back().isDigit() ? Qt::ElideLeft : Qt::ElideRight, fitting.room.width()),
            shortened};
}

} // namespace

Fitted fitted(const QString &text, const QFont &font, const QSizeF &room, Shrink shrink)
{
    // Laying out a text costs more than painting it, and the window shows the
    // same few dozen texts again and again; boxes and labels may have fonts of
    // their own, which a style gives them.
    static QHash<QFont, QHash<Fitting, Fitted>> fittedTextsByFont;
    QHash<Fitting, Fitted> &fittedTexts = fittedTextsByFont[font];
    const Fitting fitting{text, room, shrink};
    const auto known = fittedTexts.constFind(fitting);
    if (known != fittedTexts.constEnd())
        return *known;
    return *fittedTexts.insert(fitting, fitNow(fitting, font));
}

namespace {

// A room as wide as a box's or label's text may be, and as tall as need be:
// a style centres the line on its place and lets it reach past it.
QSizeF roomOfWidth(qreal width)
{
    return {width, std::numeric_limits<qreal>::infinity()};
}

// A box's entry, fitted so that it does not look like another of its entries.
Fitted fittedEntry(const QComboBox *box, int width)
{
    const QString entry = box->currentText();
    Fitted shown = fitted(entry, box->font(), roomOfWidth(width));
    if (shown.text == entry)
        return shown;
    for (int index = 0; index < box->count(); ++index) {
        const QString other = box->itemText(index);
        if (other != entry && fitted(other, box->font(), roomOfWidth(width)).text == shown.text)
            return fitted(entry, box->font(), roomOfWidth(width), Shrink::asFarAsTheHint);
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
    const Fitted shown = fitted(label->text(), label->font(), roomOfWidth(place.width()));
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
QRectF roomForTitle(const QGroupBox *group)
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
    const QRectF room = roomForTitle(group);
    const Fitted shown = fitted(option.text, group->font(), room.size());
    tellWhole(group, option.text, shown);
    const QFontMetricsF metrics(shown.font);
    // The line is centred in the room, but never reaches out of its top.
    const qreal top
        = room.top() + std::max(0.0, std::floor((room.height() - metrics.height()) / 2));
    const QRectF text(room.left(), top, metrics.horizontalAdvance(shown.text), metrics.height());
    // The frame's top line may run where the title goes.
    painter.fillRect(text.adjusted(-2, 0, 2, 0), group->palette().brush(QPalette::Window));
    painter.setFont(shown.font);
    painter.setPen(option.textColor);
    painter.drawText(QPointF(text.left(), text.top() + metrics.ascent()), shown.text);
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
// of its own; the ring goes back on once it has (ringAgain).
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

// A box that shows a swatch wears it again in a new style or desktop
// palette, which its text colours were chosen for; its palette is the
// swatch's own, whose face is the swatch.
void wearSwatchAgain(QComboBox *box)
{
    if (box->testAttribute(Qt::WA_SetPalette))
        box->setPalette(
            swatchPalette(box->palette().color(QPalette::Active, QPalette::Button), box->size()));
}

// A box lends its palette to its popup; the popup's frame, empty area and
// scroll bar keep the colours of the window around the box, and only the
// entries wear their swatches.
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

// A box's list is prepared when its popup is first polished, which is as it is
// first shown, however it is opened: a press, a key, showPopup(), a screen
// reader's action. Its chosen entry, which lies on the desktop's highlight,
// gets a text colour readable there, and the entry the keyboard is on a ring.
// The ring back on a list after a new style, the list fitted to the new
// style's entries, and an open one laid out again by its box.
void ringAgain(QComboBox *box)
{
    auto *list = box->findChild<QAbstractItemView *>();
    if (list == nullptr)
        return;
    ringTheKeyboardEntry(list);
    fitToEntries(list);
    if (list->isVisible())
        box->showPopup();
}

void prepareList(QWidget *popup, QAbstractItemView *list, QObject *watcher)
{
    popup->installEventFilter(watcher);
    keepDesktopColours(popup);
    list->installEventFilter(watcher);
    makeHighlightReadable(list);
    ringTheKeyboardEntry(list);
    fitToEntries(list);
}

// Made for the style and desktop palette of the moment.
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

} // namespace

ReadableText::ReadableText(QWidget *window)
    : QObject(window)
{
    afterANewStyle.setSingleShot(true);
    afterANewStyle.setInterval(0);
    connect(&afterANewStyle, &QTimer::timeout, this, [window] {
        for (QComboBox *box : window->findChildren<QComboBox *>())
            ringAgain(box);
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
    if (auto *box = qobject_cast<QComboBox *>(watched)) {
        switch (event->type()) {
        case QEvent::Paint:
            paintBox(box);
            return true;
        case QEvent::ChildPolished:
            if (auto *popup = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child())) {
                if (auto *list = popup->findChild<QAbstractItemView *>())
                    prepareList(popup, list, this);
            }
            break;
        case QEvent::StyleChange:
            unringForANewStyle(box);
            afterANewStyle.start();
            wearSwatchAgain(box);
            break;
        case QEvent::ApplicationPaletteChange:
            wearSwatchAgain(box);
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
    } else if (event->type() == QEvent::PaletteChange) {
        // The popup of a box's list.
        keepDesktopColours(static_cast<QWidget *>(watched));
    }
    return QObject::eventFilter(watched, event);
}

const QPalette &swatchPalette(const QColor &swatch, const QSize &boxSize)
{
    // A palette made from one colour derives every role of every colour group
    // from it, and finding its text colours draws the face three times, which
    // costs more than all the rest of a pick; so each is made once, under the
    // style and the desktop's palette that it was made for.
    static struct
    {
        QPointer<QStyle> style;
        qint64 desktopPalette = 0;
        QHash<QRgb, QPalette> palettes;
    } made;
    if (made.style != QApplication::style()
        || made.desktopPalette != QApplication::palette().cacheKey()) {
        made.style = QApplication::style();
        made.desktopPalette = QApplication::palette().cacheKey();
        made.palettes.clear();
    }
    const auto known = made.palettes.constFind(swatch.rgb());
    if (known != made.palettes.constEnd())
        return *known;
    return *made.palettes.insert(swatch.rgb(), boxPalette(swatch, boxSize));
}

QColor readableTextOn(const QColor &background)
{
    return readableTextOn(std::vector<QColor>{background});
}
