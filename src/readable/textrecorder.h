// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a widget writes when it paints, text by text, with the font and
// place of each: where a style writes, read from the style itself.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <limits>
#include <vector>

namespace readable {

// A paint device that keeps the texts painted on it, with their fonts, and
// paints nothing: it tells what a widget writes, character for character.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        double width;
        qreal pointSize;
        QRectF place;
    };

    explicit TextRecorder(const QWidget *like)
        : like(like)
    {
    }
    QPaintEngine *paintEngine() const override { return &engine; }
    std::vector<Text> texts() const { return engine.texts; }

protected:
    // The size and resolution of the widget it stands in for.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return like->width();
        case PdmHeight:
            return like->height();
        case PdmWidthMM:
            return like->widthMM();
        case PdmHeightMM:
            return like->heightMM();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return like->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return like->logicalDpiY();
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            // Qt 6.8's encoded ratio: none, so that the whole one above is read.
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice * /*device*/) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState & /*state*/) override { }
        void drawPixmap(const QRectF & /*target*/, const QPixmap & /*pixmap*/,
                        const QRectF & /*source*/) override
        {
        }
        void drawPolygon(const QPointF * /*points*/, int /*count*/,
                         PolygonDrawMode /*mode*/) override
        {
        }
        // Breeze draws its frames as paths, which Qt's fallback would warn of at every one.
        void drawPath(const QPainterPath & /*path*/) override { }
        void drawTextItem(const QPointF &position, const QTextItem &item) override
        {
            // The position is where the baseline starts, in the painter's coordinates.
            const QPointF start = painter()->transform().map(position);
            texts.push_back({item.text(), item.width(), item.font().pointSizeF(),
                             QRectF(start.x(), start.y() - item.ascent(), item.width(),
                                    item.ascent() + item.descent())});
        }
        Type type() const override { return User; }

        std::vector<Text> texts;
    };

    const QWidget *like;
    mutable Engine engine;
};

} // namespace readable
