/*
 * Drags from a press point and checks which command DragMenu_Check offers for the direction,
 * distance, button and running mode. A drag falls into one of eight sectors and an inner or outer
 * ring, and the offer shows up as a message, as HitButonType and as the Hit_Hantei flag. One
 * table-driven test walks the menu entries; the tests after it cover distance limits, button
 * combinations, panning, registration and sector boundaries. The fixture scales the view so that
 * distances can be read as pixel counts.
 */
#include "canvas/drag_menu.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace drag_menu_test {

namespace {

// One millimetre a pixel, the press point (0, 0) at pixel (200, 200) of a
// 400 x 400 canvas, so world offsets are pixel offsets (y upward).
struct DragMenuTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
    // The recorders are declared after box, so plain member destruction would end them first.
    // TearDown resets box explicitly to keep them alive during its last callbacks.
    std::vector<QString> shown;
    int drawits = 0;

    // Also called by EveryRowOfTheMenu for each row, on top of the normal call. Registry, services
    // and host are kept, while box is replaced; the new box is built before the assignment
    // destroys the old one.
    void SetUp() override
    {
        services.prompt().Hint_Msg = [this](TcadBox&, const QString& t, uint8_t k) {
            // The message kind goes into the prefix, so a hint of kind 1 with the text 確定 is
            // recorded as "H1:確定". The text is appended after arg() has run, so a percent sign in
            // it would not be taken for a placeholder.
            shown.push_back(QStringLiteral("H%1:").arg(k) + t);
        };
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& t, bool) {
            shown.push_back(QStringLiteral("P:") + t);
        };
        services.redraw().Drawit = [this](TcadBox&, bool, bool) {
            ++drawits;
            return false;
        };
        box = std::make_unique<TcadBox>(registry, services, &host, 25.4, 96.0);
        box->Resize(400, 400);
        box->Fbairitu = 1;
        // The bounds and the centre are set by hand and must agree with Fbairitu and the 400 pixel
        // size: 400 units over 400 pixels is one unit a pixel.
        box->left_x = box->left_y = -200;
        box->Right_x = box->Right_y = 200;
        box->center_x = box->center_y = 0;
        // The distances used in the tests depend on these two values. With 60 and 60, a drag of
        // 100 is in the inner ring in every sector, and one of 130 is in the outer ring except in
        // sector 7.
        box->FDridoL1 = 60;
        box->FDridoL2 = 60;
        box->DNstart = {0, 0};
        // dtBox serves as the "not touched" marker: a check that offers nothing has to leave both
        // fields as they are.
        box->HitButonType = dtBox;
        box->FlgButonType = dtBox;
    }

    // The canvas calls back into the recorders while it is destroyed.
    void TearDown() override { box.reset(); }

    // Gives the offset along the middle of a sector, counted in steps of 45 degrees from the
    // right, counterclockwise. Rounding to whole pixels removes tiny remainders such as the cosine
    // of 90 degrees, and diagonals stay exact because both parts round alike: sector 7 at 160
    // gives (113, -113).
    static Tpointdbl Offset(int sector, double r)
    {
        const double a = sector * 45.0 * std::acos(-1.0) / 180.0;
        return {std::round(r * std::cos(a)), std::round(r * std::sin(a))};
    }
};

// Separate bits, so a row can combine several conditions. Each one is turned into box state by
// EveryRowOfTheMenu before the drag.
enum Flag : uint16_t { HL = 1, SS = 2, MOZI = 4, COPY = 8, RH = 16 };

// The fields up to fb describe the situation before the drag, those from shown on what the check
// must leave behind. The two defaulted fields at the end let most rows stop at pending.
struct Row {
    uint8_t shift;
    int sector;
    bool outer;
    Sbuttontype mode;
    uint16_t flags;
    _Bswitch fb;
    const char16_t* shown; // "H0:..", "H1:..", "P:.." or null
    Sbuttontype hit;       // dtBox: HitButonType unchanged
    // The return value and the pending flag are independent. Some rows return true with nothing
    // pending, and a left drag in dtDraf to the outer right sector returns false although dtDraggu
    // is pending.
    bool result;
    bool pending;
    _M_button cButton = _M_button::none;
    // Three rows override this: the range erase expects 2, the line erase and the text erase 3.
    int kirikae = -1; // -1: the ring state of the drag
};

