// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readability.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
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

// The text colour whose lowest contrast over all the colours behind it is highest.
QColor readableTextOn(const std::vector<QColor> &backgrounds)
{
    const auto lowestContrast = [&backgrounds](const QColor &text) {
        double lowest = 21;
        for (const QColor &background : backgrounds)
            lowest = std::min(lowest, contrast(text, background));
        return lowest;
    };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return lowestContrast(black) >= lowestContrast(white) ? black : white;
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

// The colours of the face of a box with this palette, where its text goes.
std::vector<QColor> faceBehindText(const QPalette &palette, QPalette::ColorGroup group,
                                   const QSize &boxSize)
{
    const QStyle *style = QApplication::style();
    QStyleOptionComboBox face;
    face.rect = QRect(QPoint(0, 0), boxSize);
    face.palette = palette;
    face.state = stateOf(group);
    QImage image(boxSize, QImage::Format_RGB32);
    image.fill(palette.color(group, QPalette::Window));
    {
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_ComboBox, &face, &painter);
    }
    const QRect text
        = style->subControlRect(QStyle::CC_ComboBox, &face, QStyle::SC_ComboBoxEditField)
              .intersected(face.rect);
    const int top = text.center().y() - textRows / 2;
    std::vector<QColor> colours;
    for (int y = top; y < top + textRows; ++y) {
        for (int x = text.left(); x <= text.right(); ++x)
            colours.emplace_back(image.pixel(x, y));
    }
    return colours;
}

// A tolerance or TCR keeps its number, anything else the start of its name.
// Laying out a text costs more than painting it, and the window shows the same
// few dozen texts again and again in one font, so each is fitted once per width.
QString fitted(const QString &text, const QFont &font, int width)
{
    static QFont fontOfFitted;
    static QHash<QPair<int, QString>, QString> fittedTexts;
    if (font != fontOfFitted) {
        fontOfFitted = font;
        fittedTexts.clear();
    }
    const QPair<int, QString> key(width, text);
    const auto known = fittedTexts.constFind(key);
    if (known != fittedTexts.constEnd())
        return *known;
    const QFontMetrics metrics(font);
    QString shown = text;
    if (!text.isEmpty() && metrics.horizontalAdvance(text) > width)
        shown = metrics.elidedText(text, text.back().isDigit() ? Qt::ElideLeft : Qt::ElideRight,
                                   width);
    fittedTexts.insert(key, shown);
    return shown;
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
    option.currentText = fitted(box->currentText(), box->font(), field.width() - 2);
    option.currentIcon = box->itemIcon(box->currentIndex());
    option.iconSize = box->iconSize();
    painter.setPen(text);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// Paints an elided label; a label that fits paints itself.
bool paintLabel(QLabel *label)
{
    if (label->wordWrap())
        return false;
    const QRect place = label->contentsRect();
    const QString shown = fitted(label->text(), label->font(), place.width());
    if (shown == label->text())
        return false;
    QPainter painter(label);
    const auto alignment
        = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    label->style()->drawItemText(&painter, place, alignment, label->palette(), label->isEnabled(),
                                 shown, label->foregroundRole());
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

// At the first press in a box, which is what opens its list, the items'
// texts are coloured: each item with a background of its own gets a text
// colour readable on it, and the chosen entry, which lies on the desktop's
// highlight, one readable there.
void makeListReadable(QComboBox *box, QObject *watcher)
{
    QAbstractItemModel *items = box->model();
    for (int row = 0; row < items->rowCount(); ++row) {
        const QModelIndex item = items->index(row, 0);
        const QVariant background = item.data(Qt::BackgroundRole);
        if (background.canConvert<QColor>())
            items->setData(item, readableTextOn(background.value<QColor>()), Qt::ForegroundRole);
    }
    box->view()->installEventFilter(watcher);
    makeHighlightReadable(box->view());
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
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            if (!readableLists.contains(box)) {
                readableLists.insert(box);
                makeListReadable(box, this);
            }
            break;
        default:
            break;
        }
    } else if (auto *label = qobject_cast<QLabel *>(watched)) {
        if (event->type() == QEvent::Paint)
            return paintLabel(label);
    } else if (auto *pane = qobject_cast<QTextEdit *>(watched)) {
        if (event->type() == QEvent::PaletteChange)
            makeReadableThoughDisabled(pane);
    } else if (auto *list = qobject_cast<QAbstractItemView *>(watched)) {
        if (event->type() == QEvent::PaletteChange)
            makeHighlightReadable(list);
    }
    return QObject::eventFilter(watched, event);
}

QPalette boxPalette(const QColor &swatch, const QSize &boxSize)
{
    QPalette palette(swatch);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText,
                         readableTextOn(faceBehindText(palette, group, boxSize)));
    return palette;
}

QColor readableTextOn(const QColor &background)
{
    return readableTextOn(std::vector<QColor>{background});
}
