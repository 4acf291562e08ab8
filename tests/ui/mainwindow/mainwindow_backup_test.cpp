// The backup timer, the drive test and the title.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <functional>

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

// A morning of work that keeps the figure count is backed up all the same:
// after each change the next tick writes the drawing as it is, and a tick
// with nothing changed since writes nothing.
TEST_F(BackupTest, EveryChangeIsBackedUpThoughTheCountStays)
{
    struct Case {
        const char* change;
        std::function<void(ui::TFRycad1&)> make;
    };
    const Case cases[] = {
        {"a line moved", [](ui::TFRycad1& win) {
             Tdrawinp& s = *win.cadBox1->MyDraw1;
             s.Fdata[0].x1 += 10;
             s.Fdata.touched(0);
         }},
        {"a line's pen changed", [](ui::TFRycad1& win) {
             Tdrawinp& s = *win.cadBox1->MyDraw1;
             s.Fdata[1].col = 5;
             s.Fdata.touched(1);
         }},
        {"a line erased and another drawn", [](ui::TFRycad1& win) {
             TcadBox& b = *win.cadBox1;
             b.MyDraw1->BeginOperation();
             b.MyDraw1->data_del(0);
             b.SenData_Add(*b.MyDraw1, 100, 200, 300, 400);
         }},
        {"a group's scale", [](ui::TFRycad1& win) { win.cadBox1->FGrupe_Scale[3] = 50; }},
    };
    addLines(2);
    w->Timer1Timer();
    ASSERT_EQ(FiguresIn(noname()), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const QByteArray before = mainwindow_test::ReadFile(noname());
        c.make(*w);
        ASSERT_EQ(w->cadBox1->MyDraw1->Fdata.Count(), 2);
        w->Timer1Timer();
        const QByteArray after = mainwindow_test::ReadFile(noname());
        EXPECT_TRUE(after != before) << "the change is in the backup";
        EXPECT_EQ(FiguresIn(noname()), 2);

        ASSERT_TRUE(QFile::remove(noname()));
        w->Timer1Timer();
        EXPECT_FALSE(QFile::exists(noname())) << "nothing changed since the backup";
        QFile back(noname());
        ASSERT_TRUE(back.open(QIODevice::WriteOnly));
        back.write(after);
    }
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();

    // A drawing just written is not backed up until it changes again.
    choose(at("plan.ryj"));
    ASSERT_TRUE(w->N15Click());
    w->Timer1Timer();
    EXPECT_FALSE(QFile::exists(at("plan.rbk")));
    w->cadBox1->FGrupe_Scale[4] = 20;
    w->Timer1Timer();
    EXPECT_EQ(FiguresIn(at("plan.rbk")), 2);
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
    // Told once, not again at every tick until the drawing changes.
    w->Timer1Timer();
    EXPECT_EQ(boxes.boxes().size(), 1u);
    addLines(1);
    w->Timer1Timer();
    EXPECT_EQ(boxes.boxes().size(), 2u);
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
