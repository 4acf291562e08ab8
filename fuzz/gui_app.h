#pragma once
// The application the targets that paint, lay out text or ask for fonts
// need. Each calls fuzz::GuiApp() at the start of every input: the first
// call makes one QGuiApplication for the process, on the offscreen platform
// unless another is chosen, and it lives as long as the process (a fuzzing
// process ends without tearing anything down). A target whose reader lives
// in a dialog or fills a menu calls fuzz::WidgetApp() instead, the widget
// application; a target calls one of the two, never both.

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace fuzz {

template <class App>
App& MakeApp()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "rycad_fuzz";
    static char* argv[] = {name, nullptr};
    static App app(argc, argv);
    return app;
}

inline QGuiApplication& GuiApp() { return MakeApp<QGuiApplication>(); }
inline QApplication& WidgetApp() { return MakeApp<QApplication>(); }

} // namespace fuzz

// Font configuration keeps its caches for the life of the process (the
// application is never torn down here): not a leak of a reader's. Every
// target including this header is a single source file.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
