#include "ui/mainwindow_fixtures.h"

#include "ui/mainwindow/klist_file.h"
#include "ui/mainwindow/settings_record_transfer.h"

namespace mainwindow_settings_record_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::WriteFile;

struct SettingsRecordTest : mainwindow_test::SettingsFixture {};

TEST_F(SettingsRecordTest, RecordTakesTheFileAndGivesItBackToANewCanvas)
{
    read("[PenWidth]\nPW1=3\nPW11=5\nPW12=6\n[jw_kanren]\njww_open_set2=1\n"
         "[PenCol]\nryj_open_set6=1\nBackcol=4210752\nPrdot3=77\n[PenSet]\nPENH7=123\n"
         "[Papa]\nP_NO=9\nSyoMoziNo=4\n");
    ui::ini_load_set(win, *box);
    EXPECT_EQ(win.sd.spen_w[10], 5);
    EXPECT_EQ(win.sd.Pen_width[1], 3);
    EXPECT_TRUE(win.sd.jSencol_Han);
    EXPECT_FALSE(win.sd.jFontMei_Han);
    EXPECT_TRUE(win.sd.Gamencol_Han);
    EXPECT_EQ(win.sd.syo_gcolor, 4210752u);
    EXPECT_EQ(model::ProgramWideRecords().ReadOptions.defaultColor, 4210752u);
    EXPECT_EQ(JwwOpenSettei.startBackground, 4210752u);
    EXPECT_EQ(DxfSettei.startBackground, 4210752u);
    EXPECT_EQ(win.sd.syo_yosiNo, 9);
    EXPECT_EQ(win.sd.SMoziRetu[7].Haba, 123);
    EXPECT_EQ(win.sd.jww_Mozi_PenNo[10], 5);

    // A fresh canvas (as before a drawing is opened) gets the basic settings.
    CanvasServices s2;
    TcadBox fresh(registry, s2);
    fresh.Prdot_color[3] = 1234;
    JwwOpenSettei.colours = false;
    win.sd.pwno = 1;
    ui::sd_cadbox_copy(win, fresh, false);
    EXPECT_EQ(fresh.FMyMoziRetu[7].Haba, 123);
    EXPECT_EQ(fresh.Color, 4210752u);
    EXPECT_EQ(fresh.FMozi_No, 4);
    EXPECT_EQ(fresh.Pen_width[1], 3); // from sd.Pen_width
    EXPECT_EQ(win.ppen_w[1], 5);      // the window takes set 1: pens 11-20
    EXPECT_EQ(win.ppen_w[2], 6);
    EXPECT_EQ(fresh.Prdot_color[3], 1234u); // print point colours are not moved
    EXPECT_TRUE(JwwOpenSettei.colours);      // the program-wide switches come back
    EXPECT_EQ(win.Syo_Papano, 9);

    // `_shelview` keeps the program-wide records.
    JwwOpenSettei.colours = false;
    model::ProgramWideRecords().ReadOptions.background = false;
    ui::sd_cadbox_copy(win, fresh, true);
    EXPECT_FALSE(JwwOpenSettei.colours);
    EXPECT_FALSE(model::ProgramWideRecords().ReadOptions.background);
}

TEST_F(SettingsRecordTest, OutOfRangeRecordValuesAreClamped)
{
    win.sd.pwno = 7;
    win.sd.spen_w.fill(300);
    win.sd.spen_w[29] = 9;
    win.sd.syo_yosiNo = 40;
    ui::sd_cadbox_copy(win, *box, false);
    EXPECT_EQ(win.ppen_wno, 2);
    EXPECT_EQ(win.pen_w[0], 255);
    EXPECT_EQ(win.ppen_w[10], 9);
    EXPECT_EQ(win.Syo_Papano, 14);
}

TEST_F(SettingsRecordTest, KListAreaSettingsAndTheSharedSection)
{
    const QString exe = dir.path() + "/";
    ASSERT_TRUE(ui::klist_ini_read(exe));
    EXPECT_EQ(RFirstData22.Sikichi_fgo, "Pt-");
    EXPECT_EQ(RFirstData22.SMen_Ban, 1);
    EXPECT_EQ(RFirstData22.Sikichi_hyouziketa, 2);
    EXPECT_DOUBLE_EQ(RFirstData22.Sikichi_h, 5.5);
    EXPECT_FALSE(RFirstData22.clip_out);
    EXPECT_TRUE(QFile::exists(exe + "K_List.ini"));
    EXPECT_TRUE(ReadFile(exe + "K_List.ini").isEmpty());

    const QByteArray shared =
        "[Skobarikei]\r\nSFugo=B1\r\nketa=3\r\nSL=4500\r\nclip_out=1\r\nya_syu=700\r\n"
        "[sikichidata]\r\nfugo=No.\r\n";
    WriteFile(exe + "K_List.ini", shared);
    ASSERT_TRUE(ui::klist_ini_read(exe));
    EXPECT_EQ(RFirstData22.Sikichi_hyouziketa, 3);
    EXPECT_TRUE(RFirstData22.clip_out);
    EXPECT_EQ(RFirstData22.SYa_Typ, 255);
    EXPECT_EQ(RFirstData22.Sikichi_fgo, "No.");
    EXPECT_EQ(ReadFile(exe + "K_List.ini"), shared); // the beam keys stay as they were
}

} // namespace

} // namespace mainwindow_settings_record_test
