#pragma once
// Tests that need fonts, painter paths of text or other parts of the GUI
// module call EnsureGuiApp() first. It creates one QGuiApplication for the
// whole test process (the offscreen platform when none is chosen); a process
// that already has an application keeps its own.

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <memory>

inline QCoreApplication* EnsureGuiApp()
{
    if (QCoreApplication* existing = QCoreApplication::instance())
        return existing;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "rycad_tests";
    static char* argv[] = {name, nullptr};
    // Destroyed when the process exits, before the Qt statics it made: the
    // application's teardown releases the font system's caches, which the
    // leak checker would otherwise report.
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
    return app.get();
}
