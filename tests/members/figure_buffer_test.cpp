// The figure buffer on its own: real millimetres divided by the write
// group's scale, the fields each record carries and the zero fields it does
// not, the arcs and texts it drops, and where a text's anchor puts it.

#include "members/figure_buffer.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <cstring>

namespace figure_buffer_test {

namespace {

TRRmoziretu2 Styles()
{
    TRRmoziretu2 s{};
    for (Rmoziretu2& st : s) {
        st.Haba = 25;
        st.takasa = 25;
        st.Pitch = 0;
    }
    s[3].Haba = 30; // 3.0 mm wide, 4.0 mm high, 0.5 mm apart
    s[3].takasa = 40;
    s[3].Pitch = 5;
    return s;
}

// The record with the fields a routine sets put back to zero: all bytes 0.
bool RestIsZero(Rdata r)
{
    r.ztyp = DrSen;
    r.typ = r.col = r.lay = r.no = 0;
    r.x1 = r.y1 = r.x2 = r.y2 = 0;
    const Rdata zero{};
    return std::memcmp(&r, &zero, sizeof r) == 0;
}

class Buffer : public ::testing::Test {
protected:
    TRRmoziretu2 styles = Styles();
};

TEST_F(Buffer, RealLengthsBecomePaperLengthsOfTheWriteGroup)
{
    FigureBuffer at50(50, styles), at100(100, styles);
    for (FigureBuffer* b : {&at50, &at100})
        b->AddLineRecord(1, 2, -3000, 0, 3000, 100, 5);
    const Rdata& l = at50.Copydata.at(0);
    EXPECT_EQ(l.ztyp, DrSen);
    EXPECT_DOUBLE_EQ(l.x2 - l.x1, 120.0);
    EXPECT_DOUBLE_EQ(l.y2, 2.0);
    EXPECT_DOUBLE_EQ(at100.Copydata.at(0).x2 - at100.Copydata.at(0).x1, 60.0);
    EXPECT_EQ(l.typ, 1);
    EXPECT_EQ(l.col, 2);
    EXPECT_EQ(l.lay, 5);
    EXPECT_EQ(l.glp, 0);
    EXPECT_TRUE(RestIsZero(l));
    EXPECT_EQ(at50.Kazu(), 1);
    // A scale of 0 divides by 1.
    FigureBuffer zero(0, styles);
    zero.AddLineRecord(1, 1, 0, 0, 7, 0, 0);
    EXPECT_EQ(zero.Copydata.at(0).x2, 7.0);
}

TEST_F(Buffer, ArcsAndPointsCarryTheirFieldsAndNothingElse)
{
    FigureBuffer b(50, styles);
    b.AddArcRecord(1, 3, 100, 200, 50, 1, 90, 180, 30, 7);
    b.AddArcRecord(1, 3, 100, 200, 0.004, 1, 0, 90, 0, 7); // 0.00008 on paper: dropped
    b.AddArcRecord(1, 3, 100, 200, 0.005, 1, 0, 90, 0, 7); // 0.0001: kept
    b.AddPointRecord(4, 2, 500, -50);
    ASSERT_EQ(b.Kazu(), 3);
    Rdata a = b.Copydata[0];
    EXPECT_EQ(a.ztyp, Dren);
    EXPECT_DOUBLE_EQ(a.ex1, 2.0);
    EXPECT_DOUBLE_EQ(a.ey1, 4.0);
    EXPECT_DOUBLE_EQ(a.r, 1.0);
    EXPECT_EQ(a.henpei, 1.0);
    EXPECT_EQ(a.kaisikaku, 90.0);
    EXPECT_EQ(a.syurokaku, 180.0);
    EXPECT_EQ(a.katamuki, 30.0);
    EXPECT_EQ(a.col, 3);
    EXPECT_EQ(a.lay, 7);
    a.ex1 = a.ey1 = a.r = a.henpei = a.kaisikaku = a.syurokaku = a.katamuki = 0;
    EXPECT_TRUE(RestIsZero(a));
    Rdata p = b.Copydata[2];
    EXPECT_EQ(p.ztyp, DrTen);
    EXPECT_EQ(p.typ, 1);
    EXPECT_EQ(p.col, 4);
    EXPECT_EQ(p.lay, 2);
    EXPECT_DOUBLE_EQ(p.tx1, 10.0);
    EXPECT_DOUBLE_EQ(p.ty1, -1.0);
    p.tx1 = p.ty1 = 0;
    EXPECT_TRUE(RestIsZero(p));
}

TEST_F(Buffer, TextsKeepTheirStringAndStyleAndDropWhenEmpty)
{
    FigureBuffer b(1, styles);
    b.AddTextRecord(QString(), 0, 0, 0, 3, 0, 0);
    EXPECT_EQ(b.Kazu(), 0);
    EXPECT_TRUE(b.MyStrList.isEmpty());
    b.AddTextRecord(QStringLiteral("ST D13-@250"), 0, 10, 20, 3, 6, 0);
    b.AddTextRecord(QStringLiteral("4-D22"), 0, 10, 20, 2, 6, 45);
    ASSERT_EQ(b.Kazu(), 2);
    EXPECT_EQ(b.MyStrList, QStringList({QStringLiteral("ST D13-@250"), QStringLiteral("4-D22")}));
    const Rdata& t = b.Copydata[1];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.s, 1);
    EXPECT_EQ(t.no, 2);
    EXPECT_EQ(t.col, 2);
    EXPECT_EQ(t.lay, 6);
    EXPECT_EQ(t.y_t, 0);
    EXPECT_EQ(t.kakudo, 45.0);
    EXPECT_EQ(t.typ, 0);
    EXPECT_EQ(t.glp, 0);
}

TEST_F(Buffer, TheAnchorPlacesTheBaseAndEndPoints)
{
    const FigureBuffer b(1, styles);
    const QString wide = QStringLiteral("木断面"); // 3 x 3.0 + 2 x 0.5 = 10.0 mm
    struct Case {
        uint8_t anchor;
        double angle;
        double bx, by; // base point from an anchor at (100, 50)
        double ex, ey; // end point
    } const cases[] = {
        {0, 0, 100, 50, 110, 50},
        {3, 0, 90, 48, 100, 48},
        {6, 0, 95, 48, 105, 48},
        {6, 90, 102, 45, 102, 55}, // h/2 to the right, w/2 below
        {4, 0, 90, 46, 100, 46},
        {9, 0, 100, 50, 110, 50}, // any other code as 0
    };
    for (const Case& c : cases) {
        double x = 100, y = 50, x2 = 0, y2 = 0;
        b.TextAnchorOffset(x, y, x2, y2, c.angle, wide, c.anchor, 3);
        EXPECT_NEAR(x, c.bx, 1e-9) << int(c.anchor) << " " << c.angle;
        EXPECT_NEAR(y, c.by, 1e-9) << int(c.anchor) << " " << c.angle;
        EXPECT_NEAR(x2, c.ex, 1e-9) << int(c.anchor) << " " << c.angle;
        EXPECT_NEAR(y2, c.ey, 1e-9) << int(c.anchor) << " " << c.angle;
    }
    // Half-width characters count half, and so does the gap after them.
    double x = 0, y = 0, x2 = 0, y2 = 0;
    b.TextAnchorOffset(x, y, x2, y2, 0, QStringLiteral("4-D22"), 2, 3);
    EXPECT_NEAR(x, -(5 * 1.5 + 4 * 0.25), 1e-9);
    // The text record is placed on paper: the anchor divided first.
    FigureBuffer at10(10, styles);
    at10.AddTextRecord(wide, 3, 1000, 500, 3, 0, 0);
    EXPECT_NEAR(at10.Copydata[0].mx1, 90, 1e-9);
    EXPECT_NEAR(at10.Copydata[0].my1, 48, 1e-9);
}

} // namespace

} // namespace figure_buffer_test
