// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hintpane.h"

#include "formgrowth.h"

#include <QEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal tightMargin = 1;

bool textFits(const QTextEdit *pane)
{
    return pane->document()->size().height() <= pane->viewport()->height();
}

qreal shownPointSize(QTextDocument *document)
{
    return QTextCursor(document).charFormat().fontPointSize();
}

void setTextSize(QTextDocument *document, qreal pointSize)
{
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(pointSize);
    all.mergeCharFormat(size);
}

// Hears the pane, whose palette, size, font and style the text must follow.
class HintPane : public QObject
{
    Q_OBJECT

public:
    HintPane(QTextEdit *pane, qreal designPoints, qreal smallestPoints)
        : QObject(pane)
        , pane(pane)
        , designPoints(designPoints)
        , smallestPoints(smallestPoints)
        , drawnMargin(pane->document()->documentMargin())
        , drawnPointSize(shownPointSize(pane->document()))
        , drawnWidth(pane->width())
    {
        refit.setSingleShot(true);
        refit.setInterval(0);
        connect(&refit, &QTimer::timeout, this, &HintPane::fitText);
        // The text is fitted whole, so the pane never scrolls; a scroll bar
        // that an overflow on the way showed would narrow the text's room.
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Made readable before the pane is heard, which spares hearing the change made here.
        makeReadable();
        pane->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeReadable();
    void fitText();

    QTextEdit *pane;
    qreal designPoints;
    qreal smallestPoints;
    // The margin and size the form gives the text.
    qreal drawnMargin;
    qreal drawnPointSize;
    int drawnWidth;
    // Once the pane has laid its text out for its new size or font.
    QTimer refit;
};

bool HintPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != pane)
        return false;
    switch (event->type()) {
    case QEvent::PaletteChange:
        makeReadable();
        break;
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        refit.start();
        break;
    default:
        break;
    }
    return false;
}

// The palette sets its one role alone, so that the pane takes every other
// colour from the window; setting the same colour again changes nothing, so
// the change it makes ends there.
void HintPane::makeReadable()
{
    QPalette readable;
    readable.setColor(QPalette::Disabled, QPalette::Text,
                      pane->palette().color(QPalette::Active, QPalette::Text));
    pane->setPalette(readable);
}

void HintPane::fitText()
{
    QTextDocument *document = pane->document();
    // The text grows with the font as the pane does, and no further where a
    // screen too small for the font's form keeps the pane smaller; there it
    // may shrink below its floor alike.
    const qreal grownWidth = drawnWidth * readable::fontGrowth(pane, designPoints);
    const qreal held = pane->width() + 1 < grownWidth ? pane->width() / grownWidth : 1.0;
    const qreal paneGrowth = readable::pointGrowth(pane, designPoints) * held;
    const qreal growth = std::max(1.0, paneGrowth);
    const qreal grownPointSize
        = std::max(smallestPoints, std::round(2 * drawnPointSize * growth) / 2);
    // A text that fits as the form gives it is left as it is, which costs
    // the design's size nothing.
    if (document->documentMargin() == drawnMargin && textFits(pane)
        && (drawnPointSize <= 0 || shownPointSize(document) == grownPointSize))
        return;
    document->setDocumentMargin(drawnMargin);
    if (drawnPointSize > 0)
        setTextSize(document, grownPointSize);
    if (textFits(pane))
        return;
    document->setDocumentMargin(std::min(drawnMargin, tightMargin));
    for (qreal size = grownPointSize - 0.5; !textFits(pane) && size >= smallestPoints * paneGrowth;
         size -= 0.5)
        setTextSize(document, size);
}

} // namespace

namespace readable {

void keepHintWhole(QTextEdit *pane, qreal designPoints, qreal smallestPoints)
{
    new HintPane(pane, designPoints, smallestPoints); // owned by the pane
}

} // namespace readable

#include "hintpane.moc"
