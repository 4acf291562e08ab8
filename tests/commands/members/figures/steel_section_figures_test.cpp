// The twelve steel sections as records: the cross-sections with their
// fillets and bends, mirroring, the plan and elevation strips, the member
// name, and where the anchor, the offsets and the angle put the figure.

#include "member_figure_fixture.h"

#include <QString>

#include <cmath>

namespace steel_section_figures_test {

namespace {

using membertest::IsArc;
using membertest::IsLine;
using membertest::MemberFigure;

// Kinds as the dialog's pages number them.
enum Kind : uint8_t {
    // The values are passed straight to keisan as its first argument, so they must keep matching
    // the numbers it switches on. Being unscoped, the short names are visible throughout this
    // namespace.
    H = 0, Kaku = 1, Maru = 2, C = 3, L = 4, Mizo = 5, CT = 6, I = 7, AtL = 8,
    KeiMizo = 9, KeiL = 10, Keitetu = 11
};

class SteelSection : public MemberFigure {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so that the anchor chosen here is the one in force
        // when a test starts.
        MemberFigure::SetUp();
        BuzaiSettei.BuzaiKiten = 2; // bottom left on the point
    }
    // The H-section of the examples: 300 x 150 x 6.5 x 9, r 13.
    void hSection(double x = 0, double y = 0, double angle = 0, uint8_t display = 0)
    {
        // The sizes go in as height, width, web, flange and fillet radius. The sixth size is
        // unused here and must still be given, because the angle comes after it.
        keisan(H, display, x, y, 300, 150, 6.5, 9, 13, 0, angle);
    }
    // The lipped channel of the examples: 100 x 50 x 20 x 2.3, r 2.3.
    void channel(uint8_t display = 0) { keisan(C, display, 0, 0, 100, 50, 20, 2.3, 2.3, 0); }
};

// ---- The H-section ----

TEST_F(SteelSection, HSectionOutlineAndFillets)
{
    // The web's faces are at (150 - 6.5) / 2 = 71.75 and 78.25. A flange line stops one radius
    // short of the web, at 71.75 - 13 = 58.75, and the web starts at 9 + 13 = 22. Note that line()
    // counts from 1 and rec() from 0.
    hSection();
    ASSERT_EQ(count(), 16u);
    EXPECT_EQ(countOf(DrSen), 12u);
    EXPECT_TRUE(IsLine(line(1), 0, 0, 0, 9));
    EXPECT_TRUE(IsLine(line(2), 0, 9, 58.75, 9));
    EXPECT_TRUE(IsLine(line(3), 71.75, 22, 71.75, 278));
    EXPECT_TRUE(IsLine(line(6), 0, 300, 150, 300));
    EXPECT_TRUE(IsLine(line(9), 78.25, 278, 78.25, 22));
    EXPECT_TRUE(IsLine(line(12), 150, 0, 0, 0));
    // The lines come first and the fillets after them. Each centre sits one radius off web and
    // flange, in the open side of the section. The end angle here is just under 360, while other
    // sections use 360 or 0 for the same direction.
    EXPECT_TRUE(IsArc(line(13), 58.75, 22, 13, 270, 359.999999));
    EXPECT_TRUE(IsArc(line(14), 58.75, 278, 13, 0, 90));
    EXPECT_TRUE(IsArc(line(15), 91.25, 22, 13, 180, 270));
    EXPECT_TRUE(IsArc(line(16), 91.25, 278, 13, 90, 180));
    for (size_t i = 0; i < count(); ++i) {
        const Rdata& r = rec(i);
        EXPECT_EQ(r.typ, 0) << i;
        EXPECT_EQ(r.col, 0) << i;
        EXPECT_EQ(r.glp, 0) << i;
        EXPECT_EQ(r.lay, 0) << i;
        // The fillets must be true circular arcs: ratio 1 and no tilt while the section is not
        // turned.
        if (r.ztyp == Dren) {
            EXPECT_EQ(r.henpei, 1.0) << i;
            EXPECT_EQ(r.katamuki, 0) << i;
            EXPECT_EQ(r.ez1, 0) << i;
        }
    }

    // A radius below 1e-4 counts as none: the outline meets at the web.
    keisan(H, 0, 0, 0, 300, 150, 6.5, 9, 0.00005, 0);
    // Without fillets the flange line runs on to the web's face at 71.75, instead of stopping at
    // 58.75 and leaving a gap.
    ASSERT_EQ(count(), 12u);
    EXPECT_TRUE(IsLine(line(2), 0, 9, 71.75, 9));
}

TEST_F(SteelSection, TheAnchorPutsItsCornerOnThePoint)
{
    // Anchors are numbered down the columns from the left: 0 to 2 on the left edge from top to
    // bottom, 4 in the centre, 6 to 8 on the right edge.
    struct Case {
        uint8_t anchor;
        double cornerX, cornerY; // the point of the section on (0, 0)
    } const cases[] = {{2, 0, 0}, {4, 75, 150}, {6, 150, 300}, {0, 0, 300}, {8, 150, 0}};
    for (const Case& c : cases) {
        BuzaiSettei.BuzaiKiten = c.anchor;
        // With anchor 4 the corner (75, 150) moves to the origin, so the bottom line runs from
        // (75, -150) to (-75, -150).
        hSection();
        // Line 12 runs along the bottom from (B, 0) to (0, 0).
        EXPECT_TRUE(IsLine(line(12), 150 - c.cornerX, -c.cornerY, -c.cornerX, -c.cornerY))
            << int(c.anchor);
    }
}

TEST_F(SteelSection, TheOffsetsMoveTheSectionAwayFromThePoint)
{
    // The scale is needed because offsets are given in real size, while the sizes passed to keisan
    // are already on paper: 100 / 50 = 2 and 50 / 50 = 1.
    obj.syokika(styles, 50);
    BuzaiSettei.BuzaiZureX = 100; // 2 on paper
    BuzaiSettei.BuzaiZureY = 50;  // 1
    // Anchored at the top left, the section hangs down and to the right of the point, so the
    // offsets move it right by 2 and down by 1.
    BuzaiSettei.BuzaiKiten = 0;
    keisan(H, 0, 0, 0, 6, 3, 0.13, 0.18, 0.26, 0);
    // Line 5 ends at the top-left corner.
    EXPECT_TRUE(IsLine(line(5), 2, -1 - 0.18, 2, -1));
    // Halfway up the left edge there is no vertical direction away from the point, so only the 2
    // to the right applies: the bottom stays at -3, half of the height 6.
    BuzaiSettei.BuzaiKiten = 1;
    keisan(H, 0, 0, 0, 6, 3, 0.13, 0.18, 0.26, 0);
    EXPECT_TRUE(IsLine(line(12), 5, -3, 2, -3));
}

TEST_F(SteelSection, TheRowOfTheCatalogueAtScale50)
{
    // "細幅" row 9: 300 x 150 x 6.5 x 9, r 13, at 1:50.
    obj.syokika(styles, 50);
    BuzaiSettei.BuzaiKiten = 4;
    // Centred on (100, 50), the web's left face is at 100 - 0.13 / 2 = 99.935, and its lower end
    // at 50 - 3 + 0.18 + 0.26 = 47.44.
    keisan(H, 0, 100, 50, 300 / 50.0, 150 / 50.0, 6.5 / 50, 9 / 50.0, 13 / 50.0, 0);
    ASSERT_EQ(count(), 16u);
    EXPECT_TRUE(IsLine(line(3), 99.935, 47.44, 99.935, 52.56));
    EXPECT_TRUE(IsLine(line(6), 98.5, 53, 101.5, 53));
    EXPECT_TRUE(IsArc(line(13), 99.675, 47.44, 0.26, 270, 359.999999));

    // Bottom left at 90 degrees: the width runs upward from the point.
    BuzaiSettei.BuzaiKiten = 2;
    // Turning by 90 degrees takes a section point (x, y) to (100 - y, 50 + x), so the top edge at
    // y = 6 becomes the vertical line x = 94.
    keisan(H, 0, 100, 50, 6, 3, 0.13, 0.18, 0.26, 0, 90);
    EXPECT_TRUE(IsLine(line(6), 94, 50, 94, 53));
    EXPECT_TRUE(IsLine(line(1), 100, 50, 100 - 0.18, 50)) << "the anchored corner stays put";
    for (int n = 13; n <= 16; ++n) {
        // A turned arc keeps its start angle and carries the rotation in katamuki. Adding the
        // rotation to the angles as well would turn it twice.
        EXPECT_EQ(line(n).katamuki, 90) << n;
        EXPECT_EQ(line(n).kaisikaku, n == 13 ? 270 : n == 14 ? 0 : n == 15 ? 180 : 90) << n;
    }

    // The name replaces the figure instead of joining it. Its numbers are in real size, so the
    // paper sizes are multiplied back by the scale: 6 × 50 = 300.
    BuzaiSettei.BuzaiMeiHan = 1;
    keisan(H, 0, 100, 50, 6, 3, 0.13, 0.18, 0.26, 0);
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(rec(0).ztyp, DrMozi);
    ASSERT_EQ(obj.FBStrData.size(), 1);
    EXPECT_EQ(obj.FBStrData[0], QStringLiteral(u"Ｈ-300×150×6.5×9"));
}

TEST_F(SteelSection, TheMemberNameIsTheOnlyRecordAndFollowsItsOwnAnchor)
{
    // Placed right after a section with another anchor: the label follows
    // this call's anchor and offsets alone.
    BuzaiSettei.BuzaiKiten = 8;
    hSection();
    obj.syokika(styles, 100);
    BuzaiSettei.BuzaiMeiHan = 1;
    BuzaiSettei.BuzaiMoziNo = 2;
    BuzaiSettei.BuzaiKiten = 0;
    // At scale 100 the paper sizes are half of those at 1:50, yet the name has to read the same: 3
    // × 100 = 300.
    keisan(H, 0, 10, 20, 3, 1.5, 0.065, 0.09, 0.13, 0);
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(obj.FBStrData, QStringList{QStringLiteral(u"Ｈ-300×150×6.5×9")});
    const Rdata& t = rec(0);
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.no, 2);
    EXPECT_EQ(t.s, 0);
    // Top left on the point: the base line lies the style's height below.
    EXPECT_NEAR(t.mx1, 10, 1e-12);
    EXPECT_NEAR(t.my1, 20 - 3.5, 1e-12);
}

