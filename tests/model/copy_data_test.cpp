// Filling the copy data from the drawing: the marked figures (Copy_add) and
// whole layer groups or layers (All_GlLay_Copyadd).

#include "model/tdrawinp.h"

#include "store_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace copy_data_test {

using namespace storetest;

namespace {

// The record comes in by value, so the caller's figure stays unmarked and only the returned one
// carries the mark.
Rdata Marked(Rdata r)
{
    r.flg = FlgMarked;
    return r;
}

// The corners are (x, 1), (x + 1, 1) and (x, 2), so a shift along x would show in px1 and px2.
Rdata Triangle(double x)
{
    Rdata r;
    r.ztyp = Drsankaku;
    r.col = 2;
    r.px1 = x;
    r.py1 = 1;
    r.px2 = x + 1;
    r.py2 = 1;
    r.px3 = x;
    r.py3 = 2;
    return r;
}

} // namespace

// ---- Copy_add ----

TEST(CopyDataFill, MarkedFiguresOfEditableLayersAreCopiedShifted)
{
    Tdrawinp st;
    Rdata line = Marked(Line(0, 0, 4, 0));
    // Both work values start above zero, as otherwise the check that Copy_add resets them would
    // prove nothing.
    line.sflg10 = 7;
    line.sflg11 = 3;
    line.Pflg = 2;
    line.col = 6;
    st.data_add(line);
    st.data_add(Marked(Text(st, QStringLiteral("壁ｶﾍﾞ"))));
    Rdata arc = Marked(Circle(1, 2, 3));
    arc.kaisikaku = 10;
    arc.syurokaku = 80;
    st.data_add(arc);
    st.data_add(Marked(Point(5, 6)));
    st.data_add(Line(0, 0, 9, 9)); // not marked
    // Taken after the last figure is added and before the copy, so the comparison below shows that
    // copying a text leaves the drawing's own strings alone.
    const QStringList strings = st.FStrList;

    st.Copy_add(10, -5);

    // Four of the five figures arrive, in drawing order. A wrong count has to stop the test here,
    // because the lines below index the list directly.
    ASSERT_EQ(st.FCopydata.size(), 4u);
    const Rdata& l = st.FCopydata[0];
    EXPECT_EQ(l.ztyp, DrSen);
    EXPECT_EQ(l.x1, 10.0);
    EXPECT_EQ(l.y1, -5.0);
    EXPECT_EQ(l.x2, 14.0);
    EXPECT_EQ(l.y2, -5.0);
    EXPECT_EQ(l.sflg10, 0);
    EXPECT_EQ(l.sflg11, 0);
    EXPECT_EQ(l.Pflg, 2) << "the stretch mark travels with the copy";
    EXPECT_EQ(l.col, 6) << "colours are kept";
    EXPECT_EQ(l.flg, FlgNone);

    // The text runs from (1, 2) to (10, 2) in the drawing, so the shift (10, -5) gives (11, -3)
    // and (20, -3).
    const Rdata& t = st.FCopydata[1];
    EXPECT_EQ(t.mx1, 11.0);
    EXPECT_EQ(t.my1, -3.0);
    EXPECT_EQ(t.mx2, 20.0);
    EXPECT_EQ(t.my2, -3.0);
    ASSERT_EQ(st.FDDStrList.size(), 1);
    // In the copy, s is an index into FDDStrList, no longer into FStrList.
    EXPECT_EQ(t.s, 0);
    EXPECT_EQ(st.FDDStrList.at(0), QStringLiteral("壁ｶﾍﾞ"));
    EXPECT_EQ(st.FStrList, strings);

    // Only the centre moves, from (1, 2) to (11, -3); radius and angles do not depend on the
    // position.
    const Rdata& c = st.FCopydata[2];
    EXPECT_EQ(c.ex1, 11.0);
    EXPECT_EQ(c.ey1, -3.0);
    EXPECT_EQ(c.r, 3.0);
    EXPECT_EQ(c.kaisikaku, 10.0);
    EXPECT_EQ(c.syurokaku, 80.0);

    const Rdata& p = st.FCopydata[3];
    EXPECT_EQ(p.tx1, 15.0);
    EXPECT_EQ(p.ty1, 1.0);

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(st.Fdata[static_cast<size_t>(i)].flg, FlgMarked) << "the sources stay marked";
}

