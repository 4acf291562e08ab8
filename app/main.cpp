/*
 * Runs one main window in the Qt event loop and returns the loop's exit status.
 */
#include "ui/mainwindow/application.h"
#include "ui/mainwindow/main_window.h"

int main(int argc, char** argv)
{
    ui::RyApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RyCAD"));
    QApplication::setApplicationDisplayName(QStringLiteral("RyCAD"));
    int status = 0;
    {
        // mid(1) drops the program name, leaving the window just the arguments after it.
        ui::TFRycad1 window(QApplication::arguments().mid(1));
        window.ShowAsStored();
        status = QApplication::exec();
    } // destroying the window writes the settings
    return status;
}