TEST_F(SteelSection, HStripsInPlanAndElevation)
{
    // The strip is 10 long whatever the section's size, hence -5 to 5 around the centre. Across it
    // come the outer edges first, then the web's faces at 71.75 and 78.25 in line type 2.
    BuzaiSettei.BuzaiKiten = 4;
    hSection(0, 0, 0, 1);
    ASSERT_EQ(count(), 4u);
    const double y[] = {0, 150, 71.75, 78.25};
    const uint8_t typ[] = {0, 0, 2, 2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(IsLine(rec(i), -5, y[i] - 75, 5, y[i] - 75)) << i;
        EXPECT_EQ(rec(i).typ, typ[i]) << i;
    }
    EXPECT_EQ(obj.sb, 10);
    EXPECT_EQ(obj.sh, 150);

    // The elevation shows the height instead: the outer edges at 0 and 300, then the flanges'
    // inner faces at 9 and 300 - 9 = 291, in line type 0.
    BuzaiSettei.BuzaiKiten = 2;
    hSection(0, 0, 0, 2);
    ASSERT_EQ(count(), 4u);
    const double ye[] = {0, 300, 9, 291};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(IsLine(rec(i), 0, ye[i], 10, ye[i])) << i;
        EXPECT_EQ(rec(i).typ, 0) << i;
    }
    // Any other display type draws the section.
    hSection(0, 0, 0, 7);
    EXPECT_EQ(count(), 16u);
}

