#include "ui/mainwindow/tfrycad1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RyCAD"));
    QApplication::setApplicationDisplayName(QStringLiteral("RyCAD"));
    int status = 0;
    {
        ui::TFRycad1 window(QApplication::arguments().mid(1));
        window.ShowAsStored();
        status = QApplication::exec();
    } // FormDestroy writes the settings
    return status;
}
