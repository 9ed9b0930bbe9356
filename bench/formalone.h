// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Designer form alone on a bare main window, with none of the
// window's own work: what the window is measured against, change for change.
#pragma once

#include "ui_resistor.h"

#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QString>

// Where each named widget of a window stands, and the window's size: what a
// window that grows with its font makes of its form at one font.
struct Places
{
    QSize window;
    QHash<QString, QRect> widgets;

    static Places of(const QWidget &window)
    {
        Places places{window.size(), {}};
        const QList<QWidget *> widgets = window.findChildren<QWidget *>();
        for (const QWidget *widget : widgets) {
            if (!widget->isWindow() && !widget->objectName().isEmpty())
                places.widgets.insert(widget->objectName(), widget->geometry());
        }
        return places;
    }
};

class FormAlone : public QMainWindow
{
    Q_OBJECT

public:
    // As designed, or standing where places says, as the window stands when
    // its font has grown it: the same widgets over the same pixels.
    explicit FormAlone(const Places *places = nullptr)
    {
        ui.setupUi(this);
        if (places != nullptr)
            take(*places);
    }

    void take(const Places &places)
    {
        const QList<QWidget *> widgets = findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            const auto place = places.widgets.constFind(widget->objectName());
            if (!widget->isWindow() && place != places.widgets.cend())
                widget->setGeometry(*place);
        }
        // The form's own size is fixed; the grown window's is too.
        setFixedSize(places.window);
    }

    Ui::Resistor ui{};
};
