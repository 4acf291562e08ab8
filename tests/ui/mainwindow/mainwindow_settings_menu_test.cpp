// The settings menu's dialogs as the main window opens them: where they
// stand, what they change in the window, and the program choice of the
// external programs.

#include "ui/mainwindow_status_fixture.h"

#include "platform/clipboard.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/box_list_settings_dialog.h"
#include "ui/dialogs/external_program_list_dialog.h"
#include "ui/dialogs/system_settings_dialog.h"
#include "ui/mainwindow/clipboard_exchange.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

namespace mainwindow_settings_menu_test {

namespace {

using mainwindow_test::WindowTest;

QAction* MenuItem(ui::TFRycad1& w, const QString& caption)
{
    for (QAction* bar : w.menuBar()->actions())
        if (QMenu* m = bar->menu())
            for (QAction* a : m->actions())
                if (a->text() == caption)
                    return a;
    return nullptr;
}

// Runs `act` on the modal dialog of type D once it is shown.
template <class D>
void OnModal(std::function<void(D&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(*d);
    });
}

TEST_F(WindowTest, SystemSettingsSetTheBackupTimer)
{
    w->move(30, 20);
    QPoint at;
    QString shown;
    OnModal<ui::Tbackset>([&](ui::Tbackset& d) {
        at = d.pos();
        shown = d.SaEdit2->text();
        d.SaEdit2->setText("10");
        d.Button1Click();
    });
    ASSERT_TRUE(w->Action[30]->isEnabled());
    w->Action[30]->trigger();
    EXPECT_EQ(at, QPoint(w->x() + 100, w->y() + 80));
    EXPECT_EQ(shown, "15");
    EXPECT_EQ(w->Timer1.interval(), 600000);
}

TEST_F(WindowTest, VersionBoxAndBoxListsOpenFromTheirMenuItems)
{
    size_t messagesSeen = 0;
    OnModal<ui::TAboutBox>([&](ui::TAboutBox& d) {
        const QPoint c = d.Panel2->rect().center();
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(c), QPointF(d.Panel2->mapToGlobal(c)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.Panel2, &dbl);
        messagesSeen = boxes.boxes().size();
        d.accept();
    });
    MenuItem(*w, QStringLiteral("バージョン情報"))->trigger();
    EXPECT_EQ(messagesSeen, 1u); // the memory check

    bool opened = false;
    OnModal<ui::TCmblst1>([&](ui::TCmblst1& d) {
        opened = d.TreeView1->topLevelItemCount() == 24;
        d.Button2Click();
    });
    MenuItem(*w, QStringLiteral("数値入力ﾎﾞｯｸｽ設定"))->trigger();
    EXPECT_TRUE(opened);
}

TEST_F(WindowTest, ProgramListIsTheChoiceOfTheExternalPrograms)
{
    ASSERT_TRUE(w->ExternalParts().chooseProgram);
    EXPECT_TRUE(w->Action[74]->isEnabled()); // with the window's settings block and table
    mainwindow_test::WriteFile(ui::TFprog1::ListFileName(),
                               "[EXEList]\nTotal=1\nNo-0=table|/opt/tools/table maker\n");
    platform::MemoryClipboardBackend memory;
    platform::Clipboard clip{memory};
    w->ExchangeClipboard = &clip;
    ui::ExternalProgramParts parts = w->ExternalParts();
    parts.settingsBlock = [](TcadBox&, QStringList& list) { list << QStringLiteral("read_begin"); };
    parts.buildTable = [](ui::TFRycad1&) {};
    w->SetExternalProgramParts(parts);
    ASSERT_TRUE(w->Action[74]->isEnabled());
    QString ran;
    w->RunExternalProgram = [&](ui::TFRycad1&, const QString& path, const QString&,
                                std::function<void(bool)>) {
        ran = path;
        return std::unique_ptr<ui::ExternalProgramRun>();
    };

    // Closed without a choice: nothing runs.
    OnModal<ui::TFprog1>([](ui::TFprog1& d) { d.Button4Click(); });
    w->Action[74]->trigger();
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(w->Gaibu_fullname.isEmpty());

    OnModal<ui::TFprog1>([](ui::TFprog1& d) {
        d.ListBox1->setCurrentRow(0);
        d.ListBox1Click();
        d.Button3Click();
    });
    w->Action[74]->trigger();
    EXPECT_EQ(ran, QStringLiteral("/opt/tools/table maker"));
    EXPECT_EQ(w->Gaibu_fullname, ran);
    w->ExchangeClipboard = nullptr;
}

} // namespace

} // namespace mainwindow_settings_menu_test
