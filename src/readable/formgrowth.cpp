// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formgrowth.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Within a twentieth of the design's font, the form keeps the size it was
// drawn at, and its texts fit as they do in that font.
constexpr qreal leastGrowth = 1.05;
// Below half its size, a form's texts could not be shortened to anything
// that reads: there the window leaves its screen rather.
constexpr qreal smallestGrowth = 0.5;
// How long a window manager takes at most to answer a resize or a move.
constexpr int windowSystemsAnswer = 1000;
// The frame a window manager is likely to put around a window, as much as
// common ones do or more, kept free until it names its own: a window as wide
// as its screen before it is framed would be placed in a corner.
constexpr QMargins likelyFrame(6, 32, 6, 6);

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
    void place(qreal growth);
    int neededHeight() const;
    QRect room() const;
    qreal growthOnTheScreen(const QRect &room) const;
    QSize grownWindow(qreal growth) const;
    int windowHeight(qreal growth, int needed) const;
    void keepOnTheScreen(const QRect &room);

    QMainWindow *window;
    qreal designPoints;
    QSize drawnSize;
    // Where the form's widgets reach as drawn.
    QRect drawnForm;
    // Each widget of the form, with the place it was drawn at.
    std::vector<std::pair<QPointer<QWidget>, QRect>> drawnPlaces;
    // A new style or font reaches the bars one by one, after the window.
    QTimer refit;
    // The room on the screen that the window was last fitted to.
    QRect fittedRoom;
    // A window system may answer a resize and a move out of order, the
    // older answer taking the window off its screen again: until it has
    // answered, the window is brought back after each.
    QDeadlineTimer comingBack;
};

FormGrowth::FormGrowth(QMainWindow *window, qreal designPoints)
    : QObject(window)
    , window(window)
    , designPoints(designPoints)
    , drawnSize(window->size())
    , drawnForm(window->centralWidget()->childrenRect())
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
        refit.start();
        break;
    case QEvent::Resize:
        // A bar lays itself out for a new font in its own time, after the
        // window may have been fitted to its old height.
        if (watched != window)
            refit.start();
        else if (!comingBack.hasExpired())
            keepOnTheScreen(fittedRoom);
        break;
    case QEvent::Show:
        // Polished, the bars have the metrics of their style; the window is
        // not on the screen yet.
        if (watched == window) {
            fit();
            // Qt may tell the window of its new screen only after the move
            // that took it there; on the screen, it has the frame that the
            // window manager gave it.
            if (QWindow *native = window->windowHandle()) {
                connect(native, &QWindow::screenChanged, &refit, qOverload<>(&QTimer::start),
                        Qt::UniqueConnection);
                native->installEventFilter(this);
            }
        }
        break;
    case QEvent::Expose:
        if (watched == window->windowHandle() && room() != fittedRoom)
            refit.start();
        break;
    case QEvent::Move:
        // A window manager gives the window its frame once it has placed it,
        // and a screen of its own as it is moved there.
        if (watched == window && room() != fittedRoom)
            refit.start();
        else if (watched == window && !comingBack.hasExpired())
            keepOnTheScreen(fittedRoom);
        break;
    default:
        break;
    }
    return false;
}

void FormGrowth::place(qreal growth)
{
    // The widgets are placed together, so the first tells where all stand:
    // at the font the form was drawn for, where they stand from the start.
    const bool inPlace = drawnPlaces.empty() || drawnPlaces.front().first.isNull()
        || drawnPlaces.front().first->geometry() == grown(drawnPlaces.front().second, growth);
    if (!inPlace) {
        for (const auto &[widget, drawn] : drawnPlaces) {
            if (!widget.isNull())
                widget->setGeometry(grown(drawn, growth));
        }
    }
    QWidget *form = window->centralWidget();
    // The form's widgets stand at fixed places: the central widget needs room
    // down to the lowest of them.
    const QRect placed = form->childrenRect();
    form->setMinimumSize(placed.right() + 1, placed.bottom() + 1);
}

