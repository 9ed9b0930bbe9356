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
        // A frame's shading repeats a few colours all round: each is weighed once.
        QVarLengthArray<QRgb, 16> around;
        const auto consider = [&](int x, int y) {
            if (!shown.rect().contains(x, y))
                return;
            const QRgb pixel = shown.pixel(x, y);
            if (std::find(around.cbegin(), around.cend(), pixel) == around.cend())
                around.append(pixel);
        };
        const qreal ratio = shown.devicePixelRatio();
        const QRect place(field->mapTo(field->window(), QPoint()) * ratio, field->size() * ratio);
        const QRect ring = place.adjusted(-1, -1, 1, 1);
        for (int x = ring.left(); x <= ring.right(); ++x) {
            consider(x, ring.top());
            consider(x, ring.bottom());
        }
        for (int y = place.top(); y <= place.bottom(); ++y) {
            consider(ring.left(), y);
            consider(ring.right(), y);
        }
        edge = edgeAgainst(around);
    }

    // The edge that stands out from every colour around by 3:1, on the way
    // from the one it stands out from least to the window's text colour, or
    // to black or white where that text is too faint to get there, as GTK's
    // Adwaita gives an inactive window's text through Qt 6.8's GTK theme.
    QColor edgeAgainst(QVarLengthArray<QRgb, 16> &around) const
    {
        const QPalette &palette = field->window()->palette();
        around.append(palette.color(QPalette::Window).rgb());
        const QColor text = palette.color(QPalette::WindowText);
        for (const QColor &toward : {text, QColor(Qt::black), QColor(Qt::white)}) {
            QColor nearest(around.front());
            for (const QRgb pixel : around) {
                if (readable::contrast(QColor(pixel), toward) < readable::contrast(nearest, toward))
                    nearest = QColor(pixel);
            }
            if (readable::contrast(nearest, toward) >= edgeContrast)
                return readable::standingOut(nearest, toward, edgeContrast);
        }
        return text;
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
        QVarLengthArray<QRgb, 16> window;
        painter.setPen(edge.isValid() ? edge : edgeAgainst(window));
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
