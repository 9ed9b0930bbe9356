// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawnicon.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace {

// Qt's own engine decodes every file as it is added, which costs a window
// several million instructions before its first paint.
class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(QString folder)
        : folder(std::move(folder))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const auto drawing = drawingFor(size);
        if (drawing == drawings.end())
            return {};
        QPixmap &read = readings[drawing->first];
        if (read.isNull())
            read.load(drawing->second);
        if (read.width() <= size.width() && read.height() <= size.height())
            return read;
        return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap shown = pixmap(rect.size(), mode, state);
        QRect place(QPoint(), shown.size());
        place.moveCenter(rect.center());
        painter->drawPixmap(place, shown);
    }

    QSize actualSize(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const auto drawing = drawingFor(size);
        if (drawing == drawings.end())
            return {};
        const QSize side(drawing->first, drawing->first);
        return side.width() <= size.width() && side.height() <= size.height()
            ? side
            : side.scaled(size, Qt::KeepAspectRatio);
    }

    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }

    // Qt 5 asks for the sizes of a constant engine.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
#else
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) const override
#endif
    {
        QList<QSize> sizes;
        for (const auto &drawing : drawingsBySide())
            sizes << QSize(drawing.first, drawing.first);
        return sizes;
    }

private:
    // For clone() alone: an engine is copied whole, never sliced.
    DrawnIconEngine(const DrawnIconEngine &) = default;

    // The drawings by side, from their names, the first time they are asked for.
    const std::map<int, QString> &drawingsBySide() const
    {
        if (!listed) {
            listed = true;
            QDirIterator files(folder, {QStringLiteral("*.png")}, QDir::Files);
            while (files.hasNext()) {
                const QString path = files.next();
                bool isSide = false;
                const int side = files.fileInfo()
                                     .completeBaseName()
                                     .section(QLatin1Char('-'), -1)
                                     .toInt(&isSide);
                if (isSide && side > 0)
                    drawings.emplace(side, path);
            }
        }
        return drawings;
    }

    // The smallest drawing that covers size, else the largest.
    std::map<int, QString>::const_iterator drawingFor(const QSize &size) const
    {
        const std::map<int, QString> &drawings = drawingsBySide();
        if (drawings.empty())
            return drawings.end();
        const auto covering = drawings.lower_bound(std::max(size.width(), size.height()));
        return covering != drawings.end() ? covering : std::prev(drawings.end());
    }

    QString folder;
    // Listed as first asked for, which even Qt 5's constant questions may be.
    mutable bool listed = false;
    mutable std::map<int, QString> drawings;
    // By side, each drawing that has been asked for.
    std::map<int, QPixmap> readings;
};

} // namespace

QIcon drawnIcon(const QString &folder)
{
    return QIcon(new DrawnIconEngine(folder));
}