TEST(CopyDataFill, NothingIsTakenFromUnmarkedOrNonEditableFigures)
{
    // A figure is taken when it carries FlgMarked and its layer is editable. Each case breaks just
    // one of these two conditions.
    struct Case {
        const char* name;
        uint8_t flg;
        uint8_t layerState;
    };
    for (const Case c : {Case{"unmarked", FlgNone, LayerEditable},
                         Case{"remembered mark", FlgWasMarked, LayerEditable},
                         Case{"hidden layer", FlgMarked, LayerHidden},
                         Case{"display-only layer", FlgMarked, LayerDisplayOnly}}) {
        Tdrawinp st;
        Rdata l = Line(0, 0, 1, 0, 3, 4);
        l.flg = c.flg;
        st.data_add(l);
        // The text shows that a skipped figure leaves no string behind: an entry without its text
        // would remain in FDDStrList.
        Rdata t = Text(st, QStringLiteral("x"), 3, 4);
        t.flg = c.flg;
        st.data_add(t);
        st.FRead_Check[3][4] = c.layerState;
        st.Copy_add(0, 0);
        EXPECT_TRUE(st.FCopydata.empty()) << c.name;
        EXPECT_TRUE(st.FDDStrList.isEmpty()) << c.name;
    }
}

TEST(CopyDataFill, OtherKindsAreCopiedUnshifted)
{
    Tdrawinp st;
    st.data_add(Marked(Triangle(1)));
    Rdata box = Marked(Line(1, 1, 3, 3));
    box.ztyp = DrBox;
    st.data_add(box);
    // With a shift of 10 along x, px1 stays 1 and the rectangle's x1 stays 1, while the mark is
    // still cleared as for the other kinds.
    st.Copy_add(10, 0);
    ASSERT_EQ(st.FCopydata.size(), 2u);
    EXPECT_EQ(st.FCopydata[0].ztyp, Drsankaku);
    EXPECT_EQ(st.FCopydata[0].px1, 1.0);
    EXPECT_EQ(st.FCopydata[0].px2, 2.0);
    EXPECT_EQ(st.FCopydata[0].flg, FlgNone);
    EXPECT_EQ(st.FCopydata[1].ztyp, DrBox);
    EXPECT_EQ(st.FCopydata[1].x1, 1.0);
    EXPECT_EQ(st.FCopydata[1].x2, 3.0);
}

TEST(CopyDataFill, AppendsToWhatTheCopyDataHoldsAndDropsZeroLengthLines)
{
    Tdrawinp st;
    // The copy data starts with one figure and one string that do not belong together, so the new
    // text must take its index from the string list (1), whatever the number of figures.
    st.Copydata_add(Point(0, 0), 200);
    st.FDDStrList.append(QStringLiteral("earlier"));
    st.data_add(Marked(Line(2, 2, 2, 2)));
    st.data_add(Marked(Text(st, QStringLiteral("b"))));
    st.Copy_add(0, 0);
    ASSERT_EQ(st.FCopydata.size(), 2u);
    EXPECT_EQ(st.FCopydata[0].ztyp, DrTen);
    EXPECT_EQ(st.FCopydata[1].ztyp, DrMozi);
    EXPECT_EQ(st.FCopydata[1].s, 1) << "each text gets its own new last string entry";
    EXPECT_EQ(st.FDDStrList, (QStringList{QStringLiteral("earlier"), QStringLiteral("b")}));
}