constexpr uint8_t Lb = ssLeft, Rb = ssRight;
constexpr _Bswitch off = _Bswitch::_off;

// One case for every row of the menu, in the order of the table.
const Row kRows[] = {
    // left, right-hand sector
    {Lb, 0, false, dtSen, 0, off, nullptr, dtBox, true, false},
    {Lb, 0, false, dtMozi, MOZI, off, u"P:方向切替 ", dtMozi, true, true},
    {Lb, 0, false, dtIdoFree, 0, _Bswitch::on1, u"P:方向切替 ", dtCopyFree, true, true},
    {Lb, 0, false, dtRenSunpoCyusin2, 0, _Bswitch::on1, u"P:角度切替 ", dtRenSunpoCyusin2, true, true},
    {Lb, 0, false, dtDrafRen, SS, off, u"P:角度切替 ", dtDrafRen, true, true},
    {Lb, 0, true, dtHaniCopy, 0, off, u"H0:包絡", dtDraggu, true, true},
    {Lb, 0, false, dtFukusen, 0, _Bswitch::on1, u"P:端点変更 ", dtFukuSenTanbu, true, true},
    {Lb, 0, true, dtRenSunpo, 0, off, u"P:ＸＹ切替", dtSunpokiri, true, true},
    {Lb, 0, true, dtDraf, SS, off, nullptr, dtBox, false, false},
    {Lb, 0, true, dtDraf, 0, off, u"H0:包絡", dtDraggu, false, true},
    {Lb, 0, true, dtEnKotei, SS, off, u"H0:包絡", dtDraggu, false, true},
    {Lb, 0, false, dtDraf, 0, off, nullptr, dtBox, false, false},
    // left, down
    {Lb, 6, false, dtCopyFree, 0, off, u"H0:寸法", dtsunpoHyozi, true, true},
    {Lb, 6, false, dtDraf, SS, off, nullptr, dtBox, false, false},
    {Lb, 6, false, dtDraf, 0, off, u"H0:属性取得", dtzokusei, true, true},
    {Lb, 6, true, dtDraf, 0, off, u"H1:寸法", dtsunpoHyozi, true, true},
    // left, down-right
    {Lb, 7, false, dtCopyHenkeiZukei, 0, off, u"H0:/→/", dtFukusen, true, true},
    {Lb, 7, false, dtDraf, HL, off, nullptr, dtBox, false, false},
    {Lb, 7, false, dtDraf, 0, off, u"H0:属性変更", dtZokuseiHen, true, true},
    {Lb, 7, true, dtDraf, 0, off, u"H1: /→/ ", dtFukusen, true, true},
    // left, up-right
    {Lb, 1, false, dtDraf, 0, off, u"H0: ／ ", dtDraf, true, true},
    {Lb, 1, true, dtDraf, 0, off, u"H1: □ ", dtBoxSen, true, true},
    // left, up
    {Lb, 2, false, dtHaniGaibu, HL, off, u"H1:確定", dtHani, true, true},
    {Lb, 2, false, dtHachiHani, HL, off, u"H1:確定", dtHachiHani, true, true},
    {Lb, 2, false, dtHaniCopyGai, HL, off, u"H1:確定", dtHaniCopy, true, true, _M_button::L},
    {Lb, 2, false, dtHaniCopy, HL, off, u"H1:確定", dtHaniCopy, true, true, _M_button::L},
    {Lb, 2, false, dtKiritoriHani, COPY, off, u"H1:確定", dtKiritoriHani, true, true, _M_button::L},
    {Lb, 2, false, dtKiritorisakuzyo, 0, off, u"H1:確定", dtKiritorisakuzyo, true, true, _M_button::L},
    {Lb, 2, false, dtHaniParamet, HL, off, u"H1:確定", dtHaniMove, true, true, _M_button::L},
    {Lb, 2, false, dtHaniMove, HL, off, u"H1:確定", dtHaniCopy, true, true, _M_button::L},
    {Lb, 2, false, dtSikichi3, 0, off, u"H1:確定", dtSikichi, true, true},
    {Lb, 2, false, dtYuka, 0, off, u"H1:確定", dtYuka, true, true},
    {Lb, 2, false, dtDrafRen, SS, off, u"H1:確定", dtDrafRen, true, true},
    {Lb, 2, false, dtRenSunpoKei, 0, _Bswitch::on3, u"H1:確定", dtRenSunpo, true, true},
    {Lb, 2, false, dtSupuLine, 0, off, u"H1:確定", dtSupuLine, true, true},
    {Lb, 2, false, dtkyokusen3ten, 0, off, u"H1:確定", dtkyokusen3ten, true, true},
    {Lb, 2, false, dtsunposen, 0, _Bswitch::on2, u"H1:確定", dtsunposen, true, true},
    {Lb, 2, false, dtiikatusin, 0, _Bswitch::on3, u"H1:確定", dtiikatusin, true, true},
    {Lb, 2, false, dtiikatuBubun, 0, _Bswitch::on4, u"H1:確定", dtiikatuBubun, true, true},
    {Lb, 2, false, dtHachi2ten, 0, off, u"H1:確定", dtHachiTen, true, true},
    {Lb, 2, false, dtkakutei, 0, off, u"H1:確定", dtkakutei, true, true},
    {Lb, 2, false, dtKakudoSokutei, 0, off, u"H1:確定", dtSokuteiMen, true, true},
    {Lb, 2, false, dtiikatufugo, HL, off, u"H1:確定", dtiikatufugo, true, true},
    {Lb, 2, false, dtDraf, 0, off, u"H0:文字入力", dtMozi, true, true},
    {Lb, 2, true, dtDraf, 0, off, u"H1:文字消", dtMoziDel, true, true, _M_button::none, 3},
    // left, left
    {Lb, 4, false, dtCopyFree, 0, off, u"H0:再選択", dtCopy2, true, true},
    {Lb, 4, false, dtIdoFree, 0, off, u"H0:再選択", dtIdoFree2, true, true},
    {Lb, 4, false, dtSokuteiMen, 0, off, u"H0:再選択", dtSokuteiMen2, true, true},
    {Lb, 4, false, dtHachiTen, 0, off, u"H0:再選択", dtHachiten2, true, true},
    {Lb, 4, false, dtHachiHani, 0, off, u"H0:再選択", dtHachiHani, true, true},
    {Lb, 4, false, dtDrafRen, SS, off, u"P:単/2切替 ", dtDrafRen, true, true},
    {Lb, 4, true, dtDraf, 0, off, nullptr, dtBox, false, false},
    {Lb, 4, false, dtDraggu, 0, off, u"H0:ESC", dtBox, true, false},
    {Lb, 4, false, dtDraf, 0, off, u"H0:線伸縮", dtSenSinsyuku, true, true},
    // left, down-left
    {Lb, 5, false, dtDrafRen, SS, off, u"P:単連切替 ", dtDrafRen, true, true},
    {Lb, 5, false, dtDraf, 0, off, u"H0: コーナー", dttreming, true, true},
    {Lb, 5, true, dtDraf, 0, off, u"H1:面取", dtMentori, true, true},
    // left, up-left
    {Lb, 3, true, dtDraf, 0, off, u"H1:中心線", dtRenSunpoCyusin, true, true},
    {Lb, 3, false, dtDraf, 0, off, u"H0: ○ ", dtEnKotei, true, true},
    // right, up-left
    {Rb, 3, false, dtDraf, 0, off, u"H0: ハッチ", dtHachiHyozi, true, true},
    {Rb, 3, true, dtDraf, 0, off, u"H1: ストック読込 ", dtFileTazumen, true, true},
    {Rb, 3, false, dtDraf, RH, off, u"H0:部材", dtBuzaikotei2, true, true},
    {Rb, 3, true, dtDraf, RH, off, u"H1:建具", dttategu, true, true},
    // right, down-left, down, down-right
    {Rb, 5, false, dtDraf, 0, off, u"H0:複写", dtCopy, true, true},
    {Rb, 5, true, dtDraf, 0, off, u"H1:属性一括", dtzokuseihyozi, true, true},
    {Rb, 6, false, dtDraf, 0, off, u"H0:移動", dtIdoFree, true, true},
    {Rb, 6, true, dtDraf, 0, off, u"H1: パラメト", dtHaniParamet, true, true},
    {Rb, 7, false, dtDraf, 0, off, u"H0:範囲消去", dtHaniDel, true, true, _M_button::none, 2},
    {Rb, 7, true, dtDraf, 0, off, u"H1:線消", dtSenDel, true, true, _M_button::none, 3},
    // right, up-right
    {Rb, 1, true, dtDraf, 0, off, u"H1:引出線", dtHikidasisen, true, true},
    {Rb, 1, false, dtDraf, 0, off, u"H0:線分中抜", dtSennakanuki, true, true},
    {Rb, 1, true, dtDraf, RH, off, u"H1:求積", dtDkeisan, true, true},
    {Rb, 1, false, dtDraf, RH, off, u"P: 測　定  ", dtDsokutei, true, true},
    // right, right-hand sector
    {Rb, 0, false, dttreming, 0, off, nullptr, dtBox, true, false},
    {Rb, 0, false, dtKiritoriHani, 0, off, nullptr, dtBox, true, false},
    {Rb, 0, false, dtFukusen, 0, off, u"P:2点間複線", dtFukusenten, true, true},
    {Rb, 0, false, dtkakudo, 0, off, u"P:2点間角度", dtkakudo, true, true},
    {Rb, 0, false, dtDraf, 0, off, nullptr, dthitsuru, true, true},
    // right, up
    {Rb, 2, true, dtDraf, 0, off, u"H1:元に戻す", dtundo, true, true, _M_button::R},
    {Rb, 2, false, dtHanipg, 0, off, nullptr, dtBox, true, false},
    {ssCtrl | ssRight, 2, false, dtHaniMove, HL, off, u"H0: 円1/8点", dtEnhitsuru, true, true, _M_button::R},
    {Rb, 2, false, dtHaniCopy, HL, off, u"H1:確定", dtHaniCopy, true, true, _M_button::R},
    {Rb, 2, false, dtHanipgc, HL, off, u"H1:確定", dtHaniCopy, true, true, _M_button::R},
    {Rb, 2, false, dtKiritoriHani, COPY, off, u"H1:確定", dtKiritoriHani, true, true, _M_button::R},
    {Rb, 2, false, dtKiritorisakuzyo, 0, off, u"H1:確定", dtKiritorisakuzyo, true, true, _M_button::R},
    {Rb, 2, false, dtKiritoriHani, 0, off, nullptr, dtBox, true, false},
    {ssShift | ssRight, 2, false, dtDraf, 0, off, u"H0:円中心点 ", dtEnhitsuru2, true, true},
    {Rb, 2, false, dtDraf, 0, off, u"H0: 円1/8点", dtEnhitsuru, true, true},
    {Rb, 2, true, dtDraf, HL, off, u"H1:元に戻す", dtundo, true, true},
    // right, left
    {Rb, 4, false, dtHachiHani, 0, off, nullptr, dtBox, true, false},
    {Rb, 4, false, dtDraggu, 0, off, u"H0:ESC", dtBox, true, false},
    {Rb, 4, false, dtHaniParamet, 0, off, nullptr, dtBox, true, false},
    {Rb, 4, false, dtDraf, 0, off, u"H0: 線上or交点", dtSenzyouten2, true, true},
};

} // namespace

