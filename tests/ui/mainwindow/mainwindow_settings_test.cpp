#include "ui/mainwindow_fixtures.h"

#include "model/dimension_settings.h"
#include "platform/cp932.h"
#include "support/test_data.h"

#include <QAction>
#include <QKeySequence>

#include <algorithm>

namespace mainwindow_settings_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::SettingsFixture;
using mainwindow_test::WriteFile;

using MainSettingsTest = SettingsFixture;

TEST_F(MainSettingsTest, EmptyFileGivesEveryDefault)
{
    read("");
    const auto& st = box->FMyMoziRetu;
    struct Size {
        int style, w, h, p;
    };
    for (const Size s : {Size{0, 30, 30, 5}, Size{1, 20, 20, 1}, Size{11, 20, 20, 1},
                         Size{21, 20, 20, 1}, Size{2, 25, 25, 2}, Size{3, 30, 30, 2},
                         Size{4, 30, 30, 5}, Size{10, 60, 60, 5}, Size{20, 60, 60, 5},
                         Size{60, 60, 60, 5}, Size{58, 50, 50, 5}}) {
        SCOPED_TRACE(s.style);
        EXPECT_EQ(st[static_cast<size_t>(s.style)].Haba, s.w);
        EXPECT_EQ(st[static_cast<size_t>(s.style)].takasa, s.h);
        EXPECT_EQ(st[static_cast<size_t>(s.style)].Pitch, s.p);
    }
    for (const Rmoziretu2& s : st) {
        EXPECT_EQ(s.Futosa, 500);
        EXPECT_EQ(s.itaric, 0);
        EXPECT_EQ(s.fontname, QStringLiteral(u"ＭＳ ゴシック"));
        EXPECT_EQ(s.PBcol, 16777215u);
    }
    EXPECT_EQ(st[0].col, 16776960u);
    EXPECT_EQ(st[3].col, 16777215u);
    EXPECT_EQ(st[10].col, 16711935u);
    EXPECT_EQ(st[11].col, 16776960u);

    EXPECT_EQ(box->Pen_color[1], 16776960u);
    EXPECT_EQ(box->Pen_color[10], 8421376u);
    EXPECT_EQ(box->Pen_width[5], 1);
    EXPECT_EQ(win.ppen_w[5], 1);
    EXPECT_FLOAT_EQ(box->Pen_Tenkei[0], 0.2f);
    EXPECT_EQ(box->FPapa_No, 2);
    EXPECT_EQ(win.Syo_Papano, 2);
    EXPECT_EQ(box->FMozi_No, 2);
    EXPECT_EQ(box->FPrintMozino, 1);
    EXPECT_EQ(box->FSentakucol2, 65480u);
    EXPECT_TRUE(box->FUpsensentaku);
    EXPECT_DOUBLE_EQ(box->SunPo.Grd_x, 910.0);
    EXPECT_DOUBLE_EQ(box->FGrupe_Scale[15], 100.0);
    EXPECT_EQ(box->Senpitch[5], (RSenpitch{16, 2, 0, 3}));
    EXPECT_EQ(box->Senpitch[2], (RSenpitch{2, 0, 0, 2}));
    EXPECT_DOUBLE_EQ(box->prSenpitch[6][0], 16.0);
    EXPECT_DOUBLE_EQ(box->prSenpitch[9][3], 0.8);
    EXPECT_EQ(win.SaveFilePath, "c:\\");
    EXPECT_EQ(win.BackupInterval, 900000);
    EXPECT_EQ(win.Stock_set, 110000); // the default 0 is "up to 100000" too
    EXPECT_EQ(win.Moziinp_width, 385);
    EXPECT_EQ(win.MainState, ui::WindowMaximised);
    EXPECT_EQ(win.MainWidth, 800);
    EXPECT_TRUE(win.sd.setf_open[14]);
    EXPECT_EQ(win.Henkeiset.siteicol_no, 1);

    EXPECT_EQ(KomandoSettei.Mozi_PenNo, (std::array<uint8_t, 11>{1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
    EXPECT_EQ(KomandoSettei.hankeimozimei, "R=");
    EXPECT_DOUBLE_EQ(KomandoSettei.senkankaku1, 14.0);
    EXPECT_DOUBLE_EQ(box->SunPo.Su_kankaku1, 14.0);
    EXPECT_EQ(SakugaSettei.Typy_d, 5);
    EXPECT_DOUBLE_EQ(SakugaSettei.Bairitu6, 4.0);
    EXPECT_EQ(RandomSettei.b_Max[9], 5);
    EXPECT_DOUBLE_EQ(SiageSettei.Title_w[8], 22.0);
    EXPECT_EQ(KomandSet3.File_Layer, 1);
    EXPECT_EQ(RFirstData11.HikiMoziNo, 3);
    EXPECT_EQ(model::SunpoByte(model::sunpo_offset::strNo), 3);
    EXPECT_EQ(model::SunpoByte(model::sunpo_offset::Pen7_Ban + 3), 6);
    EXPECT_FLOAT_EQ(model::SunpoSingle(model::sunpo_offset::YaNagasa), 1.5f);
    EXPECT_EQ(Layya_settei.layer(15, 15).label, "");
    EXPECT_EQ(MemoriSet.Memori_totukan, 5);
    int at = -1;
    EXPECT_EQ(boxes.combo_data_read("buntoku_com", at, 2),
              QStringLiteral("0\r15\r30\r45\r60\r90\r-15\r-30\r-45\r-60"));
}

struct KeyCase {
    const char* lines;                 // the file
    std::function<bool(SettingsFixture&)> holds;
    const char* what;
};

TEST_F(MainSettingsTest, KeysReachTheirFieldsWithTheirRules)
{
    const KeyCase cases[] = {
        {"[PenCol]\nTenKei_1=0.5\n",
         [](SettingsFixture& f) {
             return f.box->Pen_Tenkei[0] == 0.5f && f.box->Pen_Tenkei[1] == 0.5f &&
                    f.box->Pen_Tenkei[2] == 0.2f;
         },
         "TenKei_1 sets pens 0 and 1"},
        {"[pencol]\nbackcol=255\nPMoziNO=0\n",
         [](SettingsFixture& f) { return f.box->Color == 255u && f.box->FPrintMozino == 1; },
         "names without case; PMoziNO 0 reads 1"},
        {"[PenCol]\nBackcol=-16777201\n",
         [](SettingsFixture& f) { return f.box->Color == 0xFF00000Fu; },
         "a system colour keeps its bits"},
        {"[Papa]\nFile_Layer=0\nCopy_Layer=0\n",
         [](SettingsFixture&) { return KomandSet3.File_Layer == 1 && KomandSet3.Copy_Layer == 0; },
         "File_Layer 0 reads 1"},
        {"[dmenu]\nStock_set=100000\nRyzukei_set=100001\n",
         [](SettingsFixture& f) { return f.win.Stock_set == 110000 && f.win.ryzukei_set == 100001; },
         "option codes up to 100000 read 110000"},
        {"[PenCol]\nft12=700\nfitaric12=1\n",
         [](SettingsFixture& f) {
             const auto& s = f.box->FMyMoziRetu;
             return s[12].Futosa == 700 && s[12].itaric == 1 && s[11].Futosa == 500 &&
                    s[13].itaric == 0;
         },
         "weight and italic of one style"},
        {"[PenSet]\nPENH3=70000\nPENP3=-40000\nPENW3=x\n",
         [](SettingsFixture& f) {
             const auto& s = f.box->FMyMoziRetu[3];
             return s.Haba == 65535 && s.Pitch == -32768 && s.takasa == 30;
         },
         "clamped to the field, a non-number gives the default"},
        {"[PenCol]\nRingHan=300\n[dmenu]\ncolumn_No=-300\n[Papa]\nP_NO=99\nSyoMoziNo=77\n",
         [](SettingsFixture& f) {
             return f.box->FRing_han == 255 && f.win.SColumnToSort == -128 &&
                    f.box->FPapa_No == 14 && f.box->FMozi_No == 60;
         },
         "bytes, signed bytes, paper and style numbers clamped"},
        {"[dmenu]\nMain_State=1\nMain_top=5\n",
         [](SettingsFixture& f) { return f.win.MainState == 2 && f.win.MainTop == 5; },
         "a minimised window opens maximised"},
        {"[dmenu]\nMain_State=0\nMain_Left=30\nMain_width=640\n",
         [](SettingsFixture& f) {
             return f.win.MainState == 0 && f.win.MainLeft == 30 && f.win.MainWidth == 640;
         },
         "a normal window takes its bounds"},
        {"[Random_set]\nNO=1\nyure13=7\nyure03=9\nb_Min10=0\nmin_L1=2.5\n",
         [](SettingsFixture&) {
             return RandomSettei.yure[3] == 7 && RandomSettei.yure[0] == 1 &&
                    RandomSettei.b_Min[0] == 4 && RandomSettei.min_L == 2.5;
         },
         "the random set chosen by NO"},
        {"[L_ColTypName]\nLCTNNo( 1, 2)=3,4,05線\nLCTNNo( 0, 0)=x\nLCTNNo(15,15)=99,99\n",
         [](SettingsFixture&) {
             const RLayerSetting& a = Layya_settei.layer(1, 2);
             const RLayerSetting& b = Layya_settei.layer(0, 0);
             const RLayerSetting& c = Layya_settei.layer(15, 15);
             return a.col == 3 && a.typ == 4 && a.label == QStringLiteral(u"05線") &&
                    b.col == 0 && b.label.isEmpty() && c.col == 10 && c.typ == 9;
         },
         "layer settings: fields missing or beyond range"},
        {"[Com_LGNo]\nCm_LGNo( 0)=3,17\nCm_LGNo(37)=2\n",
         [](SettingsFixture&) {
             return Layya_settei.forCommand(1)->group == 3 && Layya_settei.forCommand(1)->layer == 16 &&
                    Layya_settei.forCommand(38)->group == 2 && Layya_settei.forCommand(38)->layer == 0 &&
                    Layya_settei.forCommand(39) == nullptr;
         },
         "write positions per command"},
        {"[SunpoSet]\nstrNo=7\nYaKakudo=30\nsenkankaku=9\n[Strzureset]\na_up=1.25\n",
         [](SettingsFixture& f) {
             using namespace model::sunpo_offset;
             return model::SunpoByte(strNo) == 7 && f.box->SunPo.Spo_strNo == 7 &&
                    model::SunpoSingle(YaKakudo) == 30.0f && model::SunpoSingle(a_up) == 1.25f &&
                    KomandoSettei.senkankaku == 9.0 && f.box->SunPo.Su_kankaku == 9.0;
         },
         "dimension settings reach the packed record and the canvas"},
        {"[SunpoSet]\nstrNo=200\n",
         [](SettingsFixture& f) {
             return model::SunpoByte(model::sunpo_offset::strNo) == 60 &&
                    f.box->SunPo.Spo_strNo == 60;
         },
         "a value style beyond the styles reads as the last"},
        {"[SunpoSet]\nstrNo=0\n",
         [](SettingsFixture& f) {
             return model::SunpoByte(model::sunpo_offset::strNo) == 1 && f.box->SunPo.Spo_strNo == 1;
         },
         "value style 0 reads as 1"},
        {"[ColMemo]\nMemo(3,2)=c:\\tex.bmp\n",
         [](SettingsFixture& f) {
             return model::ProgramWideRecords().FillPicturePaths[3][2] == "c:\\tex.bmp" &&
                    f.box->Betanuri[3].filepath_f == "c:\\tex.bmp";
         },
         "paint pictures kept program-wide and in the canvas"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        mainwindow_test::ResetProgramWideSettings();
        box = std::make_unique<TcadBox>(registry, services);
        win = ui::MainWindowFields{};
        read(platform::ToCp932(QString::fromUtf8(c.lines)));
        EXPECT_TRUE(c.holds(*this));
    }
}

TEST_F(MainSettingsTest, PlacementIsReadOnlyAtStartUp)
{
    read("[dmenu]\nMain_State=0\nMain_Left=30\n", 0);
    EXPECT_EQ(win.MainState, ui::WindowMaximised);
    EXPECT_EQ(win.MainLeft, 0);
}

TEST_F(MainSettingsTest, NamesAreCutAtCharacterBoundaries)
{
    read(platform::ToCp932(QStringLiteral(u"[L_Name]\nLNo0=あいうえおか\nLNo17=aあいうえ\n"
                                          u"[G_Name]\nGNo2=一二三四五六七八九\n"
                                          u"[SunpoSet]\nhankeimozimei=半径は=\n")));
    const model::LayerGroupNames& n = model::ProgramWideRecords().Names;
    EXPECT_EQ(n.layerName(0, 0), QStringLiteral(u"あいうえ"));
    EXPECT_EQ(n.layerName(1, 1), QStringLiteral(u"aあいう"));
    EXPECT_EQ(n.image[17 * model::LayerNameBytes], 7); // the length byte matches
    EXPECT_EQ(n.groupName(2), QStringLiteral(u"一二三四五六七八"));
    EXPECT_EQ(KomandoSettei.hankeimozimei, QStringLiteral(u"半径は"));
}

TEST_F(MainSettingsTest, KeySetReplacesSecondaryShortcuts)
{
    QAction a12, a13, a14;
    ui::SetActionTag(&a12, 12);
    ui::SetActionTag(&a13, 13);
    ui::SetActionTag(&a14, 14);
    for (QAction* a : {&a12, &a13, &a14})
        a->setShortcuts({QKeySequence("F5"), QKeySequence("Ctrl+Q")});
    actions = {&a12, &a13, &a14};

    read("[Key_Set]\nKTotal=2\n1=x,12,Ctrl+A,,Ctrl+B\n2= y , 14 , Shift+F3 , Alt+Z\n"
         "3=x,13,Ctrl+M\n");
    EXPECT_EQ(a12.shortcuts(), (QList<QKeySequence>{QKeySequence("F5"), QKeySequence("Ctrl+A")}));
    EXPECT_EQ(a13.shortcuts(), QList<QKeySequence>{QKeySequence("F5")}); // line 3 is beyond KTotal
    EXPECT_EQ(a14.shortcuts(), (QList<QKeySequence>{QKeySequence("F5"), QKeySequence("Shift+F3"),
                                                    QKeySequence("Alt+Z")}));

    // KTotal 0: no action keeps a secondary shortcut.
    a12.setShortcuts({QKeySequence("F5"), QKeySequence("Ctrl+Q")});
    read("[Key_Set]\nKTotal=0\n1=x,12,Ctrl+A\n");
    EXPECT_EQ(a12.shortcuts(), QList<QKeySequence>{QKeySequence("F5")});

    // No section: the shortcuts stay.
    a12.setShortcuts({QKeySequence("F5"), QKeySequence("Ctrl+Q")});
    read("[PenCol]\n");
    EXPECT_EQ(a12.shortcuts().size(), 2);

    // A huge count reads only the lines that exist.
    read("[Key_Set]\nKTotal=2147483647\n5=x,12,Ctrl+D\n");
    EXPECT_EQ(a12.shortcuts(), (QList<QKeySequence>{QKeySequence("F5"), QKeySequence("Ctrl+D")}));
}

TEST_F(MainSettingsTest, BoxHistoriesComeFromTheFileOrTheDefaults)
{
    read("[dmenu]\nsuchibox_data=buntoku_com/1;2;3/x/sen_com/9\n");
    EXPECT_EQ(boxes.lines(), (QStringList{"buntoku_com", "1\r2\r3", "x", "sen_com", "9"}));
    int at = -1;
    EXPECT_EQ(boxes.combo_data_read("SEN_COM", at, 1), "9");
    EXPECT_EQ(at, 3);

    read("[dmenu]\nsuchibox_data=sen_com/9/8\n");
    EXPECT_EQ(boxes.lines().size(), 275);
    EXPECT_EQ(boxes.combo_data_read("sen_com", at, 2), QStringLiteral("0\r1000\r2000\r3000"));
}

TEST_F(MainSettingsTest, WriterStoresItsKeysAndKeepsTheRest)
{
    const QByteArray before = platform::ToCp932(QStringLiteral(
        u"[dmenu]\r\nMain_top=11\r\nMain_Left=12\r\nMain_width=900\r\nMain_Height=700\r\n"
        u"suchibox_data=buntoku_com/1\r\n[KF_Names]\r\nF1=c:\\図面.ryj\r\n"));
    read(before);
    win.MainState = ui::WindowMaximised;
    win.MainTop = 99; // the window's bounds are not stored while maximised
    box->Fpaki_x = 7;
    KomandoSettei.senkankaku = 8.5;
    win.BackupInterval = 600000;
    MemoriSet.Memori_hyozi = true;
    box->FDi2D_han = true;
    {
        platform::IniFile ini(iniPath());
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        ui::WriteMainSettings(ini, t);
        ASSERT_TRUE(ini.updateFile());
    }
    const platform::IniFile after(iniPath());
    EXPECT_EQ(after.readString("dmenu", "Main_State"), "2");
    EXPECT_EQ(after.readString("dmenu", "Main_top"), "11");
    EXPECT_EQ(after.readString("dmenu", "Main_Height"), "700");
    EXPECT_EQ(after.readString("dmenu", "suchibox_data"), "buntoku_com/1");
    EXPECT_EQ(after.readString("KF_Names", "F1"), QStringLiteral(u"c:\\図面.ryj"));
    EXPECT_EQ(after.readString("PenCol", "p_aki_x"), "7");
    EXPECT_EQ(after.readString("SunpoSet", "senkankaku"), "8.5");
    EXPECT_EQ(after.readString("SunpoSet", "TentoEn_r"), "0.2");
    EXPECT_EQ(after.readString("Backup", "Timer"), "600000");
    EXPECT_EQ(after.readString("Memori_set", "Memori_hyozi"), "1");
    EXPECT_EQ(after.readString("Direct2D", "Han_1"), "1");
    EXPECT_EQ(after.readString("dmenu", "dmenu13"), "0");
    EXPECT_EQ(after.readString("KaberyouSet", "Typx_u"), "2");
    // Keys the writer does not own stay out of the file.
    EXPECT_FALSE(after.valueExists("PenCol", "Backcol"));
    EXPECT_FALSE(after.valueExists("PenSet", "PENH1"));

    // A normal window stores its bounds; reading back gives what was written.
    win.MainState = ui::WindowNormal;
    win.MainTop = 40;
    {
        platform::IniFile ini(iniPath());
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        ui::WriteMainSettings(ini, t);
        ASSERT_TRUE(ini.updateFile());
    }
    win = ui::MainWindowFields{};
    read(ReadFile(iniPath()));
    EXPECT_EQ(win.MainState, ui::WindowNormal);
    EXPECT_EQ(win.MainTop, 40);
    EXPECT_EQ(win.BackupInterval, 600000);
    EXPECT_DOUBLE_EQ(KomandoSettei.senkankaku, 8.5);
}

// The whole table as it stands, every row of it: each section's keys in
// the order the writer stores them, with the value each takes from an empty
// file, from a file that gives every key a number of its own (at start-up,
// then at a later read, which leaves the window placement alone), and what
// the reading told. A row that moves, goes, or changes its key, kind,
// default, range or field changes this text.
TEST_F(MainSettingsTest, EveryRowOfTheTableKeepsItsKeyDefaultAndField)
{
    static const char* const sections[] = {
        "PenWidth",     "Fontname",     "PenCol",        "MoziCol",     "GamenCol",  "ColMemo",
        "SenDot",       "SenDotPrint",  "Dxf",           "dmenu",       "jw_kanren", "SokuteiSet",
        "KaberyouSet",  "SunpoSet",     "HikidasiSet",   "TateguSet",   "Hatch_set", "Papa",
        "Backup",       "Kyokusen",     "Kozo",          "Dannetu_set", "Zukei_set", "Gazou_set",
        "Nakanuki_set", "Memori_set",   "PenSet",        "G_scale",     "Strzureset", "G_Name",
        "L_Name",       "setf_open",    "L_ColTypName",  "Com_LGNo",    "YazirusiiSet",
        "henkeizukei_set", "Direct2D"};
    platform::MessageBoxRecorder told;
    const QString out = dir.filePath("out.ini");
    const auto written = [&] {
        QFile::remove(out);
        platform::IniFile ini(out);
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        for (const char* section : sections)
            ui::WriteMainSettingsSection(ini, t, section);
        EXPECT_TRUE(ini.updateFile());
        QString text = platform::FromCp932(ReadFile(out));
        for (const platform::MessageRequest& m : told.boxes())
            text += QStringLiteral("; told: ") + QString(m.text).replace(iniPath(), "rycad.ini") +
                    QStringLiteral("\r\n");
        told.clear();
        return text.toUtf8();
    };
    const auto fresh = [&] {
        mainwindow_test::ResetProgramWideSettings();
        box = std::make_unique<TcadBox>(registry, services);
        win = ui::MainWindowFields{};
        boxes = ui::BoxHistoryStore{};
    };

    read("");
    QByteArray all = "; an empty file\r\n" + written();
    QByteArray own;
    {
        const platform::IniFile ini(out);
        int n = 2;
        for (const char* section : sections) {
            own += QByteArray("[") + section + "]\r\n";
            for (const QString& key : ini.readSection(section))
                own += key.toLatin1() + '=' + QByteArray::number(n++) + "\r\n";
        }
    }
    fresh();
    read(own);
    all += "; every key a number of its own, at start-up\r\n" + written();
    fresh();
    read(own, 0);
    all += "; the same file read later\r\n" + written();

    const QByteArray pinned =
        ReadFile(test_support::TestData(QStringLiteral("settings/main_settings_table.ini")));
    ASSERT_FALSE(pinned.isEmpty());
    const QList<QByteArray> now = all.split('\n'), before = pinned.split('\n');
    for (qsizetype i = 0; i < std::min(now.size(), before.size()); ++i)
        ASSERT_EQ(now[i].toStdString(), before[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(now.size(), before.size());
}

TEST_F(MainSettingsTest, SectionWriterUsesTheSameTable)
{
    read("");
    box->FGrupe_Scale[4] = 50;
    Layya_settei.layer(0, 1) = RLayerSetting{2, 3, QStringLiteral(u"04文字")};
    model::ProgramWideRecords().Names.setLayerName(0, 1, QStringLiteral(u"壁"));
    platform::IniFile ini(iniPath());
    ui::MainSettingsTargets t{*box, win, boxes, actions};
    ui::WriteMainSettingsSection(ini, t, "G_scale");
    ui::WriteMainSettingsSection(ini, t, "L_ColTypName");
    ui::WriteMainSettingsSection(ini, t, "L_Name");
    EXPECT_EQ(ini.readString("G_scale", "scale5"), "50");
    EXPECT_EQ(ini.readString("G_scale", "scale1"), "100");
    EXPECT_EQ(ini.readString("L_ColTypName", "LCTNNo( 0, 1)"), QStringLiteral(u"2,3,04文字"));
    EXPECT_EQ(ini.readString("L_ColTypName", "LCTNNo(15,15)"), "0,0,");
    EXPECT_EQ(ini.readString("L_Name", "LNo1"), QStringLiteral(u"壁"));
    ASSERT_TRUE(ini.updateFile());

    mainwindow_test::ResetProgramWideSettings();
    box = std::make_unique<TcadBox>(registry, services);
    read(ReadFile(iniPath()));
    EXPECT_DOUBLE_EQ(box->FGrupe_Scale[4], 50);
    EXPECT_EQ(Layya_settei.layer(0, 1).label, QStringLiteral(u"04文字"));
    EXPECT_EQ(model::ProgramWideRecords().Names.layerName(0, 1), QStringLiteral(u"壁"));
}

} // namespace

namespace {

// What the writer stores reads back as the same values: a second start and
// shutdown with no change rewrites the file byte for byte.
TEST_F(MainSettingsTest, WrittenFileReadsBackUnchanged)
{
    auto writeAll = [&] {
        platform::IniFile ini(iniPath());
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        ui::WriteMainSettings(ini, t);
        for (const char* section : {"PenSet", "G_scale", "L_ColTypName", "Com_LGNo", "Fontname"})
            ui::WriteMainSettingsSection(ini, t, section);
        ASSERT_TRUE(ini.updateFile());
    };
    read(platform::ToCp932(QStringLiteral(u"[Fontname]\r\nFN3=ＭＳ 明朝\r\n[SunpoSet]\r\n"
                                          u"senkankaku=7.25\r\n[dmenu]\r\nMain_State=0\r\n")));
    writeAll();
    const QByteArray first = ReadFile(iniPath());

    mainwindow_test::ResetProgramWideSettings();
    box = std::make_unique<TcadBox>(registry, services);
    win = ui::MainWindowFields{};
    read(first);
    writeAll();
    EXPECT_EQ(ReadFile(iniPath()), first);
    EXPECT_EQ(box->FMyMoziRetu[3].fontname, QStringLiteral(u"ＭＳ 明朝"));
}

// The dimension settings the dialog registers come back as the same
// packed image and the same command-record values.
TEST_F(MainSettingsTest, DimensionSettingsReadBackAsWritten)
{
    read("");
    RSunpoSettei s = model::SunpoSettei();
    s.strNo = 17;
    s.PenNo = 4;
    s.TenNo = 6;
    s.Ataiaki = 0.3f;
    s.AtaiDe = 1.1f;
    s.YaNagasa = 2.7f;
    s.YaKakudo = 22.5f;
    s.Kanma = 0;
    s.SyosuTen = 1;
    s.Tanbustori = 1;
    s.Tani = 1;
    s.SyosuKeta = 3;
    s.a_left = -0.1f;
    s.a_Ycenter = 0.2f;
    s.a_right = 0.35f;
    s.a_down = -1.7f;
    s.a_Tcenter = 3.3f;
    s.a_up = 0.01f;
    s.KakuHyouZi = 1;
    s.Kakuketa = 2;
    s.Pen7_Ban = 3;
    s.Pen8_Ban = 4;
    s.Pen9_Ban = 5;
    s.Pen10_Ban = 2;
    s.AtaiSen = 1;
    s.AsiAki = 3.25;
    s.Ruisun = 1;
    s.hankeimozi_type = 2;
    s.hankeimozimei = QStringLiteral(u"φ");
    s.senkankaku = 8;
    s.senkankaku1 = 16.5;
    model::SetSunpoSettei(s);
    const model::SunpoSetImage image = model::ProgramWideRecords().SunpoSet;
    {
        platform::IniFile ini(iniPath());
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        for (const char* section : {"SunpoSet", "Strzureset", "PenCol"})
            ui::WriteMainSettingsSection(ini, t, section);
        ASSERT_TRUE(ini.updateFile());
    }

    mainwindow_test::ResetProgramWideSettings();
    box = std::make_unique<TcadBox>(registry, services);
    read(ReadFile(iniPath()));
    EXPECT_EQ(model::ProgramWideRecords().SunpoSet, image);
    const RSunpoSettei r = model::SunpoSettei();
    EXPECT_EQ(r.AtaiSen, 1);
    EXPECT_EQ(r.AsiAki, 3.25);
    EXPECT_EQ(r.Ruisun, 1);
    EXPECT_EQ(r.hankeimozi_type, 2);
    EXPECT_EQ(r.hankeimozimei, QStringLiteral(u"φ"));
    EXPECT_EQ(r.senkankaku, 8);
    EXPECT_EQ(r.senkankaku1, 16.5);
    EXPECT_EQ(box->SunPo.Spo_strNo, 17);
}

} // namespace

} // namespace mainwindow_settings_test
