// The floor-area object on its own: the number texts by unit, scale,
// decimals and rounding, the triangle's item with its right angle or
// height line, the sign and its mark, Back and the kinds Add ignores.

#include "commands/area/floor_area_object.h"

#include "floor_area_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace floor_area_object_test {

using floorarea_test::Empty;
using floorarea_test::FloorAreaObject;

struct FloorAreaTriangles : FloorAreaObject {
    static void AddTriangle(TYukaMenobj& o, Tpointdbl a, Tpointdbl b, Tpointdbl c)
    {
        o.Add(a.x, a.y, b.x, b.y, c.x, c.y, 0, 0, YukaSankaku);
    }
};

// A base of 34.567 paper millimetres at 1:100 by unit and rounding: the
// length is the paper length times the scale, in metres divided by 1000.
TEST_F(FloorAreaTriangles, LengthTextsByUnitDecimalsAndRounding)
{
    struct Row {
        uint8_t tani, keta, kiri;
        const char* text;
    } rows[] = {
        {1, 2, 0, "3.45"}, {1, 2, 1, "3.46"}, {1, 2, 2, "3.46"},
        {0, 0, 0, "3456"}, {0, 0, 1, "3457"}, {0, 0, 2, "3457"},
        {0, 7, 0, "3456.700"}, // any other number of decimals: 3
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        RFirstData22.Sikichi_tani = r.tani;
        RFirstData22.Sikichi_hyouziketa = r.keta;
        RFirstData22.kiri_age = r.kiri;
        TYukaMenobj o = make(100);
        AddTriangle(o, {0, 0}, {34.567, 0}, {10, 5});
        EXPECT_EQ(o.YukaData()[0].Yokostr.str, QString::fromUtf8(r.text));
    }
}

