// A layer group's scale change: what of the group is multiplied (figures,
// fills, pictures, the group's copy data, the journal) and what stays, and
// the conversion of the copy data to the write group's scale.

#include "model/tdrawinp.h"
#include "model/undo.h"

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

Rdata GroupLine(uint8_t glp, double x1, double y1, double x2, double y2)
{
    Rdata d = Figure(DrSen, glp);
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    d.sflg10 = 7;
    d.sflg11 = 8;
    return d;
}

TEST(GroupScale, EveryKindOfTheGroupKeepsItsRealSize)
{
    Tdrawinp st;
    Rdata line = GroupLine(3, 1, 1, 2, 2);
    Rdata arc = Figure(Dren, 3);
    arc.ex1 = 5, arc.ey1 = 6, arc.r = 5, arc.henpei = 0.5, arc.kaisikaku = 30, arc.syurokaku = 60,
    arc.katamuki = 10;
    Rdata point = Figure(DrTen, 3);
    point.tx1 = 8, point.ty1 = 9;
    Rdata text = Figure(DrMozi, 3);
    text.mx1 = 1, text.my1 = 2, text.mx2 = 11, text.my2 = 2, text.m_h = 35, text.m_w = 30,
    text.kakudo = 15;
    Rdata tri = Figure(Drsankaku, 3);
    tri.px1 = 1, tri.py1 = 2, tri.px2 = 3, tri.py2 = 4, tri.px3 = 5, tri.py3 = 6;
    Rdata box = GroupLine(3, 1, 2, 3, 4);
    box.ztyp = DrBox;
    Rdata other = GroupLine(4, 1, 2, 3, 4);
    for (const Rdata& d : {line, arc, point, text, tri, box, other})
        st.Fdata.push_back(d);
    // A hidden layer of the group is scaled like any other.
    st.FRead_Check[3][0] = LayerHidden;
    st.iro_add(Rironuri{1, 2, 0, 3, 13});
    st.iro_add(Rironuri{1, 2, 0, 4, 13});
    st.MyBitMapData[0].FileName = QStringLiteral("a.png");
    st.MyBitMapData[0].glp = 3;
    st.MyBitMapData[0].x1 = 10, st.MyBitMapData[0].y2 = 20, st.MyBitMapData[0].Hi_ritu = 1.5;
    st.MyBitMapData[1].FileName = QStringLiteral("b.png");
    st.MyBitMapData[1].glp = 4;
    st.MyBitMapData[1].x1 = 10;
    st.MyBitMapData[2].glp = 3; // a free slot, whatever its group
    st.MyBitMapData[2].x1 = 10;

    st.Scale_Hen(3, false, 2.0);

    const Rdata& l = st.Fdata[0];
    EXPECT_EQ(l.x1, 2);
    EXPECT_EQ(l.y1, 2);
    EXPECT_EQ(l.x2, 4);
    EXPECT_EQ(l.y2, 4);
    EXPECT_EQ(l.sflg10, 0);
    EXPECT_EQ(l.sflg11, 0);
    const Rdata& a = st.Fdata[1];
    EXPECT_EQ(a.ex1, 10);
    EXPECT_EQ(a.ey1, 12);
    EXPECT_EQ(a.r, 10);
    // Shape and angles stay.
    EXPECT_EQ(a.henpei, 0.5);
    EXPECT_EQ(a.kaisikaku, 30);
    EXPECT_EQ(a.syurokaku, 60);
    EXPECT_EQ(a.katamuki, 10);
    EXPECT_EQ(st.Fdata[2].tx1, 16);
    EXPECT_EQ(st.Fdata[2].ty1, 18);
    // A text moves; its size on paper and its angle stay.
    const Rdata& t = st.Fdata[3];
    EXPECT_EQ(t.mx1, 2);
    EXPECT_EQ(t.my1, 4);
    EXPECT_EQ(t.mx2, 22);
    EXPECT_EQ(t.m_h, 35);
    EXPECT_EQ(t.m_w, 30);
    EXPECT_EQ(t.kakudo, 15);
    // Solid triangles and rectangles follow their group.
    EXPECT_EQ(st.Fdata[4].px3, 10);
    EXPECT_EQ(st.Fdata[4].py3, 12);
    EXPECT_EQ(st.Fdata[5].x2, 6);
    // Another group, its fills and pictures stay.
    EXPECT_EQ(st.Fdata[6].x2, 3);
    EXPECT_EQ(st.Fdata[6].sflg10, 7);
    EXPECT_EQ(st.Fironuri[0].x, 2);
    EXPECT_EQ(st.Fironuri[1].x, 1);
    EXPECT_EQ(st.MyBitMapData[0].x1, 20);
    EXPECT_EQ(st.MyBitMapData[0].y2, 40);
    EXPECT_EQ(st.MyBitMapData[0].Hi_ritu, 1.5);
    EXPECT_EQ(st.MyBitMapData[1].x1, 10);
    EXPECT_EQ(st.MyBitMapData[2].x1, 10);
}