TEST(CopyDataFill, DamagedFiguresAreLeftOutWithoutReadingOutOfRange)
{
    Tdrawinp st;
    Rdata bad = Marked(Text(st, QStringLiteral("a")));
    bad.s = 5;
    // These records go straight into Fdata, because the test needs values in the list just as they
    // are. The drawing has one string, so slots 5 and -1 both miss it.
    st.Fdata.push_back(bad);
    bad.s = -1;
    st.Fdata.push_back(bad);
    Rdata stray = Marked(Line(0, 0, 1, 0));
    // Groups and layers run from 0 to 15. Group 16 and layer 200 would index past the FRead_Check
    // table if they were looked up unchecked.
    stray.glp = 16;
    st.Fdata.push_back(stray);
    stray.glp = 0;
    stray.lay = 200;
    st.Fdata.push_back(stray);
    st.Fdata.push_back(Marked(Line(0, 0, 1, 1)));

    st.Copy_add(0, 0);
    ASSERT_EQ(st.FCopydata.size(), 1u);
    EXPECT_EQ(st.FCopydata[0].x2, 1.0);
    EXPECT_TRUE(st.FDDStrList.isEmpty());

    // The second half needs empty copy data and no marks, so that whatever is found afterwards
    // comes from All_GlLay_Copyadd alone.
    st.CopyData_cls();
    for (Rdata& f : st.Fdata)
        f.flg = FlgNone;
    st.All_GlLay_Copyadd(true, 0, 0, 0, 0, 0);
    ASSERT_EQ(st.FCopydata.size(), 1u);
    EXPECT_TRUE(st.FDDStrList.isEmpty());
    // Figures 0 to 3 are the damaged ones and figure 4 is the sound line. A mark on a figure that
    // was not copied would lose it when the marked sources are deleted.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(st.Fdata[i].flg, FlgNone) << "a figure not copied is not marked for deletion";
    EXPECT_EQ(st.Fdata[4].flg, FlgMarked);
}

// ---- All_GlLay_Copyadd ----

TEST(CopyDataLayer, TakesAndExchangesByTheTable)
{
    // (group, layer) of the drawing's figures, in list order.
    const std::vector<std::pair<uint8_t, uint8_t>> cells = {{0, 0}, {0, 1}, {1, 0}, {0, 2},
                                                            {1, 1}, {2, 1}};
    // With typ 0 the figures keep their cell; with typ 1 the two groups or layers change places in
    // the copy. The value gl selects whole groups (true) or a single layer of group maeGl (false).
    struct Case {
        const char* name;
        uint8_t typ;
        bool gl;
        uint8_t maeGl, maeLay, atoGl, atoLay;
        // Taken figures (indices into cells) and their (group, layer) in the copy.
        std::vector<std::pair<size_t, std::pair<uint8_t, uint8_t>>> taken;
    };
    // A 9 stands where the call does not use the argument; no figure lies in group or layer 9. In
    // the group exchange, figure 3 goes from (0, 2) to (1, 2) and figure 2 from (1, 0) to (0, 0),
    // while figure 5 in group 2 is left out.
    const Case cases[] = {
        {"whole group", 0, true, 0, 9, 9, 9, {{0, {0, 0}}, {1, {0, 1}}, {3, {0, 2}}}},
        {"one layer", 0, false, 0, 1, 9, 9, {{1, {0, 1}}}},
        {"group exchange",
         1,
         true,
         0,
         9,
         1,
         9,
         {{0, {1, 0}}, {1, {1, 1}}, {2, {0, 0}}, {3, {1, 2}}, {4, {0, 1}}}},
        // Layer 1 of groups 1 and 2 is not taken: only group Mae_Gl counts.
        {"layer exchange", 1, false, 0, 0, 9, 1, {{0, {0, 1}}, {1, {0, 0}}}},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        // The second line end encodes the cell as (1 + group, 1 + layer), so a copied item can be
        // traced to its source even after its group and layer were exchanged.
        for (const auto& [g, l] : cells)
            st.data_add(Line(0, 0, 1 + g, 1 + l, g, l));
        st.All_GlLay_Copyadd(c.gl, c.maeGl, c.maeLay, c.typ, c.atoGl, c.atoLay);

        ASSERT_EQ(st.FCopydata.size(), c.taken.size()) << c.name;
        std::vector<bool> marked(cells.size(), false);
        for (size_t k = 0; k < c.taken.size(); ++k) {
            const auto& [src, target] = c.taken[k];
            marked[src] = true;
            const Rdata& item = st.FCopydata[k];
            EXPECT_EQ(item.x2, 1.0 + cells[src].first) << c.name << " item " << k;
            EXPECT_EQ(item.y2, 1.0 + cells[src].second) << c.name << " item " << k;
            EXPECT_EQ(item.glp, target.first) << c.name << " item " << k;
            EXPECT_EQ(item.lay, target.second) << c.name << " item " << k;
            EXPECT_EQ(item.flg, FlgNone) << c.name;
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(st.Fdata[i].flg, marked[i] ? FlgMarked : FlgNone) << c.name << " figure " << i;
            EXPECT_EQ(st.Fdata[i].glp, cells[i].first) << "the drawing keeps its layers";
        }
    }
}