TEST_F(DragMenuTest, EveryRowOfTheMenu)
{
    int i = 0;
    for (const Row& r : kRows) {
        SCOPED_TRACE(::testing::Message() << "case " << i++ << " sector " << r.sector);
        // A fresh box for each row, so that no offer, ring state or switch leaks from one row into
        // the next.
        SetUp();
        // Replacing the box may have called the recorders, and only messages of the drag itself
        // may count.
        shown.clear();
        box->FButonType = r.mode;
        box->FHaniAka_Cyu = (r.flags & HL) != 0;
        box->S_Switch = (r.flags & SS) != 0;
        box->FB_Switch = r.fb;
        if (r.flags & MOZI)
            box->SunPo.MoziRetu = QStringLiteral("abc");
        if (r.flags & COPY)
            box->MyDraw1->FCopydata.push_back(Rdata{});
        // FDGamen_LR together with a press in the right half selects other commands. A right drag
        // up-left in the inner ring then offers dtBuzaikotei2 instead of dtHachiHyozi.
        if (r.flags & RH) {
            box->FDGamen_LR = true;
            box->DNstart = {50, 0}; // pixel 250 of 400
        }
        // Sector 7 has wider rings: 130 is still inner there, so its outer rows need 160.
        const double dist = r.outer ? (r.sector == 7 ? 160 : 130) : 100;
        const Tpointdbl d = Offset(r.sector, dist);
        const bool result =
            box->DragMenu_Check(r.shift, r.mode, box->DNstart.x + d.x, box->DNstart.y + d.y);
        EXPECT_EQ(box->Dra_ichi, r.sector);
        EXPECT_EQ(result, r.result);
        EXPECT_EQ(box->Hit_Hantei, r.pending);
        EXPECT_EQ(box->HitButonType, r.hit) << SbuttontypeNames[box->HitButonType].data();
        // A pending offer normally stores the running mode in FlgButonType, so a pending offer in
        // dtDraf leaves dtDraf there. The two-point picks dtFukusenten and dtkakudo are exceptions
        // and leave the dtBox marker, as does a drag with nothing pending.
        const bool keepsFlg = r.hit == dtFukusenten || r.hit == dtkakudo || !r.pending;
        EXPECT_EQ(box->FlgButonType, keepsFlg ? dtBox : r.mode);
        if (r.shown) {
            // An ASSERT, because the next line indexes shown[0]. A failure ends the whole test, so
            // the rows after it do not run.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], QString::fromUtf16(r.shown));
        } else {
            // A null text means no message at all, not an empty one. The streamed front() is
            // evaluated only when the expectation fails, that is, when shown has an element.
            EXPECT_TRUE(shown.empty()) << shown.front().toStdString();
        }
        EXPECT_EQ(box->C_button, r.cButton);
        EXPECT_EQ(box->Fcoman_kirikae, r.kirikae >= 0 ? r.kirikae : (r.outer ? 1 : 0));
        EXPECT_EQ(box->Fukusen_ikou, r.hit == dtFukuSenTanbu);
    }
}

