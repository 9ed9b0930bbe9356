// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formgrowth.h"

#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Within a twentieth of the design's font, the form keeps the size it was
// drawn at, and its texts fit as they do in that font.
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

// Hears the window and its bars, whose style or font may change the size.
class FormGrowth : public QObject
{
    Q_OBJECT

public:
    FormGrowth(QMainWindow *window, qreal designPoints);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QMainWindow *window;
    qreal designPoints;
    QSize drawnSize;
    // Each widget of the form, with the place it was drawn at.
    std::vector<std::pair<QPointer<QWidget>, QRect>> drawnPlaces;
    // A new style or font reaches the bars one by one, after the window.
    QTimer refit;
};

FormGrowth::FormGrowth(QMainWindow *window, qreal designPoints)
    : QObject(window)
    , window(window)
    , designPoints(designPoints)
    , drawnSize(window->size())
{
    for (QWidget *widget : formWidgets(window->centralWidget()))
        drawnPlaces.emplace_back(widget, widget->geometry());
    refit.setSingleShot(true);
    refit.setInterval(0);
    connect(&refit, &QTimer::timeout, this, &FormGrowth::fit);
    window->installEventFilter(this);
    // A desktop may give the bars a font of their own, as KDE does the menu bar.
    window->menuBar()->installEventFilter(this);
    window->statusBar()->installEventFilter(this);
    const QList<QToolBar *> toolBars
        = window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolBar *toolBar : toolBars)
        toolBar->installEventFilter(this);
}

bool FormGrowth::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
        refit.start();
        break;
    case QEvent::Resize:
        // A bar lays itself out for a new font in its own time, after the
        // window may have been fitted to its old height.
        if (watched != window)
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

void FormGrowth::fit()
{
    const qreal by = readable::fontGrowth(window, designPoints);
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

} // namespace

namespace readable {

qreal fontGrowth(const QWidget *widget, qreal designPoints)
{
    const QFont &font = widget->font();
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize()
                                              : font.pointSizeF() * widget->logicalDpiY() / 72.0;
    const qreal growth = pixels / (designPoints * 96 / 72);
    return growth > leastGrowth ? growth : 1.0;
}

qreal pointGrowth(const QWidget *widget, qreal designPoints)
{
    const qreal growth = fontGrowth(widget, designPoints);
    if (growth <= 1)
        return 1.0;
    // A platform without fonts, such as the minimal one, reports a point size
    // of 0: there the points grow as the pixels do.
    const qreal points = QFontInfo(widget->font()).pointSizeF();
    return points > 0 ? points / designPoints : growth;
}

void growWithFont(QMainWindow *window, qreal designPoints)
{
    new FormGrowth(window, designPoints); // owned by the window
}

} // namespace readable

#include "formgrowth.moc"
