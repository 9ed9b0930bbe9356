// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fieldedge.h"

#include "contrast.h"

#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace {

// What identifies a control against what is around it, by WCAG 2.
constexpr double edgeContrast = 3.0;
// How long after a change the window is taken to have settled, in ms.
constexpr int settled = 100;

class FieldEdge : public QObject
{
    Q_OBJECT

public:
    explicit FieldEdge(QLineEdit *field)
        : QObject(field)
        , field(field)
    {
        field->installEventFilter(this);
        // What lies around the field is drawn again, which costs as much as
        // a paint of that part of the window: once the window has settled
        // after it is shown or changed, not before it first shows; until
        // then the edge stands out from the window's colour.
        lookAround.setSingleShot(true);
        lookAround.setInterval(settled);
        connect(&lookAround, &QTimer::timeout, this, &FieldEdge::measureAround);
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            // The field's own painting first, which its event filters do not
            // hear again; then what goes over it.
            static_cast<QObject *>(field)->event(event);
            paintEdge();
            return true;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
            lookAround.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The colours just outside the field as the window draws them (a style
    // may shade a group or a window), and the edge that stands out from each.
    void measureAround()
    {
        if (!field->isVisible())
            return;
        QWidget *window = field->window();
        const QRect place(field->mapTo(window, QPoint()), field->size());
        const QRect around = place.adjusted(-1, -1, 1, 1);
        // Only the ring just outside the field, which the field itself does
        // not reach into: what lies under and beside it is all that is painted.
        const qreal ratio = window->devicePixelRatioF();
        QImage shown(around.size() * ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        shown.fill(window->palette().color(QPalette::Window));
        window->render(&shown, QPoint(), QRegion(around).subtracted(QRegion(place)),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // Every pixel just outside the field: a group's frame line may meet
        // it. The one that lies nearest to toward is the one the edge stands
        // out from least.
        const QColor toward = window->palette().color(QPalette::WindowText);
        const int px = std::max(1, shown.width() / (place.width() + 2));
        const QRect inside = shown.rect().adjusted(px, px, -px, -px);
        QColor nearest = window->palette().color(QPalette::Window);
        double least = readable::contrast(nearest, toward);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (inside.contains(x, y))
                    continue;
                const QColor around(shown.pixel(x, y));
                if (const double apart = readable::contrast(around, toward); apart < least) {
                    least = apart;
                    nearest = around;
                }
            }
        }
        const QColor measured = readable::standingOut(nearest, toward, edgeContrast);
        if (measured != edge) {
            edge = measured;
            field->update();
        }
    }

    void paintEdge() const
    {
        QPainter painter(field);
        painter.setBrush(Qt::NoBrush);
        // Until it is measured, the edge stands out from the window's colour.
        const QPalette &palette = field->window()->palette();
        painter.setPen(edge.isValid() ? edge
                                      : readable::standingOut(palette.color(QPalette::Window),
                                                              palette.color(QPalette::WindowText),
                                                              edgeContrast));
        painter.drawRect(QRectF(field->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        if (field->hasFocus()) {
            painter.setPen(QPen(field->palette().color(QPalette::Text), 2));
            painter.drawRect(QRectF(field->rect()).adjusted(2, 2, -2, -2));
        }
    }

    QLineEdit *field;
    QTimer lookAround;
    QColor edge;
};

} // namespace

namespace readable {

void showFieldEdges(const QList<QLineEdit *> &fields)
{
    for (QLineEdit *field : fields)
        new FieldEdge(field); // owned by the field
}

} // namespace readable

#include "fieldedge.moc"
