#pragma once
// Shared set-up of the main-window tests: the widget application, a program
// folder of their own and the program-wide settings records back at their
// start state.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/cursor_ring.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/mainwindow/box_history_store.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/main_window_fields.h"
#include "widget_app.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace mainwindow_test {

inline void EnsureApp()
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
}

inline void ResetProgramWideSettings()
{
    model::ResetMainSettingsRecords();
    model::ResetCommandSettings();
    model::ProgramWideRecords() = model::ProgramRecords{};
    MemoriSet = RMemoriSet{};
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A line of pen 1 across the shown part of the drawing, on every layer made
// editable; answers its height in the drawing.
inline double LineAcrossTheView(TcadBox& b)
{
    Tdrawinp& s = *b.MyDraw1;
    for (auto& g : s.FRead_Check)
        g.fill(LayerEditable);
    const double cy = (b.left_y + b.Right_y) / 2;
    Rdata line;
    line.ztyp = DrSen;
    line.typ = 1;
    line.col = 1;
    line.x1 = b.left_x - 10;
    line.y1 = cy;
    line.x2 = b.Right_x + 10;
    line.y2 = cy;
    s.Fdata.push_back(line);
    s.FSakugaData.push_back({0});
    return cy;
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A canvas, the window's fields and the box store, for the settings reader
// and writer without a window.
struct SettingsFixture : ::testing::Test {
    QTemporaryDir dir;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    ui::MainWindowFields win;
    ui::BoxHistoryStore boxes;
    std::vector<QAction*> actions;

    void SetUp() override
    {
        EnsureApp();
        ResetProgramWideSettings();
        box = std::make_unique<TcadBox>(registry, services);
    }
    void TearDown() override { ResetProgramWideSettings(); }

    QString iniPath() const { return dir.filePath("rycad.ini"); }

    // Reads `text` (code page 932 when it holds only what that can) as the
    // main settings file.
    void read(const QByteArray& bytes, uint8_t syoki = 1)
    {
        WriteFile(iniPath(), bytes);
        const platform::IniFile ini(iniPath());
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        ui::ReadMainSettings(ini, t, syoki);
    }
};

// A program folder of the test's own (where the settings file goes), the
// message boxes recorded instead of shown, and the settings records reset
// before and after.
struct ProgramFolderTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder messages;

    void SetUp() override
    {
        EnsureApp();
        ResetProgramWideSettings();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
    }
    void TearDown() override
    {
        folder.reset();
        ResetProgramWideSettings();
    }
};

} // namespace mainwindow_test
