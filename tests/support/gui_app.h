#pragma once
// Tests that need fonts, painter paths of text, events or other parts of the
// GUI module call EnsureGuiApp() first. It creates one QGuiApplication for
// the whole test program, on the platform the program's start
// (tests/test_main.cpp) chose; a program that already has an application
// keeps its own.
//
// The application is deleted when the tests have run, before the process
// exits: deleted at exit it would outlive Qt's own globals and crash, and
// never deleted it leaves font caches the leak checker reports.

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace test_support {

inline QGuiApplication*& CreatedGuiApp()
{
    static QGuiApplication* app = nullptr;
    return app;
}

class DeleteGuiApp : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete CreatedGuiApp();
        CreatedGuiApp() = nullptr;
    }
};

inline ::testing::Environment* const kDeleteGuiApp =
    ::testing::AddGlobalTestEnvironment(new DeleteGuiApp);

} // namespace test_support

inline QCoreApplication* EnsureGuiApp()
{
    if (QCoreApplication* existing = QCoreApplication::instance())
        return existing;
    static int argc = 1;
    static char name[] = "rycad_tests";
    static char* argv[] = {name, nullptr};
    test_support::CreatedGuiApp() = new QGuiApplication(argc, argv);
    return test_support::CreatedGuiApp();
}
