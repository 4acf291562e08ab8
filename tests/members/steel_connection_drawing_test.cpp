// The steel beam-to-column connection in the figure buffer: the standard
// plate list, the plate thickness calculation, and the elevation (stubs,
// plates, panel zone, beam flanges, intermediate plates, scallops, labels)
// for the base points, the tapers and the beam depths that change it. Built
// at scale 1, so the buffer holds real millimetres; the outer and the inner
// style and the leaders have pens of their own so they can be told apart.

#include "members/figure_buffer.h"
#include "members/steel_connection_drawing.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace steel_connection_drawing_test {

namespace {

constexpr uint8_t kOuter = 2, kInner = 3, kLeader = 4, kPoint = 5;

SteelConnection TwoBeams()
{
    SteelConnection c;
    c.B = {400, 0};
    c.t = {19, 0};
    c.H = {600, 600, 0, 0};
    c.tf = {19, 19, 0, 0};
    c.e = 25;
    c.scallops = false;
    c.list = QStringLiteral("6,9,12,13,14,15,16,18,20,22,25,28,32,36,38,40,45,50");
    c.styles.Bscol = kOuter;
    c.styles.Hascol = kInner;
    c.styles.Hiscol = kLeader;
    c.styles.Hitcol = kPoint;
    c.styles.BsLey = 1;
    c.styles.HisLey = 2;
    c.styles.strLey = 3;
    return c;
}

struct Seg {
    double x1, y1, x2, y2;
};

class Connection : public ::testing::Test {
protected:
    Connection()
    {
        for (Rmoziretu2& s : styles) {
            s.Haba = 30;
            s.takasa = 30;
            s.Pitch = 5;
        }
        plates.PLU = 20;
        plates.PLD = 20;
    }
    void build(uint8_t KeisanHan = 0) { Siguchi_Keisan(buf, c, KeisanHan, plates); }
    std::vector<Seg> lines(uint8_t pen) const
    {
        std::vector<Seg> out;
        for (const Rdata& r : buf.Copydata)
            if (r.ztyp == DrSen && r.col == pen)
                out.push_back({r.x1, r.y1, r.x2, r.y2});
        return out;
    }
    // The lines of a pen that run along the horizontal at y.
    std::vector<Seg> horizontalsAt(uint8_t pen, double y) const
    {
        std::vector<Seg> out;
        for (const Seg& s : lines(pen))
            if (s.y1 == y && s.y2 == y)
                out.push_back(s);
        return out;
    }
    bool hasLine(uint8_t pen, Seg want) const
    {
        for (const Seg& s : lines(pen))
            if (std::fabs(s.x1 - want.x1) < 1e-9 && std::fabs(s.y1 - want.y1) < 1e-9 &&
                std::fabs(s.x2 - want.x2) < 1e-9 && std::fabs(s.y2 - want.y2) < 1e-9)
                return true;
        return false;
    }
    std::vector<Rdata> ofKind(ZuDrawType kind) const
    {
        std::vector<Rdata> out;
        for (const Rdata& r : buf.Copydata)
            if (r.ztyp == kind)
                out.push_back(r);
        return out;
    }