TEST_F(FloorAreaTriangles, ThreeFourFivePickedInAnyOrderHasItsLegsAsBaseAndHeight)
{
    std::array<Tpointdbl, 3> p{{{0, 0}, {4, 0}, {4, 3}}};
    std::sort(p.begin(), p.end(), [](Tpointdbl a, Tpointdbl b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    int orders = 0;
    do {
        SCOPED_TRACE(orders);
        TYukaMenobj o = make();
        AddTriangle(o, p[0], p[1], p[2]);
        ASSERT_EQ(o.Fichi, 1);
        const RYukaData& e = o.YukaData()[0];
        EXPECT_EQ(e.KType, YukaSankaku);
        EXPECT_EQ(e.Box_Type, 0);
        const QStringList legs = {e.Yokostr.str, e.Tatestr.str};
        EXPECT_TRUE(legs == (QStringList{"4", "3"}) || legs == (QStringList{"3", "4"})) << legs.join(",").toStdString();
        EXPECT_TRUE(Empty(e.YaSen)) << "a right triangle has no height line";
        EXPECT_EQ(e.syoukei, "6.00");
        // Both legs meet at the right angle (4, 0): the base ends there and
        // the height starts there.
        EXPECT_AT(Anchor(e.Yokostr, 1).x, Anchor(e.Yokostr, 1).y,
                  e.Yokostr.str == "4" ? 2.0 : 4.0, e.Yokostr.str == "4" ? 0.0 : 1.5);
        ++orders;
    } while (std::next_permutation(p.begin(), p.end(), [](Tpointdbl a, Tpointdbl b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    }));
    EXPECT_EQ(orders, 6);
}

TEST_F(FloorAreaTriangles, ALargestAngleOf90Point002IsNotRightAngled)
{
    const double a = 90.002 * kDegToRad;
    const Tpointdbl apex{4 * std::cos(a), 4 * std::sin(a)};
    TYukaMenobj o = make();
    RFirstData22.Sikichi_hyouziketa = 2;
    AddTriangle(o, {0, 0}, {3, 0}, apex);
    const RYukaData& e = o.YukaData()[0];
    // The base is the longest side, from (3, 0) to the apex; the height
    // line runs from its foot to (0, 0).
    EXPECT_EQ(e.Yokostr.str, "5.00");
    EXPECT_FALSE(Empty(e.YaSen));
    EXPECT_AT(e.YaSen.x2, e.YaSen.y2, 0, 0);
    EXPECT_EQ(e.YaSen.typ, 2) << "SYa_Typ";
    EXPECT_EQ(e.Tatestr.str, "2.40") << "2.39996 within 0.1 of the next hundredth";
}

// The area is the product of the legs as shown, rounded again.
TEST_F(FloorAreaTriangles, AreaFromTheShownBaseAndHeight)
{
    struct Row {
        uint8_t keta, kiri;
        double base, height;
        const char *a, *b, *area;
    } rows[] = {
        {2, 0, 2.35, 1.17, "2.35", "1.17", "1.3747"}, // 1.37475 cut
        {0, 0, 2.35, 1.17, "2", "1", "1.00"},
        {2, 2, 1.15, 1.23, "1.15", "1.23", "0.7073"}, // 0.70725: the half away from zero
        {2, 1, 1.15, 1.23, "1.15", "1.23", "0.7073"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.area);
        RFirstData22.Sikichi_hyouziketa = r.keta;
        RFirstData22.kiri_age = r.kiri;
        TYukaMenobj o = make();
        AddTriangle(o, {0, 0}, {r.base, 0}, {r.base, r.height});
        const RYukaData& e = o.YukaData()[0];
        EXPECT_EQ(e.Yokostr.str, QString::fromUtf8(r.a));
        EXPECT_EQ(e.Tatestr.str, QString::fromUtf8(r.b));
        EXPECT_EQ(e.syoukei, QString::fromUtf8(r.area));
        // The second leg's text on its middle, reading upwards.
        EXPECT_EQ(e.Tatestr.kakudo, 90);
        EXPECT_AT(Anchor(e.Tatestr, 1).x, Anchor(e.Tatestr, 1).y, r.base, r.height / 2);
    }
}

// A text reads along its segment also when that turns it upside down.
TEST_F(FloorAreaTriangles, TextsStandOnTheirSegmentsInTheirDirection)
{
    TYukaMenobj o = make();
    AddTriangle(o, {10, 0}, {0, 0}, {6, -4});
    const RYukaData& e = o.YukaData()[0];
    EXPECT_EQ(e.Yokostr.kakudo, 180);
    EXPECT_AT(Anchor(e.Yokostr, 1).x, Anchor(e.Yokostr, 1).y, 5, 0);
    EXPECT_EQ(e.Yokostr.No, 1);
    EXPECT_EQ(e.Tatestr.kakudo, 270);
    EXPECT_EQ(o.Kakudo, 0) << "left 0 after every item";
}

TEST_F(FloorAreaTriangles, SignsCountFromTheFirstNumberAndBackGivesOneAgain)
{
    RFirstData22.SMen_Ban = 5;
    TYukaMenobj o = make();
    RFirstData22.SMen_Ban = 9; // taken at creation
    AddTriangle(o, {0, 0}, {6, 0}, {3, 3});
    AddTriangle(o, {10, 0}, {16, 0}, {13, 3});
    ASSERT_EQ(o.Fichi, 2);
    EXPECT_EQ(o.YukaData()[0].Fugostr.str, "5");
    EXPECT_EQ(o.YukaData()[1].Fugostr.str, "6");
    // The sign's lower middle on the centroid; its mark, as high as the
    // text, around the text's middle.
    const RYukaData& e = o.YukaData()[0];
    EXPECT_AT(Anchor(e.Fugostr, 1).x, Anchor(e.Fugostr, 1).y, 3, 1);
    EXPECT_EQ(e.Fugostr.kakudo, 0);
    EXPECT_AT(e.FugoEn.x, e.FugoEn.y, 3, 2.5);
    EXPECT_EQ(e.FugoEn.r, 3);
    EXPECT_EQ(e.FugoEn.kaisikaku, 0);
    EXPECT_EQ(e.FugoEn.syurokaku, 0);

    o.Back();
    EXPECT_EQ(o.Fichi, 1);
    AddTriangle(o, {20, 0}, {26, 0}, {23, 3});
    EXPECT_EQ(o.YukaData()[1].Fugostr.str, "6");
    o.Back();
    o.Back();
    o.Back(); // on an empty object
    EXPECT_EQ(o.Fichi, 0);
    EXPECT_TRUE(o.YukaData().empty());
    AddTriangle(o, {0, 0}, {6, 0}, {3, 3});
    EXPECT_EQ(o.YukaData()[0].Fugostr.str, "5");
}

TEST_F(FloorAreaTriangles, CreationAndKindsAddIgnores)
{
    RFirstData22.str_no = 2;
    TYukaMenobj o(7, 9, 50, sitearea_test::Styles(), 1, 1);
    EXPECT_EQ(o.Str_No(), 2) << "the settings' style, not the caller's";
    EXPECT_EQ(o.MyGrp, 7);
    EXPECT_EQ(o.MyLay, 9);
    EXPECT_EQ(o.scale, 50);
    o.Add(0, 0, 6, 0, 3, 3, 0, 0, YukaEn);
    o.Add(0, 0, 6, 0, 3, 3, 0, 0, 7);
    EXPECT_EQ(o.Fichi, 0);
    // Collinear corners: the longest side as base (6 at 1:50), height 0.
    o.Add(0, 0, 2, 0, 6, 0, 0, 0, YukaSankaku);
    EXPECT_EQ(o.YukaData()[0].Yokostr.str, "300");
    EXPECT_EQ(o.YukaData()[0].Tatestr.str, "0");
    EXPECT_EQ(o.YukaData()[0].syoukei, "0.00");
    // A style outside the table is never read.
    RFirstData22.str_no = 200;
    EXPECT_EQ(make().Str_No(), 60);
}

} // namespace floor_area_object_test