TEST_F(DragMenuTest, RingsBy100_130And80Pixels)
{
    struct Ring { double dist; int expected[8]; }; // 0 inner, 1 outer, -1 inner zone
    const Ring rings[] = {{100, {0, 0, 0, 0, 0, 0, 0, 0}},
                          {130, {1, 1, 1, 1, 1, 1, 1, 0}},
                          {80, {0, 0, 0, 0, 0, 0, 0, -1}}};
    for (const Ring& ring : rings)
        for (int s = 0; s < 8; ++s) {
            SCOPED_TRACE(::testing::Message() << ring.dist << " px, sector " << s);
            // 5 is a marker that neither ring stores. The two flags are preset to true for the
            // same reason: the box is reused for all drags, and a clear can only be seen on a flag
            // that was set.
            box->Fcoman_kirikae = 5;
            box->Hit_Hantei = true;
            box->Hint_Hantei = true;
            // The host's counter keeps adding up over the loop, so the check needs the difference.
            const int hides = host.hideHintCount;
            const Tpointdbl d = Offset(s, ring.dist);
            const bool r = box->DragMenu_Check(ssRight, dtDraf, d.x, d.y);
            EXPECT_EQ(box->Dra_ichi, s);
            if (ring.expected[s] < 0) {
                EXPECT_FALSE(r);
                EXPECT_FALSE(box->Hit_Hantei);
                EXPECT_FALSE(box->Hint_Hantei);
                EXPECT_EQ(host.hideHintCount, hides + 1);
                EXPECT_EQ(box->Fcoman_kirikae, 5) << "the inner zone leaves the ring state";
            } else {
                // The range erase of the inner ring stores 2, the line
                // erase of the outer ring 3.
                const int k = box->Fcoman_kirikae;
                EXPECT_EQ(k == 2 ? 0 : (k == 3 ? 1 : k), ring.expected[s]);
                EXPECT_TRUE(box->Hit_Hantei);
            }
        }
}

