// The reading picks of the line-editing commands: which line (or text base
// line) and which circle a click means, on which layers, through the erase
// filter, and at what reach. The view is one pixel per millimetre from
// (0, 0) to (200, 100) unless a test zooms.

#include "canvas/slots/pick_slots.h"
#include "commands/line_edit/line_pick.h"

#include "canvas/tcadbox.h"
#include "line_edit_fixture.h"
#include "model/layer_tables.h"
#include "model/store_fixtures.h"
#include "support/canvas_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace line_edit_line_pick_test {

namespace {

using storetest::Circle;
using storetest::Line;

using LinePick = lineedittest::LineEditCanvas;

void ExpectSegment(const TpointDblDbl& s, double x1, double y1, double x2, double y2)
{
    EXPECT_EQ(s.x1, x1);
    EXPECT_EQ(s.y1, y1);
    EXPECT_EQ(s.x2, x2);
    EXPECT_EQ(s.y2, y2);
}

TEST_F(LinePick, TheNearestLineIsTakenAndOnATieTheShorterOne)
{
    draw({Line(10, 50, 190, 50), Line(10, 52, 190, 52), Line(90, 48, 110, 48)});
    TpointDblDbl s{};
    ASSERT_TRUE(Sen_HitZahyo(*box, s, false, 100, 51.5));
    ExpectSegment(s, 10, 52, 190, 52);
    ASSERT_TRUE(Sen_HitZahyo(*box, s, false, 100, 49));
    ExpectSegment(s, 90, 48, 110, 48); // as near as the long line: the shorter wins
}

TEST_F(LinePick, ALineBeyondTheReachOrOutOfTheViewIsNotTaken)
{
    draw({Line(10, 50, 190, 50), Line(10, 500, 190, 500)});
    TpointDblDbl s{1, 2, 3, 4};
    EXPECT_FALSE(Sen_HitZahyo(*box, s, false, 100, 54.5));
    EXPECT_FALSE(Sen_HitZahyo(*box, s, false, 100, 500)); // not drawn in the view
    ExpectSegment(s, 1, 2, 3, 4);
    EXPECT_TRUE(Sen_HitZahyo(*box, s, false, 100, 53.5));

    // At twice the zoom the reach is 2 drawing units.
    canvastest::SetView(*box, 1, 2, 0, 25);
    cull();
    EXPECT_FALSE(Sen_HitZahyo(*box, s, false, 50, 52.5));
    EXPECT_TRUE(Sen_HitZahyo(*box, s, false, 50, 51.5));
}

TEST_F(LinePick, LayersDecideWhatEachPickSees)
{
    struct Case {
        uint8_t state;
        bool line;
        bool circle;
    };
    for (const Case& c : {Case{LayerEditable, true, true}, Case{LayerDisplayOnly, true, false},
                          Case{LayerHidden, false, false}}) {
        SCOPED_TRACE(int(c.state));
        box->DataAllclear();
        draw({Line(10, 50, 190, 50, 3, 4), Circle(100, 50, 30, 3, 4)});
        store().FRead_Check[3][4] = c.state;
        cull();
        TpointDblDbl s{};
        Rdata en;
        EXPECT_EQ(Sen_HitZahyo(*box, s, false, 40, 51), c.line);
        EXPECT_EQ(En_HitData(*box, en, 100, 81), c.circle);
        if (c.circle) {
            EXPECT_EQ(en.r, 30);
        }
    }
}

TEST_F(LinePick, TheFilterPassesOverLinesItSwitchesOffButNeverTexts)
{
    Rdata text = storetest::Text(store(), QStringLiteral("abc"));
    text.mx1 = 20;
    text.my1 = 30;
    text.mx2 = 60;
    text.my2 = 30;
    Rdata line = Line(10, 50, 190, 50);
    line.col = 4;
    draw({line, text});
    box->SunPo.SyoukyoTyp.reset(SakLcol(4));
    box->SunPo.SyoukyoTyp.reset(SakLcol(1));
    TpointDblDbl s{};
    EXPECT_TRUE(Sen_HitZahyo(*box, s, false, 100, 51));
    EXPECT_FALSE(Sen_HitZahyo(*box, s, true, 100, 51));
    ASSERT_TRUE(Sen_HitZahyo(*box, s, true, 40, 31));
    ExpectSegment(s, 20, 30, 60, 30);
}

TEST_F(LinePick, AnEmptyDrawingFindsNothingAndWritesNothing)
{
    TpointDblDbl s{1, 2, 3, 4};
    Rdata en = Circle(7, 8, 9);
    EXPECT_FALSE(Sen_HitZahyo(*box, s, false, 100, 50));
    EXPECT_FALSE(En_HitData(*box, en, 100, 50));
    ExpectSegment(s, 1, 2, 3, 4);
    EXPECT_EQ(en.r, 9);
}

TEST_F(LinePick, TheCanvasServicesPickWithoutTheFilter)
{
    Rdata line = Line(10, 50, 190, 50);
    line.col = 4;
    draw({line, Circle(100, 20, 10)});
    box->SunPo.SyoukyoTyp.reset(SakLcol(4));
    TpointDblDbl s{};
    EXPECT_TRUE(services.pick().Sen_HitZahyo(*box, s, 100, 51));
    Rdata en;
    ASSERT_TRUE(services.pick().En_HitData(*box, 100, 30.5, en));
    EXPECT_EQ(en.ey1, 20);
}

// ---- The editing picks, as one table ----

// What each pick finds for one click: the index of the figure, -1 for none.
struct PickRow {
    const char* name;
    std::vector<Rdata> figures;
    double x, y;
    double zoom;
    uint8_t layerState; // of group 3 layer 4
    int offPen;         // a pen the erase filter switches off (0: none)
    int hit, nomi, tanbu, data, zahyo, zahyo2, kakudo;
};

Rdata On34(Rdata r)
{
    r.glp = 3;
    r.lay = 4;
    return r;
}

Rdata Pen(Rdata r, uint8_t col)
{
    r.col = col;
    return r;
}

const PickRow kPickRows[] = {
    {"a miss", {Line(10, 50, 190, 50)}, 100, 60, 1, LayerEditable, 0, -1, -1, -1, -1, -1, -1, -1},
    {"equal distances: the shorter line",
     {Line(10, 50, 190, 50), Line(90, 52, 110, 52)}, 100, 51, 1, LayerEditable, 0,
     1, 1, 1, 1, 1, 0, 1},
    {"equal distances and lengths: the first in the draw list",
     {Line(10, 50, 190, 50), Line(10, 52, 190, 52)}, 100, 51, 1, LayerEditable, 0,
     0, 0, 0, 0, 0, 0, 0},
    {"3 units away", {Line(10, 50, 190, 50)}, 100, 53, 1, LayerEditable, 0, 0, 0, 0, 0, 0, -1, 0},
    {"zoom 2: 3 units is out of reach", {Line(10, 50, 190, 50)}, 50, 53, 2, LayerEditable, 0,
     -1, -1, -1, -1, -1, -1, -1},
    {"zoom 2: 1.5 units is within", {Line(10, 50, 190, 50)}, 50, 51.5, 2, LayerEditable, 0,
     0, 0, 0, 0, 0, 0, 0},
    {"display-only layer", {On34(Line(10, 50, 190, 50))}, 100, 51, 1, LayerDisplayOnly, 0,
     -1, -1, -1, -1, 0, 0, -1},
    {"hidden layer", {On34(Line(10, 50, 190, 50))}, 100, 51, 1, LayerHidden, 0,
     -1, -1, -1, -1, -1, -1, -1},
    {"a pen the filter switches off", {Pen(Line(10, 50, 190, 50), 4)}, 100, 51, 1,
     LayerEditable, 4, -1, 0, -1, 0, 0, 0, 0},
    {"a circle", {Circle(100, 50, 30)}, 100, 81, 1, LayerEditable, 0, 0, -1, -1, -1, -1, -1, 0},
    {"a circle the filter switches off", {Circle(100, 50, 30)}, 100, 81, 1, LayerEditable, 2,
     -1, -1, -1, -1, -1, -1, 0},
};

TEST_F(LinePick, EachPickFindsWhatItsKindsLayersAndFilterAdmit)
{
    for (const PickRow& row : kPickRows) {
        SCOPED_TRACE(row.name);
        box->DataAllclear();
        box->SunPo.SyoukyoTyp.set();
        if (row.offPen)
            box->SunPo.SyoukyoTyp.reset(SakLcol(row.offPen));
        canvastest::SetView(*box, 1, row.zoom, 0, row.zoom == 1 ? 0 : 25);
        store().BeginOperation();
        for (const Rdata& r : row.figures)
            store().data_add(r);
        store().FRead_Check[3][4] = row.layerState;
        cull();
        auto seg = [&](int i) {
            const Rdata& f = store().Fdata[static_cast<size_t>(i)];
            return TpointDblDbl{f.x1, f.y1, f.x2, f.y2};
        };

        int32_t no = 99;
        EXPECT_EQ(Sen_Hit(*box, no, false, row.x, row.y), row.hit >= 0);
        EXPECT_EQ(no, row.hit) << "Sen_Hit";
        if (row.hit >= 0) {
            EXPECT_EQ(store().Fdata[static_cast<size_t>(row.hit)].flg, FlgMarked);
        }
        for (Rdata& f : store().Fdata)
            f.flg = FlgNone;

        no = 99;
        EXPECT_EQ(SenNomi_Hit(*box, no, false, row.x, row.y), row.nomi >= 0);
        EXPECT_EQ(no, row.nomi) << "SenNomi_Hit";
        no = 99;
        EXPECT_EQ(Sen_HitTanbu(*box, no, false, row.x, row.y), row.tanbu >= 0);
        EXPECT_EQ(no, row.tanbu) << "Sen_HitTanbu";
        no = 99;
        Rdata data = Circle(1, 2, 3);
        EXPECT_EQ(Sen_HitData(*box, false, no, data, row.x, row.y), row.data >= 0);
        EXPECT_EQ(no, row.data) << "Sen_HitData";
        if (row.data < 0) {
            EXPECT_EQ(data.ztyp, Drno);
        }

        TpointDblDbl s{1, 2, 3, 4};
        EXPECT_EQ(Sen_HitZahyo(*box, s, false, row.x, row.y), row.zahyo >= 0);
        if (row.zahyo >= 0)
            ExpectSegment(s, seg(row.zahyo).x1, seg(row.zahyo).y1, seg(row.zahyo).x2,
                          seg(row.zahyo).y2);
        s = {1, 2, 3, 4};
        EXPECT_EQ(Sen_HitZahyo2(*box, s, row.x, row.y), row.zahyo2 >= 0);
        if (row.zahyo2 >= 0)
            ExpectSegment(s, seg(row.zahyo2).x1, seg(row.zahyo2).y1, seg(row.zahyo2).x2,
                          seg(row.zahyo2).y2);
        else
            ExpectSegment(s, 1, 2, 3, 4);

        double x = row.x, y = row.y, kakudo = 7;
        EXPECT_EQ(SenZyouTen_Kakudo(*box, x, y, kakudo, false), row.kakudo >= 0);
        if (row.kakudo < 0) {
            EXPECT_EQ(x, row.x);
            EXPECT_EQ(kakudo, 7);
        }
        // The picks without Han mark nothing.
        for (const Rdata& f : store().Fdata)
            EXPECT_EQ(f.flg, FlgNone);
    }
}

TEST_F(LinePick, AnEmptyDrawingLeavesTheIndexAsItWas)
{
    int32_t no = 42;
    Rdata data = Circle(1, 2, 3);
    EXPECT_FALSE(Sen_Hit(*box, no, true, 100, 50));
    EXPECT_FALSE(SenNomi_Hit(*box, no, true, 100, 50));
    EXPECT_FALSE(Sen_HitTanbu(*box, no, true, 100, 50));
    EXPECT_FALSE(Sen_HitData(*box, true, no, data, 100, 50));
    EXPECT_EQ(no, 42);
    EXPECT_EQ(data.ztyp, Dren);
    TpointDblDbl s{1, 2, 3, 4};
    EXPECT_FALSE(Sen_HitZahyo2(*box, s, 100, 50));
    ExpectSegment(s, 1, 2, 3, 4);
}

TEST_F(LinePick, TheEndsAreHandedBackInTheOrderEachPickPromises)
{
    draw({Line(10, 50, 190, 50)});
    struct EndCase {
        double x;
        double dataFirstX;  // Sen_HitData: the nearer end first
        double tanbuSecondX; // Sen_HitTanbu: the nearer end second
    };
    for (const EndCase& c : {EndCase{180, 190, 190}, EndCase{20, 10, 10}, EndCase{100, 10, 190}}) {
        SCOPED_TRACE(c.x);
        int32_t no = -5;
        Rdata data;
        ASSERT_TRUE(Sen_HitData(*box, false, no, data, c.x, 51));
        EXPECT_EQ(data.x1, c.dataFirstX);
        EXPECT_EQ(data.x1 + data.x2, 200);
        ASSERT_TRUE(Sen_HitTanbu(*box, no, false, c.x, 51));
        EXPECT_EQ(box->SunPo.ZokuSeiData.x2, c.tanbuSecondX);
        EXPECT_EQ(box->SunPo.ZokuSeiData.x1 + box->SunPo.ZokuSeiData.x2, 200);
        // The store keeps its own order.
        EXPECT_EQ(store().Fdata[0].x1, 10);
    }
}

TEST_F(LinePick, TheEndOfAFigureComesWithTheDirectionLeavingItThere)
{
    Rdata arc = Circle(100, 50, 20);
    arc.kaisikaku = 0;
    arc.syurokaku = 90;
    Rdata tilted = arc;
    tilted.ey1 = 30;
    tilted.katamuki = 30;
    Rdata ellipse = Circle(100, 50, 40);
    ellipse.henpei = 0.5;
    ellipse.kaisikaku = 45;
    ellipse.syurokaku = 135;
    const double ex = 100 + 40 * std::cos(135 * M_PI / 180);
    const double ey = 50 + 20 * std::sin(135 * M_PI / 180);
    struct EndCase {
        const char* name;
        Rdata figure;
        double x, y;
        double wantX, wantY, wantAngle;
    };
    const EndCase cases[] = {
        {"line, near the second end", Line(100, 50, 110, 50), 109, 50.5, 110, 50, 0},
        {"line, near the first end", Line(100, 50, 110, 50), 101, 50.5, 100, 50, 180},
        {"arc, near its start", arc, 120, 50.5, 120, 50, 270},
        {"arc, near its end", arc, 100.5, 70, 100, 70, 180},
        {"tilted arc, near its start", tilted, 100 + 20 * std::cos(M_PI / 6),
         30 + 20 * std::sin(M_PI / 6) + 0.5, 100 + 20 * std::cos(M_PI / 6),
         30 + 20 * std::sin(M_PI / 6), 300},
        // On the ellipse, with the tangent there (a circle of radius 40
        // would give 225).
        {"elliptic arc, near its end", ellipse, ex + 0.3, ey, ex, ey,
         std::atan2(-20 * std::cos(M_PI / 4), -40 * std::sin(M_PI / 4)) * 180 / M_PI + 360},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        draw({c.figure});
        double x = c.x, y = c.y, kakudo = -1;
        ASSERT_TRUE(SenZyouTen_Kakudo(*box, x, y, kakudo, false));
        EXPECT_NEAR(x, c.wantX, 1e-9);
        EXPECT_NEAR(y, c.wantY, 1e-9);
        EXPECT_NEAR(kakudo, c.wantAngle, 1e-9);
    }
}

// ---- What the picks show ----

class PickLook : public LinePick {
protected:
    static constexpr TColor kOwn = 0xFFFFFF;       // the line's own pen: white
    static constexpr TColor kSelected = 0x0000FF;  // red
    static constexpr TColor kPainted = 0x00FF00;   // green: pixels laid down before

