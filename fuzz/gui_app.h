#pragma once
// The application the targets that paint, lay out text or ask for fonts
// need. Each calls fuzz::GuiApp() at the start of every input: the first
// call makes one QGuiApplication for the process, on the offscreen platform
// unless another is chosen, and it lives as long as the process (a fuzzing
// process ends without tearing anything down).

#include <QGuiApplication>

#include <cstdlib>

namespace fuzz {

inline QGuiApplication& GuiApp()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "rycad_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

} // namespace fuzz
