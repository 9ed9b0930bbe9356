// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fieldedge.h"

#include "contrast.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// What identifies a control against what is around it, by WCAG 2.
constexpr double edgeContrast = 3.0;

// The window's pixels as it last painted them; none on a platform that keeps
// them elsewhere than in an image.
const QImage *shownPixels(QWidget *window)
{
    QBackingStore *store = window->backingStore();
    return store != nullptr ? dynamic_cast<const QImage *>(store->paintDevice()) : nullptr;
}

class FieldEdge : public QObject
{
    Q_OBJECT

public:
    explicit FieldEdge(QLineEdit *field)
        : QObject(field)
        , field(field)
    {
        field->installEventFilter(this);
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
            edge = QColor();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The colour just outside the field, as the window has just drawn it (a
    // style may shade a group or a window), that the edge stands out from
    // least, and the edge that stands out from it. A window paints what lies
    // under a field before the field itself, so by the field's paint the
    // ring around it is this frame's.
    void measureAround(const QImage &shown)
    {
        const QColor toward = field->window()->palette().color(QPalette::WindowText);
        QColor nearest = field->window()->palette().color(QPalette::Window);
        double least = readable::contrast(nearest, toward);
        // A frame's shading repeats a few colours all round: each is weighed once.
        QVarLengthArray<QRgb, 16> weighed;
        const auto consider = [&](int x, int y) {
            if (!shown.rect().contains(x, y))
                return;
            const QRgb pixel = shown.pixel(x, y);
            if (std::find(weighed.cbegin(), weighed.cend(), pixel) != weighed.cend())
                return;
            weighed.append(pixel);
            const QColor around(pixel);
            if (const double apart = readable::contrast(around, toward); apart < least) {
                least = apart;
                nearest = around;
            }
        };
        const qreal ratio = shown.devicePixelRatio();
        const QRect place(field->mapTo(field->window(), QPoint()) * ratio, field->size() * ratio);
        const QRect around = place.adjusted(-1, -1, 1, 1);
        for (int x = around.left(); x <= around.right(); ++x) {
            consider(x, around.top());
            consider(x, around.bottom());
        }
        for (int y = place.top(); y <= place.bottom(); ++y) {
            consider(around.left(), y);
            consider(around.right(), y);
        }
        edge = readable::standingOut(nearest, toward, edgeContrast);
    }

    void paintEdge()
    {
        QPainter painter(field);
        if (!edge.isValid()) {
            if (const QImage *shown = shownPixels(field->window()))
                measureAround(*shown);
        }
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
