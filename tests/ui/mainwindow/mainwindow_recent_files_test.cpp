// The recent-file list: order, menu items, storage.

#include "ui/mainwindow_fixtures.h"
#include "ui/mainwindow_file_fixture.h"

#include "platform/cp932.h"
#include "support/test_data.h"
#include "ui/mainwindow/recent_files.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <memory>

namespace mainwindow_recent_files_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::WriteFile;

struct RecentFilesTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    std::unique_ptr<QMenu> menu;
    std::unique_ptr<ui::TFileNameKeep> list;

    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        menu = std::make_unique<QMenu>();
        menu->addAction(QStringLiteral("終了"));
    }
    void TearDown() override
    {
        list.reset();
        menu.reset();
        folder.reset();
    }
    QString ini() const { return platform::ProgramFileWithExtension(".ini"); }
    void make(bool mayWrite = true)
    {
        list = std::make_unique<ui::TFileNameKeep>();
        list->MDriveKakikomi = mayWrite;
        list->setParentMenu(menu.get());
    }
    // The menu after its own item: "-" for the separator, else the captions.
    QStringList tail() const
    {
        QStringList t;
        const QList<QAction*> actions = menu->actions();
        for (qsizetype i = 1; i < actions.size(); ++i)
            t << (actions[i]->isSeparator() ? QStringLiteral("-") : actions[i]->text());
        return t;
    }
    QStringList names() const
    {
        QStringList n;
        for (const QString& s : list->FileNames())
            if (!s.isEmpty())
                n << s;
        return n;
    }
};

TEST_F(RecentFilesTest, NewestFirstAndRepeatsMoveUp)
{
    make();
    for (const char* n : {"a", "b", "c"})
        list->SetFileName(n);
    EXPECT_EQ(tail(), (QStringList{"-", "c", "b", "a"}));
    list->SetFileName("b");
    EXPECT_EQ(tail(), (QStringList{"-", "b", "c", "a"}));
    // Names differ by case: both stay.
    list->SetFileName("Plan.ryj");
    list->SetFileName("plan.ryj");
    EXPECT_EQ(names(), (QStringList{"plan.ryj", "Plan.ryj", "b", "c", "a"}));
    // An empty name is ignored.
    list->SetFileName("");
    EXPECT_EQ(names().size(), 5);
}

TEST_F(RecentFilesTest, ThirteenthNameDropsTheOldest)
{
    make();
    for (int i = 1; i <= 13; ++i)
        list->SetFileName(QString("f%1").arg(i));
    const QStringList t = tail();
    ASSERT_EQ(t.size(), 13); // the separator and twelve items
    EXPECT_EQ(t[1], "f13");
    EXPECT_EQ(t[12], "f2");
    EXPECT_FALSE(names().contains("f1"));
}

TEST_F(RecentFilesTest, ClearingRemovesItemsAndSeparator)
{
    make();
    list->SetFileName("a");
    list->SetFileName("b");
    list->cls();
    EXPECT_TRUE(tail().isEmpty());
    EXPECT_TRUE(names().isEmpty());
    list->SetFileName("c");
    EXPECT_EQ(tail(), (QStringList{"-", "c"}));
}

TEST_F(RecentFilesTest, ClickHandsTheExactName)
{
    make();
    QString chosen;
    list->OnSelect = [&](const QString& n) { chosen = n; };
    list->SetFileName("/w/R&D plan.ryj");
    list->SetFileName("/w/b.ryj");
    // "&" is shown, not taken as a shortcut mark.
    EXPECT_EQ(list->MenuItems()[1]->text(), "/w/R&&D plan.ryj");
    list->MenuItems()[1]->trigger();
    EXPECT_EQ(chosen, "/w/R&D plan.ryj");
    // Choosing does not reorder.
    EXPECT_EQ(names()[0], "/w/b.ryj");
}

TEST_F(RecentFilesTest, StoredInTheSettingsFile)
{
    WriteFile(ini(), "[dmenu]\r\nMain_State=0\r\n[KF_Names]\r\nFileName3=C:\\old.ryj\r\n");
    make();
    EXPECT_EQ(names(), QStringList{"C:\\old.ryj"});
    list->SetFileName("/w/new.ryj");
    list.reset(); // saving at the end
    const platform::IniFile file(ini());
    EXPECT_EQ(file.readString("KF_Names", "FileName1"), "/w/new.ryj");
    EXPECT_EQ(file.readString("KF_Names", "FileName2"), "C:\\old.ryj");
    EXPECT_TRUE(file.valueExists("KF_Names", "FileName12"));
    EXPECT_EQ(file.readString("KF_Names", "FileName3"), "");
    EXPECT_EQ(file.readString("dmenu", "Main_State"), "0");

    // Reading them back gives the same order.
    make();
    EXPECT_EQ(names(), (QStringList{"/w/new.ryj", "C:\\old.ryj"}));
}

TEST_F(RecentFilesTest, NothingIsWrittenWhenTheFolderMayNotBe)
{
    const QByteArray before = "[KF_Names]\r\nFileName1=a\r\n";
    WriteFile(ini(), before);
    make(false);
    list->SetFileName("b");
    list->cls();
    list.reset();
    EXPECT_EQ(ReadFile(ini()), before);
}

struct RecentNamesOfTheWindow : filetest::FileWindowTest {};

// A JWW drawing mailed in an archive whose name holds line breaks, opened
// from the command line as a file association opens it, then ファイル →
// 終了: its name writes no line of its own into rycad.ini (no section or
// key that the next start would read), and what the recent list keeps of
// it at the next start opens the file, or it is not kept.
TEST_F(RecentNamesOfTheWindow, ADrawingNamedWithLineBreaksAddsNoLineToTheSettings)
{
    const QString plan = at(QStringLiteral("plan\n[Injected]\nEvil=1\r\nx.jww"));
    ASSERT_TRUE(QFile::copy(test_support::TestData("jww/seed_v700.jww"), plan));
    QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner);
    makeWindow({plan});
    ASSERT_GT(figures(), 0) << messages().join('|').toStdString();
    ASSERT_EQ(w->SaveFileName, plan);
    exposeWindow();
    // The window asks whether to save a drawing that has not been saved
    // since the start: No.
    boxes.answerWith(platform::MsgResult::No);
    w->Exit1->trigger(); // ファイル → 終了
    EXPECT_FALSE(w->isVisible()) << messages().join('|').toStdString();
    w.reset(); // the program ends

    const QString settings = ui::TFRycad1::SettingsFileName();
    const QByteArray bytes = mainwindow_test::ReadFile(settings);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains("Injected")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("Evil")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("x.jww")) << bytes.toStdString();
    const platform::IniFile ini(settings);
    EXPECT_FALSE(ini.sectionExists("Injected"));
    for (const QString& section : ini.sections())
        EXPECT_FALSE(ini.valueExists(section, "Evil")) << section.toStdString();

    // The next start: every name the list shows opens a drawing.
    makeWindow();
    for (const QString& name : w->FileNameKeep1->FileNames())
        EXPECT_TRUE(name.isEmpty() || QFileInfo(name).isFile()) << name.toStdString();
}

} // namespace

} // namespace mainwindow_recent_files_test