TEST_F(DragMenuTest, ShortDragsAndBothButtonsOfferNothing)
{
    // Sector 6 is preset and must survive: 60 / 3 = 20, so a drag of 19 is refused before the
    // direction is stored.
    box->Dra_ichi = 6;
    box->Hit_Hantei = true;
    EXPECT_FALSE(box->DragMenu_Check(ssLeft, dtDraf, 19, 0)) << "under L1 / 3";
    EXPECT_EQ(box->Dra_ichi, 6);
    EXPECT_FALSE(box->Hit_Hantei);

    // The call before cleared the flag, so it is set again for each refusal to be visible.
    box->Hit_Hantei = true;
    EXPECT_FALSE(box->DragMenu_Check(ssLeft | ssRight, dtDraf, 100, 0));
    EXPECT_FALSE(box->Hit_Hantei);

    box->Hit_Hantei = true;
    // The shift state holds one button only, so this refusal comes from M_button and not from the
    // both-buttons case above.
    box->M_button = _M_button::Dbl;
    EXPECT_FALSE(box->DragMenu_Check(ssLeft, dtDraf, 100, 0)) << "a gesture runs";
    EXPECT_FALSE(box->Hit_Hantei);
    EXPECT_TRUE(shown.empty());
}

TEST_F(DragMenuTest, ShiftRightOffersOnlyUpwards)
{
    EXPECT_FALSE(box->DragMenu_Check(ssShift | ssRight, dtDraf, 100, 0));
    EXPECT_FALSE(box->DragMenu_Check(ssShift | ssRight, dtDraf, 0, -100));
    EXPECT_TRUE(shown.empty());
    // Upward is the one direction of the three tried that gets an offer, with dtEnhitsuru2 where a
    // right drag without Shift gives dtEnhitsuru.
    EXPECT_TRUE(box->DragMenu_Check(ssShift | ssRight, dtDraf, 0, 100));
    EXPECT_EQ(box->HitButonType, dtEnhitsuru2);
}

