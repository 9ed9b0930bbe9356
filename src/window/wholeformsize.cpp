// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholeformsize.h"

#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace {

// The font the form was drawn for: 9 pt at 96 dpi, a line of 12 px.
constexpr qreal drawnFontPoints = 9;
constexpr qreal drawnFontPixels = drawnFontPoints * 96 / 72;
// Within a twentieth of it, as at the 100 dpi of an X server that names no
// font resolution, the form keeps the size it was drawn at, and its texts
// fit as they do in the font it was drawn for.
constexpr qreal leastGrowth = 1.05;

// The form's own widgets: those of the central widget and of its groups, not
// the parts that a widget such as the hint pane lays out inside itself.
std::vector<QWidget *> formWidgets(QWidget *form)
{
    std::vector<QWidget *> widgets;
    std::vector<QWidget *> containers{form};
    while (!containers.empty()) {
        QWidget *container = containers.back();
        containers.pop_back();
        const QList<QWidget *> children
            = container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            widgets.push_back(child);
            if (qobject_cast<QGroupBox *>(child) != nullptr)
                containers.push_back(child);
        }
    }
    return widgets;
}

// A place grown by growth, its edges rounded so that widgets that met still meet.
QRect grown(const QRect &drawn, qreal growth)
{
    const auto scaled
        = [growth](int coordinate) { return static_cast<int>(std::lround(coordinate * growth)); };
    const int left = scaled(drawn.left());
    const int top = scaled(drawn.top());
    return {left, top, scaled(drawn.left() + drawn.width()) - left,
            scaled(drawn.top() + drawn.height()) - top};
}

} // namespace

qreal fontGrowth(const QWidget *widget)
{
    const QFont &font = widget->font();
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize()
                                              : font.pointSizeF() * widget->logicalDpiY() / 72.0;
    const qreal growth = pixels / drawnFontPixels;
    return growth > leastGrowth ? growth : 1.0;
}

qreal pointGrowth(const QWidget *widget)
{
    const qreal growth = fontGrowth(widget);
    if (growth <= 1)
        return 1.0;
    // A platform without fonts, such as the minimal one, reports a point size
    // of 0: there the points grow as the pixels do.
    const qreal points = QFontInfo(widget->font()).pointSizeF();
    return points > 0 ? points / drawnFontPoints : growth;
}

WholeFormSize::WholeFormSize(QMainWindow *window)
    : QObject(window)
    , window(window)
    , drawnSize(window->size())
{
    for (QWidget *widget : formWidgets(window->centralWidget()))
        drawnPlaces.emplace_back(widget, widget->geometry());
    refit.setSingleShot(true);
    refit.setInterval(0);
    connect(&refit, &QTimer::timeout, this, &WholeFormSize::fit);
    window->installEventFilter(this);
    // A desktop may give the bars a font of their own, as KDE does the menu bar.
    window->menuBar()->installEventFilter(this);
    window->statusBar()->installEventFilter(this);
    const QList<QToolBar *> toolBars
        = window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolBar *toolBar : toolBars)
        toolBar->installEventFilter(this);
}

bool WholeFormSize::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
        refit.start();
        break;
    case QEvent::Show:
        // Polished, the bars have the metrics of their style; the window is
        // not on the screen yet.
        if (watched == window)
            fit();
        break;
    default:
        break;
    }
    return false;
}

void WholeFormSize::fit()
{
    const qreal by = fontGrowth(window);
    // The widgets are placed together, so the first tells where all stand:
    // at the font the form was drawn for, where they stand from the start.
    const bool inPlace = drawnPlaces.empty() || drawnPlaces.front().first.isNull()
        || drawnPlaces.front().first->geometry() == grown(drawnPlaces.front().second, by);
    if (!inPlace) {
        for (const auto &[widget, drawn] : drawnPlaces) {
            if (!widget.isNull())
                widget->setGeometry(grown(drawn, by));
        }
    }
    QWidget *form = window->centralWidget();
    // The form's widgets stand at fixed places: the central widget needs room
    // down to the lowest of them.
    const QRect placed = form->childrenRect();
    form->setMinimumSize(placed.right() + 1, placed.bottom() + 1);
    QLayout *layout = window->layout();
    layout->invalidate();
    const int needed = layout->totalSizeHint().height();
    window->setFixedSize(grown(QRect(QPoint(), drawnSize), by).width(),
                         std::max(drawnSize.height(), needed));
}
