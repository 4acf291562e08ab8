#pragma once
// The widget tests need a QApplication (not only a
// QGuiApplication). One is created for the whole test program when none
// exists and deleted when the tests have run.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace uitest {

inline QApplication*& CreatedApp()
{
    static QApplication* app = nullptr;
    return app;
}

class DeleteApp : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete CreatedApp();
        CreatedApp() = nullptr;
    }
};

inline ::testing::Environment* const kDeleteApp =
    ::testing::AddGlobalTestEnvironment(new DeleteApp);

// True when widgets can be made: a QApplication exists or was created.
inline bool EnsureWidgetApp()
{
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "rycad_ui_tests";
    static char* argv[] = {name, nullptr};
    CreatedApp() = new QApplication(argc, argv);
    return true;
}

} // namespace uitest
