#pragma once
// The widget tests need a QApplication (not only a QGuiApplication). One is
// made for the whole test program before its first case, so that a
// fixture's own widgets, made before its SetUp, have it too whichever case
// runs first or alone; it is deleted when the tests have run. The program's
// start (tests/test_main.cpp) has chosen its platform, screen and names.

#include <QApplication>

#include <gtest/gtest.h>

namespace uitest {

inline QApplication*& CreatedApp()
{
    static QApplication* app = nullptr;
    return app;
}

// True when widgets can be made: a QApplication exists or was created.
inline bool EnsureWidgetApp()
{
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    static int argc = 1;
    static char name[] = "rycad_ui_tests";
    static char* argv[] = {name, nullptr};
    CreatedApp() = new QApplication(argc, argv);
    return true;
}

class WidgetAppForTheRun : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(EnsureWidgetApp()); }
    void TearDown() override
    {
        delete CreatedApp();
        CreatedApp() = nullptr;
    }
};

inline ::testing::Environment* const kWidgetAppForTheRun =
    ::testing::AddGlobalTestEnvironment(new WidgetAppForTheRun);

} // namespace uitest