TEST_F(DragMenuTest, MiddleButtonPansOnlyPastT1AndClearsTheOfferedCommand)
{
    // Exactly T1: the inner ring, no pan.
    EXPECT_FALSE(box->DragMenu_Check(ssMiddle, dtDraf, 60, 0));
    EXPECT_EQ(box->Fcoman_kirikae, 0);
    EXPECT_EQ(drawits, 0);

    // A right drag offered a command, then came back inside T1.
    box->DragMenu_Check(ssRight, dtDraf, -70, -70);
    ASSERT_EQ(box->HitButonType, dtCopy);
    // 30 lies above the limit of 20 but inside 60. The pending flag goes, yet HitButonType keeps
    // dtCopy, which is the stale value the pan below has to remove.
    box->DragMenu_Check(ssRight, dtDraf, -30, 0);
    EXPECT_FALSE(box->Hit_Hantei);
    EXPECT_EQ(box->HitButonType, dtCopy);

    box->Wheel_UD_LR = 1;
    EXPECT_TRUE(box->DragMenu_Check(ssMiddle, dtDraf, 70, 0));
    EXPECT_EQ(box->Fcoman_kirikae, 2);
    EXPECT_TRUE(box->Hit_Hantei);
    EXPECT_EQ(box->FlgButonType, dtDraf);
    EXPECT_EQ(box->Wheel_UD_LR, 2);
    // The view moves against the drag: -200 - 70 = -270 for the left edge and 0 - 70 = -70 for the
    // centre.
    EXPECT_DOUBLE_EQ(box->left_x, -270) << "the press point comes under the cursor";
    EXPECT_DOUBLE_EQ(box->center_x, -70);
    EXPECT_EQ(drawits, 1);
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(box->HitButonType, dtNo) << "the release runs no stale command";
    box->FKomand_ichi = 0;
    // Hit_Hantei is still set by the pan, so what keeps this release from running dtCopy is
    // HitButonType being dtNo.
    box->HitCommand_Up(MouseButton::Middle, 0, 70, 0);
    EXPECT_EQ(box->FKomand_ichi, 0);

    // The pan left 2 here. Ring state and press point are put back so that the next call counts as
    // a new drag, although the view stays shifted.
    box->Fcoman_kirikae = 0;
    box->DNstart = {0, 0};
    EXPECT_TRUE(box->DragMenu_Check(ssAlt | ssRight, dtDraf, 0, 70));
    // Alt with the right button pans as well, and the wheel mode steps on from the 2 of the first
    // pan, wrapping to 0.
    EXPECT_EQ(box->Wheel_UD_LR, 0);
}

