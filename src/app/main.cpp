#include "resistor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Resistor window;
    window.show();
    return QApplication::exec();
}
