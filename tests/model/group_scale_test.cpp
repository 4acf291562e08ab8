#include "model/tdrawinp.h"

#include <gtest/gtest.h>

namespace group_scale_test {

namespace {

Rdata Figure(ZuDrawType kind, uint8_t glp)
{
    Rdata d;
    d.ztyp = kind;
    d.glp = glp;
    d.col = 1;
    d.typ = 1;
    return d;
}

TEST(GroupScale, EveryKindOfTheGroupKeepsItsRealSize)
{
    Tdrawinp st;
    Rdata line = Figure(DrSen, 2);
    line.x1 = 1, line.y1 = 2, line.x2 = 3, line.y2 = 4;
    Rdata arc = Figure(Dren, 2);
    arc.ex1 = 5, arc.ey1 = 6, arc.r = 7, arc.henpei = 0.5, arc.kaisikaku = 30, arc.syurokaku = 60,
    arc.katamuki = 10;
    Rdata point = Figure(DrTen, 2);
    point.tx1 = 8, point.ty1 = 9;
    Rdata tri = Figure(Drsankaku, 2);
    tri.px1 = 1, tri.py1 = 2, tri.px2 = 3, tri.py2 = 4, tri.px3 = 5, tri.py3 = 6;
    Rdata other = Figure(DrSen, 3);
    other.x1 = 1, other.y1 = 2, other.x2 = 3, other.y2 = 4;
    for (const Rdata& d : {line, arc, point, tri, other})
        ASSERT_TRUE(st.Filedata_add(d));
    st.iro_add(Rironuri{1, 2, 0, 2, 13});
    st.iro_add(Rironuri{1, 2, 0, 3, 13});
    st.MyBitMapData[0].FileName = QStringLiteral("a.png");
    st.MyBitMapData[0].glp = 2;
    st.MyBitMapData[0].x1 = 10, st.MyBitMapData[0].y2 = 20;
    st.MyBitMapData[1].FileName = QStringLiteral("b.png");
    st.MyBitMapData[1].glp = 3;
    st.MyBitMapData[1].x1 = 10;
    st.Copydata_add(line, 1);

    st.Scale_Hen(2, false, 2.0);

    const Rdata& l = st.Fdata[0];
    EXPECT_EQ(l.x1, 2);
    EXPECT_EQ(l.y1, 4);
    EXPECT_EQ(l.x2, 6);
    EXPECT_EQ(l.y2, 8);
    const Rdata& a = st.Fdata[1];
    EXPECT_EQ(a.ex1, 10);
    EXPECT_EQ(a.ey1, 12);
    EXPECT_EQ(a.r, 14);
    // Shape and angles stay.
    EXPECT_EQ(a.henpei, 0.5);
    EXPECT_EQ(a.kaisikaku, 30);
    EXPECT_EQ(a.syurokaku, 60);
    EXPECT_EQ(a.katamuki, 10);
    EXPECT_EQ(st.Fdata[2].tx1, 16);
    EXPECT_EQ(st.Fdata[2].ty1, 18);
    EXPECT_EQ(st.Fdata[3].px3, 10);
    EXPECT_EQ(st.Fdata[3].py3, 12);
    // Another group, its fills and pictures, and the copy data stay.
    EXPECT_EQ(st.Fdata[4].x2, 3);
    EXPECT_EQ(st.Fironuri[0].x, 2);
    EXPECT_EQ(st.Fironuri[1].x, 1);
    EXPECT_EQ(st.MyBitMapData[0].x1, 20);
    EXPECT_EQ(st.MyBitMapData[0].y2, 40);
    EXPECT_EQ(st.MyBitMapData[1].x1, 10);
    EXPECT_EQ(st.FCopydata[0].x1, 1);

    // In the copy modes the pending copy follows.
    st.Scale_Hen(2, true, 0.5);
    EXPECT_EQ(st.Fdata[0].x2, 3);
    EXPECT_EQ(st.FCopydata[0].x2, 1.5);
}

TEST(GroupScale, CopyDataFromItsSourceGroupsScaleToTheWriteGroups)
{
    Tdrawinp st;
    Rdata a = Figure(DrSen, 0);
    a.x1 = 1, a.x2 = 2;
    Rdata b = Figure(DrSen, 1);
    b.x1 = 1, b.x2 = 2;
    st.Copydata_add(a, 1);
    st.Copydata_add(b, 1);
    std::array<double, 16> source{}, target{};
    source.fill(100);
    source[1] = 200;
    target.fill(50);
    st.ScaleCopydata_Hen(5, 0, source, target);
    EXPECT_EQ(st.FCopydata[0].x2, 4); // 100 / 50
    EXPECT_EQ(st.FCopydata[1].x2, 8); // 200 / 50
    // A zero scale changes nothing rather than collapsing the copy.
    target[5] = 0;
    st.ScaleCopydata_Hen(5, 0, source, target);
    EXPECT_EQ(st.FCopydata[1].x2, 8);
    source[1] = 0;
    target[5] = 50;
    st.ScaleCopydata_Hen(5, 0, source, target);
    EXPECT_EQ(st.FCopydata[1].x2, 8);
}

} // namespace

} // namespace group_scale_test