// ---- Tubes and pipes ----

TEST_F(SteelSection, SquareTubeCornersByTheirFactor)
{
    // Box_R is an index into corner factors, not a radius. Index 2 gives 6.4 = 2 × 3.2 and index 3
    // gives 8 = 2.5 × 3.2, while 0 and the out-of-range 9 give square corners with no arcs.
    struct Case {
        uint8_t factorIndex;
        size_t records;
        double line1y1; // where the left outer face starts
    } const cases[] = {{2, 16, 6.4}, {0, 8, 0}, {9, 8, 0}, {3, 16, 8}};
    for (const Case& c : cases) {
        KomandoSettei.Box_R = c.factorIndex;
        keisan(Kaku, 0, 0, 0, 100, 100, 3.2, 3.2, 3.2, 0);
        ASSERT_EQ(count(), c.records) << int(c.factorIndex);
        EXPECT_TRUE(IsLine(line(1), 0, c.line1y1, 0, 100 - c.line1y1)) << int(c.factorIndex);
    }
    KomandoSettei.Box_R = 2;
    keisan(Kaku, 0, 0, 0, 100, 100, 3.2, 3.2, 3.2, 0);
    // Outer and inner arc share the centre at 100 - 6.4 = 93.6. The inner radius is the outer one
    // less the wall, 6.4 - 3.2, which keeps the wall even around the corner.
    EXPECT_TRUE(IsArc(line(9), 93.6, 93.6, 6.4, 0, 90));
    EXPECT_TRUE(IsArc(line(10), 93.6, 93.6, 3.2, 0, 90));
    EXPECT_TRUE(IsArc(line(16), 93.6, 6.4, 3.2, 270, 360));
    KomandoSettei.Box_R = 0;
    keisan(Kaku, 0, 0, 0, 100, 100, 3.2, 3.2, 3.2, 0);
    EXPECT_TRUE(IsLine(line(2), 3.2, 3.2, 3.2, 96.8));
    // Rounded corners of a unit too small for arcs: the lines alone.
    KomandoSettei.Box_R = 2;
    // The last size is the unit that the factor multiplies. The wall stays 3.2, so only the arcs
    // vanish.
    keisan(Kaku, 0, 0, 0, 100, 100, 3.2, 3.2, 0.00005, 0);
    EXPECT_EQ(count(), 8u);
}