    void SetUp() override
    {
        LinePick::SetUp();
        box->Color = 0;
        box->FSentakucol = kSelected;
        box->Pen_color[1] = kOwn;
        box->backBuffer.fill(canvastest::kBlack);
    }
    // The figure's path laid down solid in kPainted, as a stand-in for
    // whatever lay there on the screen before the pick.
    void layDown(const Rdata& f)
    {
        box->FCanvas.Pen = platform::TPen{};
        box->FCanvas.Pen.Color = kPainted;
        box->SenTos(f.x1, f.y1, f.x2, f.y2, 1, box->FCanvas);
    }
    int count(TColor c) const
    {
        const QRgb want = platform::TColorToRgb(c) | 0xFF000000u;
        int n = 0;
        for (int y = 0; y < box->backBuffer.height(); ++y)
            for (int x = 0; x < box->backBuffer.width(); ++x)
                n += box->backBuffer.pixel(x, y) == want;
        return n;
    }
};

TEST_F(PickLook, AnAxisLineIsDrawnOverAndASlantedOneIsPaintedOutFirst)
{
    Rdata horizontal = Line(20, 50, 180, 50);
    horizontal.typ = 2; // dashed: its gaps show what was below
    Rdata slanted = Line(20, 10, 100, 90);
    slanted.typ = 2;
    draw({horizontal, slanted});

    layDown(horizontal);
    layDown(slanted);
    int32_t no = -1;
    ASSERT_TRUE(Sen_Hit(*box, no, true, 100, 51));
    EXPECT_EQ(no, 0);
    const int greenAfterHorizontal = count(kPainted);
    EXPECT_GT(count(kSelected), 0);
    EXPECT_GT(greenAfterHorizontal, 100) << "the gaps of the slanted line and of the dashes stay";

    ASSERT_TRUE(Sen_Hit(*box, no, true, 60, 51));
    EXPECT_EQ(no, 1);
    // The slanted line's gaps were painted out in the background colour.
    EXPECT_LT(count(kPainted), greenAfterHorizontal - 20);
    const int greenLeft = count(kPainted);
    EXPECT_GT(greenLeft, 0) << "the horizontal line's gaps are still green";

    // Without Han a line is marked but not drawn.
    box->backBuffer.fill(canvastest::kBlack);
    for (Rdata& f : store().Fdata)
        f.flg = FlgNone;
    ASSERT_TRUE(Sen_Hit(*box, no, false, 100, 51));
    EXPECT_EQ(canvastest::LitPixels(*box), 0);
    EXPECT_EQ(store().Fdata[0].flg, FlgMarked);
}

TEST_F(PickLook, AnArcIsShownWithAndWithoutHanAndTheOtherPicksOnlyWithIt)
{
    draw({Circle(100, 50, 30), Line(20, 90, 180, 90)});
    int32_t no = -1;
    ASSERT_TRUE(Sen_Hit(*box, no, false, 100, 80.5));
    EXPECT_GT(count(kSelected), 100);

    box->backBuffer.fill(canvastest::kBlack);
    ASSERT_TRUE(SenNomi_Hit(*box, no, false, 100, 90.5));
    EXPECT_EQ(canvastest::LitPixels(*box), 0);
    EXPECT_EQ(store().Fdata[1].flg, FlgNone);
    ASSERT_TRUE(SenNomi_Hit(*box, no, true, 100, 90.5));
    EXPECT_GT(count(kSelected), 100);
    EXPECT_EQ(store().Fdata[1].flg, FlgMarked);
}

} // namespace

} // namespace line_edit_line_pick_test