int FormGrowth::neededHeight() const
{
    QLayout *layout = window->layout();
    layout->invalidate();
    return layout->totalSizeHint().height();
}

// The window's size as drawn, grown as the form's places are.
QSize FormGrowth::grownWindow(qreal growth) const
{
    return grown(QRect(QPoint(), drawnSize), growth).size();
}

// As tall as drawn, or shrunk alike, or as the bars and the form need.
int FormGrowth::windowHeight(qreal growth, int needed) const
{
    return std::max(std::min(drawnSize.height(), grownWindow(growth).height()), needed);
}

// The room that the window has inside its frame on its screen's free area.
QRect FormGrowth::room() const
{
    const QScreen *screen = window->screen();
    if (screen == nullptr)
        return {};
    const QWindow *shown = window->windowHandle();
    QMargins frame = shown != nullptr ? shown->frameMargins() : QMargins();
    if (frame.isNull() && (shown == nullptr || !shown->isExposed()))
        frame = likelyFrame;
    // At any scale but 1 the screen's area and the frame's margins are
    // rounded to whole pixels of the window's, either way (1280 pixels at 3
    // make 427, and a 1-pixel border none): a pixel more on each side keeps
    // the frame inside.
    if (screen->devicePixelRatio() != 1)
        frame += QMargins(1, 1, 1, 1);
    return screen->availableGeometry() - frame;
}

// The growth of the font, or less where the window would not fit its screen
// at it, even less than the design's size on a screen scaled too far for it:
// the bars keep their heights, the form grows as wide as tall.
qreal FormGrowth::growthOnTheScreen(const QRect &room) const
{
    const qreal wanted = readable::fontGrowth(window, designPoints);
    if (!room.isValid())
        return wanted;
    const int bars = neededHeight() - window->centralWidget()->minimumHeight();
    const auto fits = [&](qreal growth) {
        const QRect form = grown(drawnForm, growth);
        return grownWindow(growth).width() <= room.width()
            && windowHeight(growth, bars + form.bottom() + 1) <= room.height();
    };
    if (fits(wanted))
        return wanted;
    qreal growth = std::min({wanted, qreal(room.width()) / drawnSize.width(),
                             qreal(room.height() - bars) / (drawnForm.bottom() + 1)});
    // Rounded edges may still stand a pixel out.
    while (growth > smallestGrowth && !fits(growth))
        growth -= 1.0 / drawnSize.width();
    return std::max(smallestGrowth, growth);
}

void FormGrowth::fit()
{
    const QRect screenRoom = room();
    fittedRoom = screenRoom;
    const qreal by = growthOnTheScreen(screenRoom);
    place(by);
    const QSize size(grownWindow(by).width(), windowHeight(by, neededHeight()));
    const bool resized = size != window->size();
    window->setFixedSize(size);
    if (!resized || !screenRoom.isValid())
        return;
    // A window not yet on the screen, and not placed by the program, is left
    // for the window manager to place whole at its new size: a move would name
    // a place of the program's, which the window manager keeps whatever frame
    // it puts around the window.
    const QWindow *shown = window->windowHandle();
    if ((shown == nullptr || !shown->isExposed()) && !window->testAttribute(Qt::WA_Moved))
        return;
    keepOnTheScreen(screenRoom);
    comingBack.setRemainingTime(windowSystemsAnswer);
}

// A window that grew past its screen's edge comes back onto it; one that the
// user moves partly off the screen at a size that fits stays where it is.
void FormGrowth::keepOnTheScreen(const QRect &room)
{
    const QRect shown = window->geometry();
    // Whole on the screen, or moved to another.
    if (room.contains(shown) || !room.intersects(shown))
        return;
    const QPoint at(
        std::max(room.left(), std::min(shown.left(), room.right() + 1 - shown.width())),
        std::max(room.top(), std::min(shown.top(), room.bottom() + 1 - shown.height())));
    window->move(window->pos() + (at - shown.topLeft()));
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