TEST(GroupScale, CopyDataFollowsItsGroupOrAllOfItInThePlacingModes)
{
    struct Case {
        const char* name;
        bool zukeiHen;
        double bai;
        double group3x2, group5x2; // the copy items' x2 afterwards
        uint16_t group5Sflg10;
    };
    const Case cases[] = {
        {"group items only", false, 2, 4, 2, 7},
        {"every item in a placing mode", true, 2, 4, 4, 0},
        {"factor 1 still clears the work marks", false, 1, 2, 2, 7},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        st.Copydata_add(GroupLine(3, 1, 1, 2, 2), 200);
        st.Copydata_add(GroupLine(5, 1, 1, 2, 2), 200);
        Rdata fig = GroupLine(3, 1, 1, 2, 2);
        st.Fdata.push_back(fig);
        st.Scale_Hen(3, c.zukeiHen, c.bai);
        EXPECT_EQ(st.FCopydata[0].x2, c.group3x2) << c.name;
        EXPECT_EQ(st.FCopydata[1].x2, c.group5x2) << c.name;
        EXPECT_EQ(st.FCopydata[0].sflg10, 0) << c.name;
        EXPECT_EQ(st.FCopydata[0].sflg11, 0) << c.name;
        EXPECT_EQ(st.FCopydata[1].sflg10, c.group5Sflg10) << c.name;
        EXPECT_EQ(st.Fdata[0].x2, 2 * c.bai) << c.name;
        EXPECT_EQ(st.Fdata[0].sflg10, 0) << c.name;
    }
}

TEST(GroupScale, TheJournalFollowsSoAnUndoRestoresTheRealSize)
{
    Tdrawinp st;
    st.data_add(GroupLine(3, 1, 1, 2, 2));
    st.data_add(GroupLine(4, 1, 1, 2, 2));
    // The last operation deleted both lines.
    st.BeginOperation();
    st.data_del(1);
    st.data_del(0);
    ASSERT_TRUE(st.Fdata.empty());
    ASSERT_EQ(st.FDdata.size(), 2u);

    st.Scale_Hen(3, false, 2.0); // the scale of group 3 halves

    const UndoResult u = UndoJournal(st, FlgNone);
    EXPECT_EQ(u.added, 2);
    ASSERT_EQ(st.Fdata.size(), 2u);
    for (const Rdata& d : st.Fdata) {
        const double expect = d.glp == 3 ? 4 : 2;
        EXPECT_EQ(d.x2, expect) << "group " << int(d.glp);
        EXPECT_EQ(d.y2, expect) << "group " << int(d.glp);
    }

    // The same for an added figure: redo after undo puts it back at the new size.
    Tdrawinp st2;
    st2.data_add(GroupLine(3, 1, 1, 2, 2));
    UndoJournal(st2, FlgNone); // undo: the line is gone
    ASSERT_TRUE(st2.Fdata.empty());
    st2.Scale_Hen(3, false, 0.5);
    UndoJournal(st2, FlgNone); // redo
    ASSERT_EQ(st2.Fdata.size(), 1u);
    EXPECT_EQ(st2.Fdata[0].x2, 1);
}

TEST(GroupScale, CopyDataFromItsSourceGroupsScaleToTheWriteGroups)
{
    Tdrawinp st;
    st.Copydata_add(GroupLine(2, 1, 0, 2, 0), 1);
    st.Copydata_add(GroupLine(0, 1, 0, 2, 0), 1);
    std::array<double, 16> source{}, target{};
    source.fill(50);
    source[2] = 100;
    target.fill(1);
    target[0] = 50;
    for (const int kakikomi : {0, 1, 2}) {
        Tdrawinp s2;
        s2.Copydata_add(GroupLine(2, 1, 0, 2, 0), 1);
        s2.ScaleCopydata_Hen(0, kakikomi, source, target);
        EXPECT_EQ(s2.FCopydata[0].x2, 4) << "the write mode does not change the factor";
    }
    st.ScaleCopydata_Hen(0, 0, source, target);
    EXPECT_EQ(st.FCopydata[0].x2, 4); // 100 / 50
    EXPECT_EQ(st.FCopydata[0].glp, 2);
    EXPECT_EQ(st.FCopydata[1].x2, 2); // 50 / 50
    EXPECT_EQ(st.FCopydata[1].sflg10, 0);
    // A zero scale changes nothing rather than collapsing the copy.
    target[0] = 0;
    st.ScaleCopydata_Hen(0, 0, source, target);
    EXPECT_EQ(st.FCopydata[0].x2, 4);
    source[2] = 0;
    target[0] = 50;
    st.ScaleCopydata_Hen(0, 0, source, target);
    EXPECT_EQ(st.FCopydata[0].x2, 4);
}

} // namespace

} // namespace group_scale_test
