#pragma once
// The application every canvas, font and file benchmark needs, made once:
// headless unless the caller chose a platform. The widget benchmarks ask for
// a QApplication, the others for a QGuiApplication.

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>

template <class App = QGuiApplication>
void EnsureBenchApp()
{
    if (QCoreApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "rycad_bench";
    static char* argv[] = {name, nullptr};
    new App(argc, argv);
}
