// Registration of the basic settings as start-up settings: the keys written
// from a settings record, and the start-up reader giving the values back.

#include "ui/mainwindow_fixtures.h"

#include "model/basic_settings_fixtures.h"
#include "ui/mainwindow/settings_record_transfer.h"

#include <gtest/gtest.h>

namespace basic_settings_registration_test {

namespace {

using basic_settings_test::FilledRecord;

// Each test writes a settings record to a file with registerInto, then restart builds new state
// and reads that file, so values that compare equal have made the whole way through the file.
struct RegistrationTest : mainwindow_test::SettingsFixture {
    // Registers `sd` into a settings file that already holds `before`.
    QStringList registerInto(const QByteArray& before, const Tsyoki_data& sd, bool styles)
    {
        // The old content must be on disk before the IniFile is opened, because the registration
        // adds its keys to what is already there: "keep=1" in "[Other]" has to survive.
        mainwindow_test::WriteFile(iniPath(), before);
        platform::IniFile ini(iniPath());
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        // Styles and the remaining settings are registered by separate calls. With false, the
        // sections "PenSet" and "Fontname" must not appear.
        if (styles)
            ui::RegisterStartupTextStyles(ini, t, sd);
        else
            ui::RegisterStartupSettings(ini, t, sd);
        EXPECT_TRUE(ini.updateFile());
        return platform::IniFile(iniPath()).sections();
    }
    // A fresh start that reads the file.
    void restart()
    {
        // Program-wide records, canvas and window fields are all replaced, so that nothing from
        // before the registration can pass for a value read from the file.
        mainwindow_test::ResetProgramWideSettings();
        box = std::make_unique<TcadBox>(registry, services);
        win = ui::MainWindowFields{};
        const platform::IniFile ini(iniPath());
        // The targets are put together after the new box and fields are in place; built earlier,
        // they would name the box that was just destroyed.
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        ui::ReadMainSettings(ini, t, 1);
        // This step comes second because it works on the window fields that the reader has just
        // filled.
        ui::ini_load_set(win, *box);
    }
};

TEST_F(RegistrationTest, EverythingButStylesReadsBackAtStartUp)
{
    Tsyoki_data sd = FilledRecord();
    // The number counts from 0, so 1 stands for the second set. The file keeps "1", while the
    // record read back holds 0.
    sd.pwno = 1; // "設定 2"
    registerInto("[Other]\r\nkeep=1\r\n", sd, false);
    const platform::IniFile ini(iniPath());
    EXPECT_EQ(ini.readString("Other", "keep"), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("PenWidth", "PWNO"), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("Papa", "P_NO"), QStringLiteral("11")); // "5A"
    EXPECT_EQ(ini.readString("ColMemo", "Memo(3,1)"), QStringLiteral(u"/絵/群3.png"));
    EXPECT_EQ(ini.readString("GamenCol", "Nuru3"), QStringLiteral("0"));
    EXPECT_EQ(ini.readString("GamenCol", "Nuru4"), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("PenCol", "Okisa").isEmpty(), true); // "Okisa" is in "MoziCol"
    EXPECT_EQ(ini.readString("MoziCol", "Okisa"), QStringLiteral("1"));
    EXPECT_FALSE(ini.sectionExists("PenSet")); // no style keys
    EXPECT_FALSE(ini.sectionExists("Fontname"));

    restart();
    const Tsyoki_data& back = win.sd;
    EXPECT_EQ(back.spen_w, sd.spen_w);
    EXPECT_EQ(back.pwno, 0); // the start-up reader always begins with set 1
    for (size_t p = 1; p <= 10; ++p) {
        EXPECT_EQ(back.Pen_color[p], sd.Pen_color[p]) << p;
        EXPECT_EQ(back.PrPen_color[p], sd.PrPen_color[p]);
        // The printer dot colours are compared on the canvas, not in the window's record, because
        // the reader puts them there; the same goes for Fscl_han further down.
        EXPECT_EQ(box->Prdot_color[p], sd.Prdot_color[p]);
        EXPECT_EQ(back.Pen_Tenkei[p], sd.Pen_Tenkei[p]);
        EXPECT_EQ(back.jww_Mozi_PenNo[p], sd.jww_Mozi_PenNo[p]);
    }
    EXPECT_EQ(back.PriMOkime, sd.PriMOkime);
    EXPECT_EQ(back.gcolor, sd.gcolor);
    EXPECT_EQ(back.Sentakucol4, sd.Sentakucol4);
    EXPECT_EQ(back.Ringcol, sd.Ringcol);
    EXPECT_EQ(back.RingHan, sd.RingHan);
    EXPECT_EQ(back.Gridcolor2, sd.Gridcolor2);
    EXPECT_EQ(back.PrintMoziiro, sd.PrintMoziiro);
    EXPECT_EQ(back.PrintSenno, sd.PrintSenno);
    EXPECT_EQ(back.DridoL2, sd.DridoL2);
    EXPECT_EQ(back.DGamen_LR, sd.DGamen_LR);
    EXPECT_EQ(back.Upsensentaku, sd.Upsensentaku);
    EXPECT_EQ(back.tensen_mabiki, sd.tensen_mabiki);
    EXPECT_EQ(box->Fscl_han, sd.scl_han);
    EXPECT_EQ(back.Mozicol_Han, sd.Mozicol_Han);
    EXPECT_EQ(back.Gamencol_Han, sd.Gamencol_Han);
    EXPECT_EQ(back.Pen7_HozonBan, 7);
    EXPECT_EQ(back.Pen10_HozonBan, 10);
    EXPECT_EQ(back.hozyosen_del, sd.hozyosen_del);
    EXPECT_EQ(back.wheel_kasoku, sd.wheel_kasoku);
    EXPECT_EQ(back.key_kasoku, sd.key_kasoku);
    EXPECT_EQ(back.T_time, sd.T_time);
    for (size_t g = 0; g < 16; ++g) {
        const Rbetanuri& a = back.Betanuri[g];
        const Rbetanuri& b = sd.Betanuri[g];
        EXPECT_EQ(a.leiya_f2, b.leiya_f2) << g;
        EXPECT_EQ(a.ironuriTyp, b.ironuriTyp);
        EXPECT_EQ(a.beta_gura_e, b.beta_gura_e);
        EXPECT_EQ(a.Houkou_f, b.Houkou_f);
        EXPECT_EQ(a.filepath_e, b.filepath_e);
        // The picture path must arrive in two places, the record and the program-wide table, which
        // restart has reset before the reading.
        EXPECT_EQ(model::ProgramWideRecords().FillPicturePaths[g][1], b.filepath_e);
    }
    EXPECT_EQ(back.Hozyo_Out, sd.Hozyo_Out);
    EXPECT_EQ(back.En_Henkan, sd.En_Henkan);
    EXPECT_EQ(back.Gamen_Nomi, sd.Gamen_Nomi);
    EXPECT_EQ(back.jSencol_Han, sd.jSencol_Han);
    EXPECT_EQ(back.BitDrawtyp, sd.BitDrawtyp);
    EXPECT_EQ(back.Bittukatyp, sd.Bittukatyp);
    EXPECT_EQ(back.jpgtobmp, sd.jpgtobmp);
    EXPECT_EQ(back.syo_yosiNo, 11);
    EXPECT_EQ(back.Sen_kitemindex, sd.Sen_kitemindex);
    EXPECT_EQ(back.syo_MoziNo, sd.syo_MoziNo);
    EXPECT_EQ(back.FLayer_Hozi, sd.FLayer_Hozi);
    EXPECT_EQ(back.CLayer_Hozi, sd.CLayer_Hozi);
    EXPECT_EQ(back.jwLayer_Hozi, sd.jwLayer_Hozi);
    EXPECT_EQ(back.RyLayer_Hozi, sd.RyLayer_Hozi);
    EXPECT_EQ(back.kage_on, sd.kage_on);
}

TEST_F(RegistrationTest, StylesAreWrittenInTheirOrderAndReadBack)
{
    const Tsyoki_data sd = FilledRecord();
    registerInto("[PenCol]\r\nPC1=5\r\n", sd, true);
    const platform::IniFile ini(iniPath());
    const QStringList penSet = ini.readSection("PenSet");
    // Pens 0 to 60 have three keys each, PENH, PENW and PENP, written pen by pen: 61 × 3 = 183,
    // ending with PENP60.
    ASSERT_EQ(penSet.size(), 183);
    EXPECT_EQ(penSet.front(), QStringLiteral("PENH0"));
    EXPECT_EQ(penSet[1], QStringLiteral("PENW0"));
    EXPECT_EQ(penSet[2], QStringLiteral("PENP0"));
    EXPECT_EQ(penSet.back(), QStringLiteral("PENP60"));
    EXPECT_EQ(ini.readString("PenCol", "PC1"), QStringLiteral("5")); // not a style key
    const QStringList fonts = ini.readSection("Fontname");
    // Screen fonts come first, then printer fonts: 61 style fonts and 5 individual ones (KFN1 to
    // KFN5) make 66, and the same again with the prefix Pr makes 132. That is why KFN1 stands at
    // 61 and PrFN0 at 66.
    ASSERT_EQ(fonts.size(), 132);
    EXPECT_EQ(fonts[61], QStringLiteral("KFN1"));
    EXPECT_EQ(fonts[66], QStringLiteral("PrFN0"));
    EXPECT_EQ(fonts.back(), QStringLiteral("PrKFN5"));

    restart();
    for (size_t i = 0; i < TextStyleCount; ++i) {
        // The font number is no key of the registration.
        Rmoziretu2 expected = sd.SMoziRetu[i];
        // Both fields are copied from the canvas, so they always match and the comparison judges
        // the remaining fields of the style.
        expected.fontNo = box->FMyMoziRetu[i].fontNo;
        expected.mozi_ari = box->FMyMoziRetu[i].mozi_ari;
        EXPECT_EQ(box->FMyMoziRetu[i], expected) << i;
    }
    // The individual fonts count from 1, as their keys KFN1 to KFN5 and PrKFN1 to PrKFN5 do.
    for (size_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(box->kobetuFont.fontname[k], sd.kbFont.fontname[k]);
        EXPECT_EQ(box->kobetuFont.Pfontname[k], sd.kbFont.Pfontname[k]);
    }
    // The colour was in the file before the styles were registered, so reading 5 here shows that
    // the registration left it in place and that the start-up reader still takes it.
    EXPECT_EQ(box->Pen_color[1], 5u);
}

} // namespace

} // namespace basic_settings_registration_test
