#include "resistor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    Resistor w;
    w.show();
    return QApplication::exec();
}
