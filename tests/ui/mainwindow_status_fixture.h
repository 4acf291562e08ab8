#pragma once
// A main window over a program folder of its own, for the tests of the status
// area and of the write group and layer.

#include "mainwindow_fixtures.h"

#include "platform/message_box.h"
#include "ui/mainwindow/main_window.h"

#include <memory>

namespace mainwindow_test {

struct WindowTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    std::unique_ptr<ui::TFRycad1> w;
    TcadBox* b = nullptr;

    void SetUp() override
    {
        EnsureApp();
        ResetProgramWideSettings();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        w = std::make_unique<ui::TFRycad1>();
        b = w->cadBox1.get();
    }
    void TearDown() override
    {
        w.reset();
        folder.reset();
        ResetProgramWideSettings();
    }
};

} // namespace mainwindow_test
