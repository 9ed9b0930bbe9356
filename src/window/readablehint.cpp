// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readablehint.h"

#include "wholeformsize.h"

#include <QEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// As small as the hint may get, a little below the 7 pt the form gives it.
constexpr qreal smallestPointSize = 5.5;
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

} // namespace

ReadableHint::ReadableHint(QTextEdit *pane)
    : QObject(pane)
    , pane(pane)
    , drawnMargin(pane->document()->documentMargin())
    , drawnPointSize(shownPointSize(pane->document()))
{
    refit.setSingleShot(true);
    refit.setInterval(0);
    connect(&refit, &QTimer::timeout, this, &ReadableHint::fitText);
    // Made readable before the pane is heard, which spares hearing the change made here.
    makeReadable();
    pane->installEventFilter(this);
}

bool ReadableHint::eventFilter(QObject *watched, QEvent *event)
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
void ReadableHint::makeReadable()
{
    QPalette readable;
    readable.setColor(QPalette::Disabled, QPalette::Text,
                      pane->palette().color(QPalette::Active, QPalette::Text));
    pane->setPalette(readable);
}

void ReadableHint::fitText()
{
    QTextDocument *document = pane->document();
    // The text grows with the font as the pane does.
    const qreal growth = pointGrowth(pane);
    const qreal grownPointSize
        = std::max(smallestPointSize, std::round(2 * drawnPointSize * growth) / 2);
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
    for (qreal size = grownPointSize - 0.5; !textFits(pane) && size >= smallestPointSize * growth;
         size -= 0.5)
        setTextSize(document, size);
}