    TRRmoziretu2 styles{};
    FigureBuffer buf{1, styles};
    SteelConnection c = TwoBeams();
    ConnectionPlates plates;
};

TEST(StandardPlates, PiecesInTheOrderTyped)
{
    using V = std::vector<double>;
    EXPECT_EQ(StandardPlateList(QStringLiteral("1,,2,")), (V{1, 0, 2}));
    EXPECT_EQ(StandardPlateList(QStringLiteral(" 9 , x,12")), (V{9, 0, 12}));
    EXPECT_EQ(StandardPlateList(QString()), V{});
}

TEST(PlateThicknesses, FromTheFlangesAndTheList)
{
    const std::vector<double> list =
        StandardPlateList(QStringLiteral("6,9,12,13,14,15,16,18,20,22,25,28,32,36,38,40,45,50"));
    struct Case {
        const char* what;
        std::array<double, 4> H, tf;
        double PLU, PLD;
        std::array<double, 4> PLd;
    } const cases[] = {
        {"a flange of 13 is listed", {600, 0, 0, 0}, {13, 0, 0, 0}, 13, 13, {0, 0, 0, 0}},
        {"17 takes the next, 18", {600, 0, 0, 0}, {17, 0, 0, 0}, 18, 18, {0, 0, 0, 0}},
        {"above the list stays", {600, 0, 0, 0}, {55, 0, 0, 0}, 55, 55, {0, 0, 0, 0}},
        {"two deepest share the bottom plate", {600, 600.005, 0, 0}, {16, 22, 0, 0}, 22, 22, {0, 0, 0, 0}},
        {"beam 3 deeper: own plates", {500, 450, 700, 0}, {16, 12, 19, 0}, 20, 20, {16, 12, 0, 0}},
        {"600 and 603 share, the later carries", {600, 603, 800, 0}, {19, 16, 22, 0}, 22, 22, {0, 20, 0, 0}},
        {"beam 4 carries a shared plate", {600, 0, 800, 602}, {25, 0, 22, 12}, 25, 22, {0, 0, 0, 25}},
    };
    for (const Case& k : cases) {
        const ConnectionPlates p = PLatu_Keisan(k.H, k.tf, list);
        EXPECT_EQ(p.PLU, k.PLU) << k.what;
        EXPECT_EQ(p.PLD, k.PLD) << k.what;
        EXPECT_EQ(p.PLd, k.PLd) << k.what;
    }
}

TEST(ConnectionSizes, ALowerColumnAndBeamOneOrTwoAreNeeded)
{
    SteelConnection c = TwoBeams();
    EXPECT_FALSE(ConnectionSizesMissing(c));
    c.H = {0, 500, 0, 0};
    EXPECT_FALSE(ConnectionSizesMissing(c));
    c.H = {0, 0, 600, 600};
    EXPECT_TRUE(ConnectionSizesMissing(c)) << "beams 3 and 4 draw nothing on their own";
    c = TwoBeams();
    c.B[0] = 0;
    EXPECT_TRUE(ConnectionSizesMissing(c));
}

TEST_F(Connection, TwoDeepestBeamsEndOnTheBottomPlate)
{
    build();
    // Lower stub 4, plates 8, panel faces 4, two beams of 4 lines each.
    ASSERT_EQ(buf.Copydata.size(), 24u);
    // The stub first: outer faces, then the inner walls.
    const Rdata& first = buf.Copydata[0];
    EXPECT_EQ(first.col, kOuter);
    EXPECT_EQ(first.lay, 1);
    EXPECT_EQ(first.x1, 0);
    EXPECT_EQ(first.y1, -600);
    EXPECT_EQ(first.y2, -900);
    EXPECT_EQ(buf.Copydata[2].col, kInner);
    EXPECT_EQ(buf.Copydata[2].x1, 19);
    // The top plate's four lines in their order, then the bottom plate.
    EXPECT_TRUE(hasLine(kOuter, {-25, 0, 425, 0}));
    EXPECT_TRUE(hasLine(kOuter, {-25, -20, 425, -20}));
    EXPECT_TRUE(hasLine(kOuter, {-25, -600, 425, -600}));
    EXPECT_TRUE(hasLine(kOuter, {-25, -580, 425, -580}));
    // Straight bottom flanges from the plate ends, 300 long.
    EXPECT_TRUE(hasLine(kOuter, {-25, -600, -325, -600}));
    EXPECT_TRUE(hasLine(kOuter, {-25, -581, -325, -581}));
    EXPECT_TRUE(hasLine(kOuter, {425, -600, 725, -600}));
    EXPECT_TRUE(hasLine(kOuter, {425, -581, 725, -581}));
    EXPECT_TRUE(lines(kInner).size() == 4u) << "no intermediate plate";
}

TEST_F(Connection, ABeamThreeDeeperPutsIntermediatePlatesAtTheShallowerBeams)
{
    c.H = {500, 450, 700, 0};
    c.tf = {16, 12, 19, 0};
    build(1);
    EXPECT_EQ(plates.PLD, 20);
    EXPECT_EQ(plates.PLd[0], 16);
    EXPECT_EQ(plates.PLd[1], 12);
    // The bottom plate at the deepest beam.
    EXPECT_TRUE(hasLine(kOuter, {-25, -700, 425, -700}));
    // Bottom flanges end on the column faces.
    EXPECT_TRUE(hasLine(kOuter, {-325, -500, 0, -500}));
    EXPECT_TRUE(hasLine(kOuter, {-325, -484, 0, -484}));
    EXPECT_TRUE(hasLine(kOuter, {725, -450, 400, -450}));
    // Intermediate plates between the inner walls, inner style.
    for (double y : {-500.0, -484.0, -450.0, -438.0}) {
        const auto at = horizontalsAt(kInner, y);
        ASSERT_EQ(at.size(), 1u) << y;
        EXPECT_EQ(at[0].x1, 19) << y;
        EXPECT_EQ(at[0].x2, 381) << y;
    }
}

TEST_F(Connection, TheBasePointAndTheReturnDistance)
{
    struct Case {
        uint8_t Kiten;
        double z, left;
    } const cases[] = {{0, 0, 0}, {1, 0, -200}, {1, 70, -270}, {2, 0, -400}, {2, -75, -325}};
    for (const Case& k : cases) {
        buf.Copydata.clear();
        c.Kiten = k.Kiten;
        c.z = k.z;
        build();
        EXPECT_EQ(buf.Copydata[0].x1, k.left) << int(k.Kiten) << " " << k.z;
        EXPECT_EQ(buf.Copydata[1].x1, k.left + 400) << int(k.Kiten) << " " << k.z;
    }
}

TEST_F(Connection, TheUpperColumnTapersThePanelZoneOrStandsOnAStraightOne)
{
    c.B = {500, 400};
    c.t = {19, 16};
    c.Houkou = 1;
    build();
    // Upper stub centred, outer faces then inner walls.
    EXPECT_TRUE(hasLine(kOuter, {50, 0, 50, 300}));
    EXPECT_TRUE(hasLine(kOuter, {450, 0, 450, 300}));
    EXPECT_TRUE(hasLine(kInner, {66, 0, 66, 300}));
    EXPECT_TRUE(hasLine(kInner, {434, 0, 434, 300}));
    // "絞る": the top plate at the upper width, the faces slope out.
    EXPECT_TRUE(hasLine(kOuter, {25, 0, 475, 0}));
    EXPECT_TRUE(hasLine(kOuter, {50, -20, 0, -580}));
    EXPECT_TRUE(hasLine(kOuter, {450, -20, 500, -580}));
    EXPECT_TRUE(hasLine(kInner, {69, -20, 19, -580}));

    buf.Copydata.clear();
    c.Siboru = 1;
    build();
    EXPECT_TRUE(hasLine(kOuter, {50, 0, 50, 300})) << "the stub keeps its place";
    EXPECT_TRUE(hasLine(kOuter, {-25, 0, 525, 0}));
    EXPECT_TRUE(hasLine(kOuter, {0, -20, 0, -580}));
    EXPECT_TRUE(hasLine(kOuter, {500, -20, 500, -580}));
}

TEST_F(Connection, TheUpperColumnFlushLeftOrRight)
{
    c.B = {500, 400};
    c.Houkou = 2;
    build();
    EXPECT_TRUE(hasLine(kOuter, {100, 0, 100, 300}));
    EXPECT_TRUE(hasLine(kOuter, {75, 0, 525, 0}));
    buf.Copydata.clear();
    c.Houkou = 0;
    build();
    EXPECT_TRUE(hasLine(kOuter, {0, 0, 0, 300}));
    EXPECT_TRUE(hasLine(kOuter, {-25, 0, 425, 0}));
    // The right beam starts at the top plate's end, its bottom flange at
    // the bottom plate's.
    EXPECT_TRUE(hasLine(kOuter, {425, 0, 725, 0}));
    EXPECT_TRUE(hasLine(kOuter, {525, -600, 825, -600}));
}

TEST_F(Connection, TheTopPlateAtLeastThePlateThicknessBelow)
{
    plates.PLU = 25;
    c.PLriyo = true;
    c.topMinimum = 32;
    build();
    EXPECT_EQ(plates.PLU, 32);
    EXPECT_TRUE(hasLine(kOuter, {-25, -32, 425, -32}));
    buf.Copydata.clear();
    plates.PLU = 36;
    build();
    EXPECT_EQ(plates.PLU, 36) << "a thicker plate stays";
}

TEST_F(Connection, ScallopsOfRadius35AtTheFlanges)
{
    c.scallops = true;
    c.H = {600, 500, 0, 0};
    c.tf = {19, 16, 0, 0};
    build();
    const auto arcs = ofKind(Dren);
    ASSERT_EQ(arcs.size(), 4u);
    struct Want {
        double x, y, from, to;
    } const want[] = {
        {-25, -20, 180, 270},  // beam 1 top, below the plate end
        {-25, -580, 90, 180},  // beam 1 bottom, deepest: on the bottom plate
        {425, -20, 270, 0},    // beam 2 top
        {425, -484, 0, 90},    // beam 2 bottom, on its own flange
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(arcs[i].r, 35) << i;
        EXPECT_EQ(arcs[i].henpei, 1) << i;
        EXPECT_NEAR(arcs[i].ex1, want[i].x, 1e-9) << i;
        EXPECT_NEAR(arcs[i].ey1, want[i].y, 1e-9) << i;
        EXPECT_EQ(arcs[i].kaisikaku, want[i].from) << i;
        EXPECT_EQ(arcs[i].syurokaku, want[i].to) << i;
        EXPECT_EQ(arcs[i].col, kOuter) << i;
    }
    // Beam 1's top scallop: the line under it to the face, the step up to the flange.
    EXPECT_TRUE(hasLine(kOuter, {-25, -55, 0, -55}));
    EXPECT_TRUE(hasLine(kOuter, {-60, -20, -60, -19}));
    // Beam 1's bottom one steps down from the plate to the flange.
    EXPECT_TRUE(hasLine(kOuter, {-25, -545, 0, -545}));
    EXPECT_TRUE(hasLine(kOuter, {-60, -580, -60, -581}));
    // Beam 2's bottom one has no step.
    EXPECT_TRUE(hasLine(kOuter, {425, -449, 400, -449}));
    for (const Seg& l : lines(kOuter))
        EXPECT_FALSE(l.x1 == 460 && l.y1 == -484) << "no step line";
}

TEST_F(Connection, NoPanelHeightLeavesOutTheLinesThatShouldEndOnIt)
{
    c.H = {600, 400, 0, 0};
    plates.PLU = 300;
    plates.PLD = 300;
    c.scallops = true;
    build();
    for (const Rdata& r : buf.Copydata)
        EXPECT_TRUE(std::isfinite(r.x1) && std::isfinite(r.x2) && std::isfinite(r.ex1));
    // Beam 2 is not deepest: its bottom flange would end on a face of no height.
    EXPECT_TRUE(horizontalsAt(kOuter, -400).empty());
}

TEST_F(Connection, MemberAndPlateLabels)
{
    c.B = {400, 350};
    c.BMout = true;
    c.PLMout = true;
    c.beamCells[0] = {QStringLiteral("600"), QStringLiteral("200"), QStringLiteral("11"), QStringLiteral("17")};
    c.beamCells[1] = {QStringLiteral(" "), QStringLiteral("200"), QString(), QString()};
    c.columnCells[0] = {QStringLiteral("400"), QStringLiteral("400"), QStringLiteral("19")};
    c.columnCells[1] = {QStringLiteral("350"), QStringLiteral("350"), QStringLiteral("16")};
    plates.PLD = 0;
    build();
    EXPECT_EQ(buf.MyStrList,
              (QStringList{QStringLiteral("Ｈ－600×200×11×17"), QStringLiteral("□－400×400×19"),
                           QStringLiteral("□－350×350×16"), QStringLiteral("PL-20")}))
        << "no label for a blank first cell nor for a plate of 0";
    const auto texts = ofKind(DrMozi);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].kakudo, 0);
    EXPECT_EQ(texts[1].kakudo, 90);
    EXPECT_EQ(texts[0].col, 3) << "member label style";
    EXPECT_EQ(texts[3].col, 2) << "plate label style";
    for (const Rdata& t : texts)
        EXPECT_EQ(t.lay, 3);
    // Beam 1's label ends (middle of its right side) 300 left of the column.
    const double h = 3.0; // takasa 30
    EXPECT_NEAR(texts[0].my1, -300 - h / 2, 1e-9);
    EXPECT_NEAR(texts[0].mx2, -300, 1e-9);

    // The top plate's leader: 300 at 80 degrees from (2/3 of the upper
    // width, 0), a shelf of 100 to the right, the point, the text after it.
    const auto leader = lines(kLeader);
    ASSERT_EQ(leader.size(), 2u);
    const double x0 = 2 * 350 / 3.0;
    const double kx = x0 + 300 * std::cos(80 * std::numbers::pi / 180), ky = 300 * std::sin(80 * std::numbers::pi / 180);
    EXPECT_NEAR(leader[0].x1, x0, 1e-9);
    EXPECT_NEAR(leader[0].x2, kx, 1e-9);
    EXPECT_NEAR(leader[0].y2, ky, 1e-9);
    EXPECT_NEAR(leader[1].x2, kx + 100, 1e-9);
    const auto points = ofKind(DrTen);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].col, kPoint);
    EXPECT_EQ(points[0].lay, 2);
    EXPECT_NEAR(texts[3].mx1, kx + 100, 1e-9);
    EXPECT_NEAR(texts[3].my1, ky - h / 2, 1e-9);
}

TEST_F(Connection, TheBottomPlateLabelHangsBelowAndLeft)
{
    c.PLMout = true;
    plates.PLU = 0;
    build();
    ASSERT_EQ(buf.MyStrList, QStringList{QStringLiteral("PL-20")});
    const auto leader = lines(kLeader);
    ASSERT_EQ(leader.size(), 2u);
    const double x0 = 400 / 3.0;
    const double kx = x0 + 400 * std::cos(260 * std::numbers::pi / 180);
    const double ky = -600 + 400 * std::sin(260 * std::numbers::pi / 180);
    EXPECT_NEAR(leader[0].y1, -600, 1e-9);
    EXPECT_NEAR(leader[1].x1, kx, 1e-9);
    EXPECT_NEAR(leader[1].y1, ky, 1e-9);
    EXPECT_NEAR(leader[1].x2, kx - 100, 1e-9);
    const auto texts = ofKind(DrMozi);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].mx2, kx - 100, 1e-9) << "anchored at the middle of its right side";
}

} // namespace

} // namespace steel_connection_drawing_test
