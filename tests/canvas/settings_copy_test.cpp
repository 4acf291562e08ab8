/*
 * Checks that sd_cadbox_copy carries a Tsyoki_data record into a TcadBox. The fixture fills the
 * record with values that tell tables and entries apart, and each test calls the copy and then
 * reads the box's fields. Fields the copy must leave alone are checked as well, against the value
 * the box had before the call. The host's repaint count shows that a changed background repaints
 * once and an unchanged one does not.
 */
#include "canvas/settings_copy.h"
#include "canvas/tcadbox.h"
#include "model/settings_record.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

namespace settings_copy_test {

namespace {

// The box is declared after the registry, services and host it is built with, so it is destroyed
// before them.
struct SettingsCopyTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
    Tsyoki_data sd;

    void SetUp() override
    {
        box = std::make_unique<TcadBox>(registry, services, &host);
        for (size_t p = 0; p < PenCount; ++p) {
            // 9 differs from the 1 the box holds for pens 11 and up, so a copied width can be told
            // from a kept one.
            sd.Pen_width[p] = 9;
            // The upper part names the table and the low part the pen: pen 3 gets 0x010003,
            // 0x020003 and 0x030003, so a mixed-up table or a shifted index fails the comparison.
            sd.Pen_color[p] = 0x010000 + static_cast<TColor>(p);
            sd.PrPen_color[p] = 0x020000 + static_cast<TColor>(p);
            sd.Prdot_color[p] = 0x030000 + static_cast<TColor>(p);
            // Multiples of 0.25 are exact in a float, so the test can compare with plain equality.
            sd.Pen_Tenkei[p] = 0.25f * static_cast<float>(p);
        }
        for (size_t i = 0; i < sd.SMoziRetu.size(); ++i)
            sd.SMoziRetu[i].Haba = static_cast<uint16_t>(100 + i);
        sd.kbFont.fontname[3] = QStringLiteral(u"ＭＳ 明朝");
        sd.kbFont.Pfontname[5] = QStringLiteral("Print5");
        sd.Betanuri[15].leiya_f2 = 0x123456;
        sd.Betanuri[15].filepath_e = QStringLiteral("/tmp/texture.png");
        sd.gcolor = 0x202020;
    }
};

} // namespace

TEST_F(SettingsCopyTest, OnlyPensOneToTenTakeTheirWidths)
{
    const uint8_t pen0 = box->Pen_width[0];
    // Without this starting value the check of pens 11 and up below would prove nothing.
    ASSERT_EQ(box->Pen_width[11], 1);
    sd_cadbox_copy(sd, *box);
    EXPECT_EQ(box->Pen_width[0], pen0);
    for (size_t p = 1; p <= 10; ++p)
        EXPECT_EQ(box->Pen_width[p], 9) << p;
    for (size_t p = 11; p < PenCount; ++p)
        ASSERT_EQ(box->Pen_width[p], 1) << "pen " << p << " keeps the canvas's own width";
}

TEST_F(SettingsCopyTest, ColoursStylesFontsAndFillsOfEveryEntry)
{
    const auto prdot = box->Prdot_color;
    sd_cadbox_copy(sd, *box);
    EXPECT_EQ(box->Pen_color, sd.Pen_color);
    EXPECT_EQ(box->PrPen_color, sd.PrPen_color);
    EXPECT_EQ(box->Pen_Tenkei, sd.Pen_Tenkei);
    EXPECT_EQ(box->Prdot_color, prdot) << "point colours are not copied";
    EXPECT_EQ(box->FMyMoziRetu[60].Haba, 160);
    EXPECT_EQ(box->kobetuFont.fontname[3], QStringLiteral(u"ＭＳ 明朝"));
    EXPECT_EQ(box->kobetuFont.Pfontname[5], QStringLiteral("Print5"));
    EXPECT_EQ(box->Betanuri[15].leiya_f2, 0x123456u);
    EXPECT_EQ(box->Betanuri[15].filepath_e, QStringLiteral("/tmp/texture.png"));
    // The background changes at once.
    EXPECT_EQ(box->Color, 0x202020u);
    EXPECT_EQ(host.invalidateAllCount, 1);
    sd_cadbox_copy(sd, *box);
    EXPECT_EQ(host.invalidateAllCount, 1) << "the same background: nothing to repaint";
}

TEST_F(SettingsCopyTest, EachSettingReachesItsCanvasField)
{
    sd.PriMOkime = true;
    sd.Sentakucol = 1, sd.Sentakucol2 = 2, sd.Sentakucol3 = 3, sd.Sentakucol4 = 4;
    sd.Ringcol = 5, sd.Gridcolor1 = 6, sd.Gridcolor2 = 7;
    sd.RingHan = 2;
    sd.PrintMoziiro = 11, sd.Printseniro = 12, sd.PrintMozino = 13, sd.PrintSenno = 14;
    // 40000 is above 32767, so passing through a signed 16-bit value would change it.
    sd.DridoL1 = 300, sd.DridoL2 = 40000;
    sd.DGamen_LR = true, sd.Upsensentaku = true, sd.Dothyouzi = true, sd.tensen_mabiki = true;
    sd.wheel_typ = 1, sd.wheel_kasoku = 3, sd.key_kasoku = 4;
    sd.syo_MoziNo = 7;
    sd.BitDrawtyp = true, sd.Bittukatyp = 2, sd.jpgtobmp = true;
    // Set to true only so that the last check can show the box's flag staying false.
    sd.scl_han = true;
    sd_cadbox_copy(sd, *box);
    EXPECT_TRUE(box->FpriMoziOkime);
    EXPECT_EQ(std::vector<TColor>({box->FSentakucol, box->FSentakucol2, box->FSentakucol3,
                                   box->FSentakucol4, box->FRingcol, box->FGridcolor1,
                                   box->FGridcolor2}),
              std::vector<TColor>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(box->FRing_han, 2);
    EXPECT_EQ(std::vector<int>({box->FPrintMoziiro, box->FPrintSeniro, box->FPrintMozino,
                                box->FPrintSenno}),
              std::vector<int>({11, 12, 13, 14}));
    EXPECT_EQ(box->FDridoL1, 300);
    EXPECT_EQ(box->FDridoL2, 40000);
    EXPECT_TRUE(box->FDGamen_LR && box->FUpsensentaku && box->FDothyouzi && box->Ftensen_mabiki);
    EXPECT_EQ(std::vector<int>({box->FWheel_typ, box->FWheel_kasoku, box->Fkey_kasoku}),
              std::vector<int>({1, 3, 4}));
    EXPECT_EQ(box->FMozi_No, 7);
    EXPECT_TRUE(box->FBitDrawtyp);
    EXPECT_EQ(box->FBittukatyp, 2);
    EXPECT_TRUE(box->Fjpgtobmp);
    EXPECT_FALSE(box->Fscl_han) << "not copied by this step";
}

} // namespace settings_copy_test
