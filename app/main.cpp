#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RyCAD"));
    // The main window comes with the user-interface layer; until then there is
    // nothing to show.
    std::fprintf(stderr, "RyCAD: the main window is not built yet.\n");
    return 1;
}