TEST_F(SteelSection, RectangularTubeStripsTakeTheirOwnWidth)
{
    // The elevation measures 150 across and the plan 100, so mixing up the two sides would show
    // here, as it could not with a square tube.
    keisan(Kaku, 2, 0, 0, 150, 100, 4.5, 4.5, 4.5, 0);
    ASSERT_EQ(count(), 4u);
    EXPECT_TRUE(IsLine(rec(1), 0, 150, 10, 150));
    EXPECT_EQ(rec(2).typ, 2);
    keisan(Kaku, 1, 0, 0, 150, 100, 4.5, 4.5, 4.5, 0);
    EXPECT_TRUE(IsLine(rec(1), 0, 100, 10, 100));
    keisan(Kaku, 0, 0, 0, 150, 100, 4.5, 4.5, 4.5, 0);
    // The corner is 2.5 × 4.5 = 11.25, the factor of index 3. This test leaves Box_R alone, so it
    // relies on the value the fixture starts with.
    EXPECT_TRUE(IsLine(line(3), 100, 11.25, 100, 138.75)) << "100 wide, 150 high";
}

TEST_F(SteelSection, PipeCirclesIgnoreTheOffsets)
{
    BuzaiSettei.BuzaiKiten = 4;
    BuzaiSettei.BuzaiZureX = 500;
    BuzaiSettei.BuzaiZureY = 300;
    // The centre stays at (30, 40) in spite of large offsets. The first size is the diameter and
    // the second the wall, giving radii 50 and 50 - 5 = 45.
    keisan(Maru, 0, 30, 40, 100, 5, 0, 0, 0, 0, 30);
    ASSERT_EQ(count(), 2u);
    EXPECT_TRUE(IsArc(rec(0), 30, 40, 50, 0, 0));
    EXPECT_TRUE(IsArc(rec(1), 30, 40, 45, 0, 0));
    EXPECT_EQ(rec(1).katamuki, 30);

    keisan(Maru, 1, 0, 0, 100, 5, 0, 0, 0, 0);
    // This must be a copy: the next keisan refills FBuzaiData, and a reference would compare the
    // elevation with itself.
    const std::vector<Rdata> plan = obj.FBuzaiData;
    keisan(Maru, 2, 0, 0, 100, 5, 0, 0, 0, 0);
    ASSERT_EQ(count(), plan.size());
    for (size_t i = 0; i < plan.size(); ++i)
        EXPECT_TRUE(IsLine(rec(i), plan[i].x1, plan[i].y1, plan[i].x2, plan[i].y2)) << i;

    BuzaiSettei.BuzaiMeiHan = 1;
    keisan(Maru, 0, 0, 0, 101.6, 4.2, 0, 0, 0, 0);
    EXPECT_EQ(obj.FBStrData.value(0), QStringLiteral(u"○-101.6×4.2"));
}

// ---- Lipped channels ----

TEST_F(SteelSection, SingleLippedChannelAndItsMirror)
{
    // The outer bend radius is inner radius plus thickness, 2.3 + 2.3 = 4.6, so the web runs from
    // 4.6 to 95.4. The lip ends at its full depth of 20.
    channel();
    ASSERT_EQ(count(), 20u);
    EXPECT_TRUE(IsLine(line(1), 0, 4.6, 0, 95.4));
    EXPECT_TRUE(IsLine(line(3), 50, 4.6, 50, 20));
    EXPECT_TRUE(IsArc(line(15), 4.6, 4.6, 4.6, 180, 270));
    EXPECT_TRUE(IsArc(line(19), 45.4, 4.6, 4.6, 270, 0));

    // Mirroring replaces x by 50 - x. An arc must also swap and reflect its angles to keep its
    // direction: 180 to 270 around x = 4.6 becomes 270 to 0 around 45.4.
    BuzaiSettei.BuzaiHanten = 1;
    channel();
    ASSERT_EQ(count(), 20u);
    EXPECT_TRUE(IsLine(line(1), 50, 4.6, 50, 95.4));
    EXPECT_TRUE(IsArc(line(13), 4.6, 95.4, 4.6, 90, 180));
    EXPECT_TRUE(IsArc(line(15), 45.4, 4.6, 4.6, 270, 0));
    EXPECT_TRUE(IsArc(line(17), 45.4, 95.4, 4.6, 0, 90));
    EXPECT_TRUE(IsArc(line(19), 4.6, 4.6, 4.6, 180, 270));
    // The strips ignore the mirror.
    channel(1);
    // The mirror is still on, yet the wall line stays at 2.3. Mirrored it would lie at 50 - 2.3 =
    // 47.7.
    EXPECT_TRUE(IsLine(rec(2), 0, 2.3, 10, 2.3));

    BuzaiSettei.BuzaiHanten = 0;
    // With no bend radius the 8 arcs are dropped, and the outline runs right into its corners.
    keisan(C, 0, 0, 0, 100, 50, 20, 2.3, 0, 0);
    ASSERT_EQ(count(), 12u);
    EXPECT_TRUE(IsLine(line(7), 0, 0, 50, 0));
}

