// The floor that the calculator's window is measured against: what Qt needs to
// put any window of the calculator's fixed size with its two-menu bar on screen.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

class FloorWindow : public QMainWindow
{
public:
    FloorWindow()
    {
        setFixedSize(494, 207);
        menuBar()->addMenu(QString::fromUtf8("Файл"))->addAction(QString::fromUtf8("Закрыть"));
        menuBar()->addMenu(QString::fromUtf8("Справка"))
            ->addAction(QString::fromUtf8("О программе"));
    }
};
