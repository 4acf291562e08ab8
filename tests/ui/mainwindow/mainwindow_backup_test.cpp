// The backup timer, the drive test and the title.

#include "ui/mainwindow_file_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace mainwindow_backup_test {

namespace {

using filetest::FiguresIn;
using filetest::WriteDrawing;

struct BackupTest : filetest::FileWindowTest {
    QString noname() const { return w->ExePath + "noname.rbk"; }
};

TEST_F(BackupTest, OneBackupPerChangeOfTheFigureCount)
{
    // An empty drawing is not backed up.
    w->Timer1Timer();
    EXPECT_FALSE(QFile::exists(noname()));

    addLines(2);
    w->Timer1Timer();
    EXPECT_EQ(FiguresIn(noname()), 2);
    EXPECT_EQ(w->CheckDatacount, 2);

    // The same count at the next tick: nothing is written.
    ASSERT_TRUE(QFile::remove(noname()));
    w->Timer1Timer();
    EXPECT_FALSE(QFile::exists(noname()));

    // A changed count is backed up again.
    addLines(1);
    w->Timer1Timer();
    EXPECT_EQ(FiguresIn(noname()), 3);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(BackupTest, NamedDrawingIsBackedUpBesideItInTheNativeFormat)
{
    const QString plan = at("a.ryj");
    WriteDrawing(plan, 2);
    choose(plan);
    w->Open1Click();
    // The chooser's opening counts as seen: no backup until the count changes.
    w->Timer1Timer();
    EXPECT_FALSE(QFile::exists(at("a.rbk")));
    addLines(1);
    w->Timer1Timer();
    EXPECT_EQ(FiguresIn(at("a.rbk")), 3);
    EXPECT_FALSE(QFile::exists(noname()));

    // Named after its file whatever the type ("D:\work\a.jww" gives a.rbk).
    w->SaveFileName = at("b.v2.jww");
    addLines(1);
    w->Timer1Timer();
    EXPECT_EQ(FiguresIn(at("b.v2.rbk")), 4);
}

TEST_F(BackupTest, NoBackupAwayFromFixedDisks)
{
    addLines(1);
    drive = ui::DriveKind::Remote;
    w->Timer1Timer();
    EXPECT_FALSE(QFile::exists(noname()));
    // The count is taken all the same.
    EXPECT_EQ(w->CheckDatacount, 1);
    addLines(1);
    w->Timer1Timer();
    EXPECT_FALSE(QFile::exists(noname()));
}

TEST_F(BackupTest, UnnamedBackupObeysTheWritableCheck)
{
    addLines(1);
    w->DriveKakikomi = false;
    w->Timer1Timer();
    EXPECT_FALSE(QFile::exists(noname()));
    // A named drawing lies elsewhere and is still backed up.
    w->SaveFileName = at("plan.ryj");
    addLines(1);
    w->Timer1Timer();
    EXPECT_EQ(FiguresIn(at("plan.rbk")), 2);
}

TEST_F(BackupTest, FailedBackupSaysSo)
{
    w->SaveFileName = at("gone/plan.ryj");
    addLines(1);
    w->Timer1Timer();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral(u"定期バックアップ ")));
    EXPECT_EQ(w->CheckDatacount, 1);
}

TEST_F(BackupTest, DriveKindsThatAreRemovable)
{
    const struct {
        ui::DriveKind kind;
        bool removable;
    } cases[] = {
        {ui::DriveKind::Unknown, false}, {ui::DriveKind::NoRoot, false},
        {ui::DriveKind::Fixed, false},   {ui::DriveKind::Removable, true},
        {ui::DriveKind::Remote, true},   {ui::DriveKind::CdRom, true},
        {ui::DriveKind::RamDisk, true},
    };
    for (const auto& c : cases) {
        drive = c.kind;
        EXPECT_EQ(w->Drive_Removable(at("x.ryj")), c.removable) << int(c.kind);
    }
    // The real test: a temporary folder is a fixed disk or memory, never
    // unknown, and a path on no file system has no root.
    const ui::DriveKind here = ui::DriveKindOf(at("not-yet/x.ryj"));
    EXPECT_TRUE(here == ui::DriveKind::Fixed || here == ui::DriveKind::RamDisk) << int(here);
    EXPECT_EQ(ui::DriveKindOf(QString()), ui::DriveKind::NoRoot);
}

TEST_F(BackupTest, TitleNamesTheFile)
{
    w->Title_Set();
    EXPECT_EQ(title(), "Ry");
    EXPECT_EQ(w->StatusPanels[2]->text(), "");
    w->SaveFileName = at("plan.jwc");
    w->Title_Set();
    EXPECT_EQ(title(), "plan.jwc");
    EXPECT_EQ(w->StatusPanels[2]->text(), "plan.jwc");
}

} // namespace

} // namespace mainwindow_backup_test