TEST_F(SteelSection, PairsOfLippedChannels)
{
    // The second channel is the mirror image moved one width along, so its web is at x = 100 and
    // its lip meets the first one's at x = 50.
    BuzaiSettei.CKumiawase = 2; // face to face
    channel();
    ASSERT_EQ(count(), 40u);
    EXPECT_EQ(countOf(DrSen), 24u);
    EXPECT_TRUE(IsLine(line(13), 100, 4.6, 100, 95.4));
    EXPECT_TRUE(IsLine(line(15), 50, 4.6, 50, 20));
    // The records are grouped by kind, not by channel: 24 lines, then 8 arcs for each channel,
    // starting at 25 and 33. The second centre is the first moved by the width, 4.6 + 50 = 54.6.
    EXPECT_TRUE(IsArc(line(25 + 2), 4.6, 4.6, 4.6, 180, 270));
    EXPECT_TRUE(IsArc(line(33 + 2), 54.6, 4.6, 4.6, 180, 270));

    channel(2);
    EXPECT_EQ(count(), 4u);

    // The elevation depends on the arrangement: back to back it takes six lines, as a single
    // channel does, but face to face only four.
    BuzaiSettei.CKumiawase = 1; // back to back
    channel(2);
    EXPECT_EQ(count(), 6u);
    BuzaiSettei.BuzaiHanten = 1; // no effect on a pair
    channel();
    ASSERT_EQ(count(), 40u);
    // Both webs lie on x = 50, so the pair holds this line twice. Do not take the second for a
    // stray duplicate.
    EXPECT_TRUE(IsLine(line(1), 50, 4.6, 50, 95.4));
    EXPECT_TRUE(IsLine(line(13), 50, 4.6, 50, 95.4));

    // The anchor refers to the first channel.
    BuzaiSettei.BuzaiKiten = 4;
    channel();
    // Centring on the first channel subtracts (25, 50), so the shared web line lands at x = 25,
    // not at 0 as it would if the pair were centred.
    EXPECT_TRUE(IsLine(line(1), 25, 4.6 - 50, 25, 95.4 - 50));

    // The plan strip, unlike the section, is anchored as a whole pair: 100 across, it runs from
    // -50 to 50 around the point.
    channel(1);
    ASSERT_EQ(count(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(rec(i).x1, -5, 1e-12) << i;
        EXPECT_NEAR(rec(i).x2, 5, 1e-12) << i;
        EXPECT_EQ(rec(i).typ, i < 3 ? 0 : 2) << i;
    }
    EXPECT_NEAR(rec(0).y1, -50, 1e-12);
    EXPECT_NEAR(rec(2).y1, 50, 1e-12);

    BuzaiSettei.BuzaiMeiHan = 1;
    channel();
    EXPECT_EQ(obj.FBStrData.value(0), QStringLiteral(u"２Ｃ-100×50×20×2.3"));
}

// ---- Angles, channels, tees and I-sections ----

TEST_F(SteelSection, AnglesAndTheirMirror)
{
    // The inner face starts at thickness plus fillet, 7 + 10 = 17, and stops one toe radius below
    // the end, 100 - 5 = 95. The square part of the toe is 7 - 5 = 2.
    keisan(L, 0, 0, 0, 100, 75, 7, 10, 5, 0);
    ASSERT_EQ(count(), 9u);
    EXPECT_TRUE(IsLine(line(2), 7, 17, 7, 95));
    EXPECT_TRUE(IsLine(line(6), 75, 0, 75, 2));

    keisan(L, 0, 0, 0, 65, 65, 6, 8.5, 4, 0);
    const double plain[6][4] = {{0, 0, 0, 65},  {6, 14.5, 6, 61}, {0, 0, 65, 0},
                                {14.5, 6, 61, 6}, {0, 65, 2, 65}, {65, 0, 65, 2}};
    for (int n = 1; n <= 6; ++n) {
        const double* e = plain[n - 1];
        EXPECT_TRUE(IsLine(line(n), e[0], e[1], e[2], e[3])) << n;
    }
    EXPECT_TRUE(IsArc(line(7), 14.5, 14.5, 8.5, 180, 270));
    EXPECT_TRUE(IsArc(line(8), 2, 61, 4, 0, 90));
    EXPECT_TRUE(IsArc(line(9), 61, 2, 4, 0, 90));

    BuzaiSettei.BuzaiHanten = 1;
    keisan(L, 0, 0, 0, 65, 65, 6, 8.5, 4, 0);
    // Each end point is 65 - x of the plain table in the same order, so 14.5 becomes 50.5 and 61
    // becomes 4. Neither the numbering nor the direction of the lines changes.
    const double flipped[6][4] = {{65, 0, 65, 65},  {59, 14.5, 59, 61}, {65, 0, 0, 0},
                                  {50.5, 6, 4, 6}, {65, 65, 63, 65},   {0, 0, 0, 2}};
    for (int n = 1; n <= 6; ++n) {
        const double* e = flipped[n - 1];
        EXPECT_TRUE(IsLine(line(n), e[0], e[1], e[2], e[3])) << n;
    }
    EXPECT_TRUE(IsArc(line(7), 50.5, 14.5, 8.5, 270, 0));
    EXPECT_TRUE(IsArc(line(8), 63, 61, 4, 90, 180));
    EXPECT_TRUE(IsArc(line(9), 4, 2, 4, 90, 180));
}

TEST_F(SteelSection, ChannelWithTaperedFlanges)
{
    keisan(Mizo, 0, 0, 0, 150, 75, 6.5, 10, 10, 5);
    ASSERT_EQ(count(), 12u);
    // The expected values are rounded to four decimals, so half a unit of the last one is the
    // tightest tolerance that fits.
    const double tol = 5e-5;
    EXPECT_TRUE(IsLine(line(2), 6.5, 22.1216, 6.5, 127.8784, tol));
    // The flange's inner face falls by 12.1216 - 7.4410 = 4.6806 over a run of 53.5, a slope of 5
    // degrees. It has the nominal thickness of 10 at x = 40.75, halfway between the web's face and
    // the flange's edge.
    EXPECT_TRUE(IsLine(line(4), 16.5, 12.1216, 70, 7.4410, tol));
    EXPECT_TRUE(IsLine(line(6), 16.5, 137.8784, 70, 142.5590, tol));
    EXPECT_TRUE(IsLine(line(7), 75, 150, 75, 147.5590, tol));
    EXPECT_TRUE(IsLine(line(8), 75, 0, 75, 2.4410, tol));
    EXPECT_TRUE(IsArc(line(9), 16.5, 22.1216, 10, 180, 270, tol));
    EXPECT_TRUE(IsArc(line(12), 70, 147.5590, 5, 270, 0, tol));

    BuzaiSettei.BuzaiHanten = 1;
    keisan(Mizo, 0, 0, 0, 150, 75, 6.5, 10, 10, 5);
    EXPECT_TRUE(IsLine(line(1), 75, 0, 75, 150));
    EXPECT_TRUE(IsArc(line(12), 5, 147.5590, 5, 180, 270, tol));

    BuzaiSettei.BuzaiHanten = 0;
    for (double scale : {1.0, 50.0}) {
        // Setting the scale anew on each pass is what lets the name recover 150 from both 150 and
        // 150 / 50.
        obj.syokika(styles, scale);
        BuzaiSettei.BuzaiMeiHan = 1;
        keisan(Mizo, 0, 0, 0, 150 / scale, 75 / scale, 6.5 / scale, 10 / scale, 0, 0);
        EXPECT_EQ(obj.FBStrData.value(0), QStringLiteral(u"[-150×75×6.5×10")) << scale;
    }
}

TEST_F(SteelSection, TeeAndISectionsAreNeverMirrored)
{
    // Both passes expect the same figures, so a mirror that leaked into these two sections would
    // fail on the second one.
    for (uint8_t hanten : {0, 1}) {
        BuzaiSettei.BuzaiHanten = hanten;
        keisan(CT, 0, 0, 0, 62.5, 125, 6.5, 9, 10, 0);
        ASSERT_EQ(count(), 10u);
        EXPECT_TRUE(IsLine(line(8), 59.25, 0, 65.75, 0)) << int(hanten);
        // The web's face is at (125 - 6.5) / 2 = 59.25, so the fillet's centre is at 59.25 - 10 =
        // 49.25, and 62.5 - 9 - 10 = 43.5 up.
        EXPECT_TRUE(IsArc(line(9), 49.25, 43.5, 10, 0, 90)) << int(hanten);
        EXPECT_TRUE(IsArc(line(10), 75.75, 43.5, 10, 90, 180)) << int(hanten);

        keisan(I, 0, 0, 0, 300, 150, 10, 18.5, 19, 9.5);
        ASSERT_EQ(count(), 20u);
        EXPECT_TRUE(IsLine(line(1), 0, 0, 0, 9)) << int(hanten);
        // Within this one section two arcs end on slightly different values, 359.99999 and 360.
        // They are compared exactly, so making them uniform would break the test.
        EXPECT_EQ(line(13).syurokaku, 359.99999);
        EXPECT_EQ(line(20).syurokaku, 360.0);
        EXPECT_TRUE(IsArc(line(17), 9.5, 9, 9.5, 90, 180)) << int(hanten);
    }
}

TEST_F(SteelSection, AngleOfUnequalThicknesses)
{
    // The fillet starts above the thicker leg, 14 + 14 = 28. The upright leg ends square across
    // its full 9, and only the lying leg has a rounded toe, with its centre at 90 - 7 = 83. That
    // makes six lines and two arcs.
    keisan(AtL, 0, 0, 0, 200, 90, 9, 14, 14, 7);
    ASSERT_EQ(count(), 8u);
    EXPECT_TRUE(IsLine(line(2), 9, 28, 9, 200));
    EXPECT_TRUE(IsLine(line(5), 0, 200, 9, 200));
    EXPECT_TRUE(IsLine(line(6), 90, 0, 90, 7));
    EXPECT_TRUE(IsArc(line(8), 83, 7, 7, 0, 90));
    BuzaiSettei.BuzaiHanten = 1;
    keisan(AtL, 0, 0, 0, 200, 90, 9, 14, 14, 7);
    EXPECT_TRUE(IsLine(line(6), 0, 0, 0, 7));
}

// ---- Light-gauge sections ----

TEST_F(SteelSection, LightChannelBendsAndFlangeWidths)
{
    // Both arcs of a bend share a centre: outer radius 2.3 + 2.3 = 4.6, inner 2.3. The flange ends
    // are cut square, one thickness high.
    keisan(KeiMizo, 0, 0, 0, 100, 50, 50, 2.3, 2.3, 0);
    ASSERT_EQ(count(), 12u);
    EXPECT_TRUE(IsLine(line(1), 0, 4.6, 0, 95.4));
    EXPECT_TRUE(IsLine(line(2), 2.3, 4.6, 2.3, 95.4));
    EXPECT_TRUE(IsLine(line(7), 50, 0, 50, 2.3));
    EXPECT_TRUE(IsArc(line(9), 4.6, 4.6, 4.6, 180, 270));
    EXPECT_TRUE(IsArc(line(10), 4.6, 4.6, 2.3, 180, 270));

    // Unequal flanges of 15 and 40 show which width the mirror uses: x becomes 40 - x, so the ends
    // move to 25 and 0.
    keisan(KeiMizo, 0, 0, 0, 40, 40, 15, 3.2, 3.2, 0);
    EXPECT_EQ(line(3).x2, 15);
    EXPECT_EQ(line(5).x2, 40);
    BuzaiSettei.BuzaiHanten = 1; // about half the upper flange's width
    keisan(KeiMizo, 0, 0, 0, 40, 40, 15, 3.2, 3.2, 0);
    EXPECT_EQ(line(3).x2, 25);
    EXPECT_EQ(line(5).x2, 0);
}

TEST_F(SteelSection, LightAngleAndLightGaugeStud)
{
    // The legs end square over the full thickness, with no toe arcs, so the only arcs are the two
    // of the bend.
    keisan(KeiL, 0, 0, 0, 50, 50, 3.2, 3.2, 3.2, 0);
    ASSERT_EQ(count(), 8u);
    EXPECT_TRUE(IsArc(line(7), 6.4, 6.4, 6.4, 180, 270));
    EXPECT_TRUE(IsArc(line(8), 6.4, 6.4, 3.2, 180, 270));
    EXPECT_TRUE(IsLine(line(5), 50, 0, 50, 3.2));
    EXPECT_TRUE(IsLine(line(6), 0, 50, 3.2, 50));

    // The straight inner part runs from 10 + 5 = 15 to 65 - 15 = 50. The slanted lines lead from
    // the lips' ends at x = 45 back by 5 to x = 40.
    keisan(Keitetu, 0, 0, 0, 65, 45, 10, 5, 5, 0);
    ASSERT_EQ(count(), 11u);
    EXPECT_TRUE(IsLine(line(5), 5, 15, 5, 50));
    EXPECT_TRUE(IsLine(line(10), 45, 10, 40, 15));
    EXPECT_TRUE(IsLine(line(11), 45, 55, 40, 50));
    keisan(Keitetu, 2, 0, 0, 65, 45, 10, 5, 5, 0);
    // The inner pair lies at 15 and 50, the heights where the section's inner face starts and
    // ends.
    const double ye[] = {0, 65, 15, 50};
    ASSERT_EQ(count(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(rec(i).y1, ye[i]) << i;
    BuzaiSettei.BuzaiMeiHan = 1;
    keisan(Keitetu, 0, 0, 0, 65, 45, 10, 5, 5, 0);
    EXPECT_EQ(obj.FBStrData.value(0), QStringLiteral(u"[ -65×45"));
}

// ---- Every family ----

TEST_F(SteelSection, RecordCountsAndLabelsOfEveryFamily)
{
    struct Case {
        uint8_t kind;
        // The member H hides the enumerator only inside the struct. In the rows below, a leading H
        // is still the kind.
        double H, B, tw, tf, r, r2;
        size_t section, plan, elevation;
        const char16_t* label;
    } const cases[] = {
        {H, 300, 150, 6.5, 9, 13, 0, 16, 4, 4, u"Ｈ-300×150×6.5×9"},
        {Kaku, 100, 100, 3.2, 3.2, 3.2, 0, 16, 4, 4, u"□-100×100×3.2"},
        {Maru, 101.6, 4.2, 0, 0, 0, 0, 2, 4, 4, u"○-101.6×4.2"},
        {C, 100, 50, 20, 2.3, 2.3, 0, 20, 4, 6, u"Ｃ-100×50×20×2.3"},
        {L, 100, 75, 7, 10, 5, 0, 9, 3, 3, u"Ｌ-100×75×7"},
        {Mizo, 150, 75, 6.5, 10, 10, 5, 12, 3, 4, u"[-150×75×6.5×10"},
        {CT, 62.5, 125, 6.5, 9, 10, 0, 10, 4, 3, u"CT-62.5×125×6.5×9"},
        {I, 300, 150, 10, 18.5, 19, 9.5, 20, 4, 4, u"Ｉ-300×150×10×18.5"},
        {AtL, 200, 90, 9, 14, 14, 7, 8, 3, 3, u"Ｌ-200×90×9×14"},
        {KeiMizo, 100, 50, 50, 2.3, 2.3, 0, 12, 3, 4, u"[ -100×50×50×2.3"},
        {KeiL, 60, 60, 3.2, 3.2, 3.2, 0, 8, 3, 3, u"Ｌ-60×60×3.2"},
        {Keitetu, 65, 45, 10, 5, 5, 0, 11, 2, 4, u"[ -65×45"},
    };
    for (const Case& c : cases) {
        const size_t want[3] = {c.section, c.plan, c.elevation};
        for (uint8_t display = 0; display < 3; ++display) {
            // The name switch was left on by the previous row, and without this reset each later
            // kind would give one text instead of its figure.
            BuzaiSettei.BuzaiMeiHan = 0;
            keisan(c.kind, display, 0, 0, c.H, c.B, c.tw, c.tf, c.r, c.r2);
            EXPECT_EQ(count(), want[display]) << int(c.kind) << " display " << int(display);
            // The section has no strip lines, so the length check is for plan and elevation only.
            // There each line must run 10 from left to right, whatever the sizes.
            if (display == 0)
                continue;
            for (size_t i = 0; i < count(); ++i)
                EXPECT_NEAR(rec(i).x2 - rec(i).x1, 10, 1e-12) << int(c.kind) << " strip line " << i;
        }
        BuzaiSettei.BuzaiMeiHan = 1;
        // Asked for in the plan display on purpose: the name switch overrides the display type, so
        // one text comes out in place of the strip.
        keisan(c.kind, 1, 0, 0, c.H, c.B, c.tw, c.tf, c.r, c.r2);
        EXPECT_EQ(count(), 1u) << int(c.kind);
        EXPECT_EQ(obj.FBStrData, QStringList{QString::fromUtf16(c.label)}) << int(c.kind);
    }
}

} // namespace

} // namespace steel_section_figures_test