TEST_F(DragMenuTest, NoModeAndConfirmModeRunTheCheckFromTheRegistry)
{
    auto down = [](TcadBox&, ShiftState, double, double) {};
    // Move is left null on purpose: RegisterDragMenu has to fill that entry while keeping the Down
    // and Up already registered.
    registry.setHandlers(dtkakutei, {down, nullptr, down});
    RegisterDragMenu(registry);
    // The unary plus turns the captureless lambda into a plain function pointer, which can be
    // compared by address.
    EXPECT_EQ(registry.handlers(dtkakutei).Down, +down);
    EXPECT_EQ(registry.handlers(dtkakutei).Up, +down);
    for (Sbuttontype m : {dtNo, dtkakutei}) {
        ASSERT_NE(registry.handlers(m).Move, nullptr);
        box->FButonType = m;
        box->Hit_Hantei = false;
        registry.handlers(m).Move(*box, ssLeft, 0, 100);
        EXPECT_TRUE(box->Hit_Hantei);
        // The drag goes straight up in the inner ring, where dtkakutei confirms itself and dtNo
        // gets the default entry, text input.
        EXPECT_EQ(box->HitButonType, m == dtkakutei ? dtkakutei : dtMozi);
    }
    box->FButonType = dtSen;
    box->Hit_Hantei = false;
    // Called directly, without the registry, to show that the method itself checks the mode: in
    // dtSen the same drag must offer nothing.
    box->No_Move(ssLeft, 0, 100);
    EXPECT_FALSE(box->Hit_Hantei) << "only in the two modes without a command";
}

TEST(DragSectorTest, BoundariesBelongToTheSectorThatStartsThere)
{
    // Sectors are 45 degrees wide and centred on multiples of 45, so they start 22.5 degrees
    // before the centre. Adding 22.5 and dividing by 45 reproduces the table: 22.4999 stays below
    // 1 and gives 0, 22.5 gives exactly 1, and 337.5 gives 8, which wraps round to 0.
    const std::pair<double, int> cases[] = {{0, 0},     {22.4999, 0}, {22.5, 1},   {67.5, 2},
                                            {112.5, 3}, {157.5, 4},   {202.5, 5},  {247.5, 6},
                                            {292.5, 7}, {337.4, 7},   {337.5, 0},  {359.99, 0}};
    for (auto [a, s] : cases)
        EXPECT_EQ(canvas::DragSector(a), s) << a;
}

} // namespace drag_menu_test