TEST(CopyDataLayer, EveryLayerHoldingAFigureBecomesEditable)
{
    Tdrawinp st;
    // All layers start hidden, so a layer found editable afterwards was opened by the call. This
    // happens for each cell with a figure, also for (5, 7) and (15, 15), from which nothing is
    // copied.
    st.FRead_Check = FilledReadCheck(LayerHidden);
    st.data_add(Line(0, 0, 1, 0, 0, 0));
    st.data_add(Line(0, 0, 1, 0, 5, 7));
    st.data_add(Point(1, 1, 15, 15));
    st.All_GlLay_Copyadd(false, 0, 0, 0, 0, 0);
    EXPECT_EQ(st.FRead_Check[0][0], LayerEditable);
    EXPECT_EQ(st.FRead_Check[5][7], LayerEditable);
    EXPECT_EQ(st.FRead_Check[15][15], LayerEditable);
    EXPECT_EQ(st.FRead_Check[0][1], LayerHidden);
    EXPECT_EQ(st.FRead_Check[5][6], LayerHidden);
    EXPECT_EQ(st.FCopydata.size(), 1u);
}

TEST(CopyDataLayer, TextsGetTheirOwnStringEntryAndLinesLoseTheirWorkValues)
{
    Tdrawinp st;
    Rdata l = Line(2, 3, 4, 5, 4, 1);
    l.sflg10 = 9;
    l.sflg11 = 9;
    l.flg = FlgWasMarked;
    st.data_add(l);
    st.data_add(Text(st, QStringLiteral("一"), 4, 1));
    st.data_add(Text(st, QStringLiteral("二"), 4, 2));
    // With whole groups the layer argument 0 is no filter: the text on layer 2 is taken as well.
    // The two texts receive slots 0 and 1 in drawing order.
    st.All_GlLay_Copyadd(true, 4, 0, 0, 0, 0);
    ASSERT_EQ(st.FCopydata.size(), 3u);
    EXPECT_EQ(st.FCopydata[0].sflg10, 0);
    EXPECT_EQ(st.FCopydata[0].sflg11, 0);
    EXPECT_EQ(st.FCopydata[0].flg, FlgNone);
    EXPECT_EQ(st.FCopydata[0].x1, 2.0) << "no coordinate changes";
    EXPECT_EQ(st.FCopydata[1].s, 0);
    EXPECT_EQ(st.FCopydata[2].s, 1);
    EXPECT_EQ(st.FDDStrList, (QStringList{QStringLiteral("一"), QStringLiteral("二")}));
    EXPECT_EQ(st.FStrList.size(), 2);
}

} // namespace copy_data_test
