#pragma once
// A main window with stand-in command panels: each slot given to the
// fixture makes a panel with the store key and the number of value boxes of
// its class, and counts how often it was made.

#include "mainwindow_fixtures.h"

#include "platform/message_box.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/panel_host.h"
#include "ui/panels/command_panel.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include <map>
#include <vector>

namespace mainwindow_test {

class StubPanel : public ui::CommandPanel {
public:
    StubPanel(QString key, int boxes, bool textInput, std::vector<ui::PanelStep>& steps)
        : key_(std::move(key)), steps_(steps)
    {
        for (int i = 0; i < boxes; ++i) {
            auto* b = new QComboBox(this);
            b->setEditable(true);
            boxes_.push_back(b);
        }
        if (textInput) {
            input_ = new QComboBox(this);
            input_->setEditable(true);
        }
    }
    QString HistoryKey() const override { return key_; }
    QList<QComboBox*> HistoryBoxes() const override { return boxes_; }
    QComboBox* TextInputBox() const override { return input_; }
    void RunStep(ui::PanelStep s) override { steps_.push_back(s); }

    QStringList items(int box) const
    {
        QStringList out;
        for (int i = 0; i < boxes_[box]->count(); ++i)
            out.push_back(boxes_[box]->itemText(i));
        return out;
    }
    QComboBox* box(int i) const { return boxes_[i]; }
    QComboBox* input() const { return input_; }

private:
    QString key_;
    QList<QComboBox*> boxes_;
    QComboBox* input_ = nullptr;
    std::vector<ui::PanelStep>& steps_;
};

struct StubSpec {
    int slot;
    const char* key; // "" for a panel without lists
    int boxes;
    bool textInput = false;
};

// The panels of the tests: line, rectangle, circle, text, erase and cut,
// stretch, copy and move, erase, point, attribute change, JW figures, own
// figures, arrangement, line text, leader, file, dimension, parallel line.
inline const std::vector<StubSpec>& DefaultStubs()
{
    static const std::vector<StubSpec> s = {
        {2, "sen_com", 4},      {1, "sikaku_com", 5}, {11, "en_com", 3},
        {4, "mozi_com", 1, true}, {5, "", 0},        {6, "", 0},
        {9, "fukusya_com", 2},  {10, "", 0},          {16, "ten_com", 6},
        {17, "", 0},            {18, "jwzukei_com", 9}, {22, "ryzukei_com", 2},
        {25, "seiri_com", 3},   {28, "buntoku_com", 2}, {29, "hikidasi_com", 7},
        {15, "fairu_com", 2},   {13, "sunpo_com", 3}, {3, "fukusen_com", 5},
        {19, "hatch_com", 3},
    };
    return s;
}

struct WindowFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder messages;
    ui::PanelFactoryTable saved;
    std::map<int, int> made; // panels made per slot
    std::vector<ui::PanelStep> steps;
    std::unique_ptr<ui::TFRycad1> w;

    // Called before the window is made: the slots with stand-in panels.
    virtual std::vector<StubSpec> stubs() const { return DefaultStubs(); }

    void SetUp() override
    {
        EnsureApp();
        ResetProgramWideSettings();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        saved = ui::PanelFactories();
        for (const StubSpec& s : stubs())
            ui::PanelFactories()[static_cast<size_t>(s.slot)] = [this, s](ui::TFRycad1&) {
                ++made[s.slot];
                return new StubPanel(QString::fromLatin1(s.key), s.boxes, s.textInput, steps);
            };
        w = std::make_unique<ui::TFRycad1>();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        w.reset();
        ui::PanelFactories() = saved;
        folder.reset();
        ResetProgramWideSettings();
    }

    StubPanel* panel(int slot) const { return static_cast<StubPanel*>(w->MyFrame[slot]); }
    QAction* action(int n) const { return w->Action[n]; }
    QToolButton* button(int n) const
    {
        return w->findChild<QToolButton*>(QStringLiteral("ToolButton_Action%1").arg(n));
    }
    // The one panel that is open, -1 for none (and -2 for more than one).
    int openSlot() const
    {
        int found = -1;
        for (int k = 1; k <= ui::PanelSlotCount; ++k)
            if (w->MyFrame[k])
                found = found == -1 ? k : -2;
        return found;
    }
    // The action that is ticked, 0 for none.
    int ticked() const
    {
        int n = 0;
        for (int i = 1; i <= ui::ActionCount; ++i)
            if (w->Action[i]->isChecked())
                n = n == 0 ? i : -1;
        return n;
    }
};

} // namespace mainwindow_test
