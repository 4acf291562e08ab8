// The cuts of the line-editing commands through the canvas: the partial
// delete of a picked line or arc, the cut-out between crossings and the cut
// at intersections, each one operation for undo. The view is one pixel per
// millimetre from (0, 0) to (200, 100).

#include "commands/line_edit/cut_at_intersections.h"
#include "commands/line_edit/cut_between_crossings.h"
#include "commands/line_edit/partial_delete.h"

#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "line_edit_fixture.h"
#include "model/layer_tables.h"
#include "model/store_fixtures.h"
#include "commands/segment_checks.h"
#include "support/canvas_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace line_edit_cuts_test {

namespace {

using storetest::Circle;
using storetest::Line;

struct Seg {
    double x1, y1, x2, y2;
};

Rdata Arc(double cx, double cy, double r, double s, double e)
{
    Rdata a = Circle(cx, cy, r);
    a.kaisikaku = s;
    a.syurokaku = e;
    return a;
}

class Cuts : public lineedittest::LineEditCanvas {
protected:
    void SetUp() override
    {
        LineEditCanvas::SetUp();
        box->SunPo.SyoukyoTyp.reset(SakNanameSen);
        box->Color = 0;
        box->FSentakucol = 0x0000FF;
        box->Pen_color[1] = 0xFFFFFF;
        box->Pen_color[2] = 0x00FFFF;
        box->Pen_color[3] = 0xFF00FF;
    }

    int figures() { return store().Fdata.Count(); }

    // The drawing as a user sees it: its figures' geometry in any order.
    std::vector<std::string> drawing()
    {
        std::vector<std::string> out;
        for (const Rdata& f : store().Fdata) {
            char buf[200];
            if (f.ztyp == DrSen)
                std::snprintf(buf, sizeof buf, "L %.9g %.9g %.9g %.9g", f.x1, f.y1, f.x2, f.y2);
            else
                std::snprintf(buf, sizeof buf, "C %.9g %.9g %.9g %.9g %.9g", f.ex1, f.ey1, f.r,
                              f.kaisikaku, f.syurokaku);
            out.push_back(buf);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // The last n figures, as segments.
    void expectLastLines(std::initializer_list<Seg> want, double tol = 1e-9)
    {
        ASSERT_GE(figures(), static_cast<int>(want.size()));
        size_t i = static_cast<size_t>(figures()) - want.size();
        for (const Seg& w : want) {
            const Rdata& f = store().Fdata[i++];
            EXPECT_EQ(f.ztyp, DrSen);
            EXPECT_NEAR(f.x1, w.x1, tol);
            EXPECT_NEAR(f.y1, w.y1, tol);
            EXPECT_NEAR(f.x2, w.x2, tol);
            EXPECT_NEAR(f.y2, w.y2, tol);
            EXPECT_EQ(f.flg, FlgNone);
        }
    }

    QRgb rgb(TColor c) const { return platform::TColorToRgb(c) | 0xFF000000u; }
    QRgb at(double x, double y) const
    {
        return box->backBuffer.pixel(box->WorldToPixelX(x), box->WorldToPixelY(y));
    }
};

// ---- Partial delete ----

struct LineCutCase {
    const char* name;
    Seg line;
    uint8_t flag;
    Tpointdbl q1, q2;
    std::vector<Seg> pieces; // in the order they are added
};

constexpr double d = 0.8; // the box round a click at zoom 1

const LineCutCase kLineCuts[] = {
    {"horizontal, box round a click", {0, 0, 100, 0}, 1, {50 + d, 0.3 + d}, {50 - d, 0.3 - d},
     {{50.8, 0, 100, 0}, {0, 0, 49.2, 0}}},
    {"the same line stored backwards", {100, 0, 0, 0}, 1, {50 + d, 0.3 + d}, {50 - d, 0.3 - d},
     {{50.8, 0, 100, 0}, {49.2, 0, 0, 0}}},
    {"at 135 degrees the feet meet", {0, 100, 100, 0}, 1, {50 + d, 50 + d}, {50 - d, 50 - d},
     {{50, 50, 100, 0}, {0, 100, 50, 50}}},
    {"at 45 degrees", {0, 0, 100, 100}, 1, {50 + d, 50 + d}, {50 - d, 50 - d},
     {{50.8, 50.8, 100, 100}, {0, 0, 49.2, 49.2}}},
    {"vertical, two points", {10, 0, 10, 50}, 0, {10, 20}, {10, 30}, {{10, 30, 10, 50}, {10, 0, 10, 20}}},
    {"one point beyond each end: the line goes", {0, 0, 100, 0}, 0, {-10, 0}, {110, 0}, {}},
};

TEST_F(Cuts, APartialDeleteLeavesThePiecesOnEitherSideAsOneOperation)
{
    for (const LineCutCase& c : kLineCuts) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        draw({Line(c.line.x1, c.line.y1, c.line.x2, c.line.y2), Circle(150, 50, 10)});
        store().Fdata[0].flg = FlgMarked; // as the caller's pick left it
        const auto before = drawing();
        box->DelsenNo = 0;
        Sen_Bubunkesi(*box, c.flag, c.q1.x, c.q1.y, c.q2.x, c.q2.y);
        EXPECT_EQ(box->DelsenNo, -1000);
        ASSERT_EQ(figures(), 1 + static_cast<int>(c.pieces.size()));
        segment_checks::ExpectEndsFrom(store().Fdata, 1, c.pieces, c.name);
        for (size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ(store().Fdata[1 + i].flg, FlgNone);
        Undo2(*box);
        EXPECT_EQ(drawing(), before) << "one undo brings the line back";
    }
}

TEST_F(Cuts, ACutThatPlansNothingLeavesItsLineAsItWasAndUnmarked)
{
    // A slanted line too short to have a foot on it, and a cut whose two
    // points lie past the same end: no piece is planned, the pick ends.
    const double t = 5e-7;
    struct Case {
        const char* name;
        Rdata line;
        Tpointdbl q1, q2;
    } const cases[] = {
        {"too short for a foot", Line(10, 10, 10 + t, 10 + t), {10, 10}, {10 + t, 10 + t}},
        {"both points past one end", Line(0, 50, 100, 50), {110, 50}, {120, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        draw({c.line});
        draw({Line(0, 20, 100, 20)}); // the operation that must stay undoable
        store().Fdata[0].flg = FlgMarked; // as the pick left it
        const auto before = drawing();
        box->DelsenNo = 0;
        Sen_Bubunkesi(*box, 0, c.q1.x, c.q1.y, c.q2.x, c.q2.y);
        EXPECT_EQ(box->DelsenNo, -1000);
        EXPECT_EQ(drawing(), before) << "the line stays as it was";
        EXPECT_EQ(store().Fdata[0].flg, FlgNone) << "the pick's highlight ends";
        Undo2(*box);
        EXPECT_EQ(figures(), 1) << "the previous operation is still the one undone";
    }
}

TEST_F(Cuts, WhatCannotBeCutIsLeftAlone)
{
    Rdata readOnly = Line(0, 50, 100, 50, 3, 4);
    Rdata arcReadOnly = Arc(150, 50, 20, 0, 90);
    arcReadOnly.glp = 3;
    arcReadOnly.lay = 4;
    draw({readOnly, arcReadOnly, storetest::Point(10, 10)});
    store().FRead_Check[3][4] = LayerDisplayOnly;
    const auto before = drawing();
    for (int32_t index : {0, 1, 2}) {
        box->DelsenNo = index;
        Sen_Bubunkesi(*box, index == 1 ? 1 : 0, 40, 50, 60, 50);
        EXPECT_EQ(box->DelsenNo, -1000) << index;
        EXPECT_EQ(drawing(), before) << index;
    }
    // A missed pick: nothing happens at all.
    box->DelsenNo = -100;
    Sen_Bubunkesi(*box, 0, 40, 50, 60, 50);
    EXPECT_EQ(box->DelsenNo, -100);
    // An index past the end names no figure.
    box->DelsenNo = 7;
    Sen_Bubunkesi(*box, 0, 40, 50, 60, 50);
    EXPECT_EQ(drawing(), before);
}

struct ArcCutCase {
    const char* name;
    double kai, syu;
    double q1Deg, q2Deg;
    std::vector<std::pair<double, double>> pieces; // added in this order
};

const ArcCutCase kArcCuts[] = {
    {"whole circle: the quarter 0-90 goes", 0, 0, 0, 90, {{90, 0}}},
    {"arc 0-90: 30-60 goes", 0, 90, 30, 60, {{0, 30}, {60, 90}}},
    {"arc 0-90, points reversed: 30-60 stays", 0, 90, 60, 30, {{30, 60}}},
    {"arc 0-90, a stretch past its end", 0, 90, 60, 120, {{0, 60}}},
    {"arc 0-90, a stretch over all of it", 0, 90, 330, 120, {}},
    // Spans through the arc's gap: nothing reaches into the gap, nothing is
    // doubled.
    {"arc 0-90, a long span from the gap to 80", 0, 90, 200, 80, {{80, 90}}},
    {"arc 0-270, a short span through its gap", 0, 270, 260, 10, {{10, 260}}},
};

TEST_F(Cuts, AnArcLosesTheSweepFromTheFirstPointToTheSecond)
{
    auto P = [](double deg, double dist) {
        return Tpointdbl{100 + dist * std::cos(deg * M_PI / 180),
                         50 + dist * std::sin(deg * M_PI / 180)};
    };
    for (const ArcCutCase& c : kArcCuts) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        draw({Arc(100, 50, 30, c.kai, c.syu)});
        const auto before = drawing();
        box->DelsenNo = 0;
        const Tpointdbl q1 = P(c.q1Deg, 30), q2 = P(c.q2Deg, 25);
        Sen_Bubunkesi(*box, 0, q1.x, q1.y, q2.x, q2.y);
        EXPECT_EQ(box->DelsenNo, -1000) << "the index names no figure after an arc cut";
        ASSERT_EQ(figures(), static_cast<int>(c.pieces.size()));
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_NEAR(store().Fdata[i].kaisikaku, c.pieces[i].first, 1e-9) << i;
            EXPECT_NEAR(store().Fdata[i].syurokaku, c.pieces[i].second, 1e-9) << i;
            EXPECT_EQ(store().Fdata[i].ztyp, Dren);
            EXPECT_EQ(store().Fdata[i].flg, FlgNone);
        }
        Undo2(*box);
        EXPECT_EQ(drawing(), before);
    }

    // Two points in one direction from the centre, or a span lying in the
    // arc's gap, erase nothing.
    const std::pair<Tpointdbl, Tpointdbl> nothing[] = {{{110, 60}, {120, 70}},
                                                       {P(150, 30), P(170, 30)}};
    for (const auto& [q1, q2] : nothing) {
        box->DataAllclear();
        draw({Arc(100, 50, 30, 0, 90)});
        draw({Line(0, 10, 50, 10)});
        const auto before = drawing();
        box->DelsenNo = 0;
        Sen_Bubunkesi(*box, 0, q1.x, q1.y, q2.x, q2.y);
        EXPECT_EQ(drawing(), before);
        Undo2(*box);
        EXPECT_EQ(figures(), 1) << "the previous operation stays undoable";
    }
}

TEST_F(Cuts, TheBoxRoundAClickTakesTheShortGapThereInEveryDirection)
{
    for (bool whole : {true, false}) {
        for (int deg = 0; deg < 360; deg += 45) {
            SCOPED_TRACE(std::to_string(deg) + (whole ? " circle" : " arc"));
            box->DataAllclear();
            // The arc has a gap of its own, 20 degrees wide, away from the click.
            const double start = deg + 100, end = deg + 80;
            draw({whole ? Circle(100, 50, 30)
                        : Arc(100, 50, 30, std::fmod(start, 360), std::fmod(end, 360))});
            const double x = 100 + 30 * std::cos(deg * M_PI / 180);
            const double y = 50 + 30 * std::sin(deg * M_PI / 180);
            box->DelsenNo = 0;
            Sen_Bubunkesi(*box, 1, x + d, y + d, x - d, y - d);
            ASSERT_EQ(figures(), whole ? 1 : 2);
            // The piece added first ends where the cut begins, the piece
            // added last begins where it ends.
            const double gapStart = store().Fdata[0].syurokaku;
            const double gapEnd = store().Fdata[static_cast<size_t>(figures() - 1)].kaisikaku;
            const double gap = std::fmod(gapEnd - gapStart + 360, 360);
            if (deg % 180 == 45) {
                // The box's corners lie on one ray from the centre: as for a
                // line at 135 degrees, nothing visible goes.
                EXPECT_TRUE(gap < 1e-6 || gap > 360 - 1e-6) << gap;
                continue;
            }
            EXPECT_GT(gap, 0.5);
            EXPECT_LT(gap, 10);
            EXPECT_LT(std::fmod(deg - gapStart + 360, 360), gap) << "the gap holds the click";
        }
    }

    // A cut at the click just inside an arc's end shortens the arc there.
    box->DataAllclear();
    draw({Arc(100, 50, 30, 0, 90)});
    const double x = 100 + 30 * std::cos(89.5 * M_PI / 180);
    const double y = 50 + 30 * std::sin(89.5 * M_PI / 180);
    box->DelsenNo = 0;
    Sen_Bubunkesi(*box, 1, x + d, y + d, x - d, y - d);
    ASSERT_EQ(figures(), 1);
    EXPECT_EQ(store().Fdata[0].kaisikaku, 0);
    EXPECT_GT(store().Fdata[0].syurokaku, 85);
    EXPECT_LT(store().Fdata[0].syurokaku, 89.5);
}

// ---- Cut-out between crossings ----

class CutOut : public Cuts {
protected:
    // The picked line (50, 50)-(150, 50); clicks at (100, 51) have their
    // foot at (100, 50).
    void click(_M_button button, double x = 100, double y = 51)
    {
        const ShiftState s = button == _M_button::L ? ShiftState(ssLeft) : ShiftState(ssRight);
        Sennakanuki_Down(*box, s, x, y);
        Sennakanuki_Up(*box, 0, x, y);
    }
};

TEST_F(CutOut, ALeftClickKeepsThePartBetweenTheCrossingsAndARightClickTheRest)
{
    box->FButonType = dtSennakanuki;
    draw({Line(50, 50, 150, 50), Line(70, 30, 70, 70), Line(130, 30, 130, 70)});
    click(_M_button::L);
    EXPECT_EQ(figures(), 3);
    expectLastLines({{70, 50, 130, 50}});
    EXPECT_EQ(at(100, 50), rgb(0xFFFFFF)) << "a horizontal piece is drawn at once";
    Undo2(*box);
    click(_M_button::R);
    EXPECT_EQ(figures(), 4);
    expectLastLines({{70, 50, 50, 50}, {130, 50, 150, 50}});
    EXPECT_FALSE(host.invalidated.isEmpty()) << "the old line's region is repainted";

    // A drag the menu takes cuts nothing.
    const auto before = drawing();
    box->FDridoL1 = 60;
    box->FDridoL2 = 60;
    box->MouseDown(MouseButton::Right, ShiftState(ssRight), 100, 49);
    box->MouseMove(ShiftState(ssRight), 160, 2);
    box->MouseUp(MouseButton::Right, 0, 160, 2);
    EXPECT_EQ(drawing(), before);
}

TEST_F(CutOut, TheFilterAndTheAttributeSwitchDecideWhichFiguresCut)
{
    Rdata same = Line(70, 30, 70, 70); // pen 1, solid: as the picked line
    Rdata dashed = Line(130, 30, 130, 70);
    dashed.typ = 2;
    dashed.col = 3;
    struct FilterCase {
        const char* name;
        uint8_t sw;
        int offMember;
        Seg kept;
    };
    const FilterCase cases[] = {
        {"no switch", 0, -1, {70, 50, 130, 50}},
        {"same attributes ignored", 1, -1, {130, 50, 50, 50}},
        {"solid lines only", 2, -1, {150, 50, 70, 50}},
        {"the hidden third box's value", 4, -1, {70, 50, 130, 50}},
        {"no lines in the filter", 0, SakSen, {70, 50, 130, 50}},
        {"pen 3 off in the filter", 0, SakLcol(3), {150, 50, 70, 50}},
        {"circles off: the circle does not cut", 0, SakEn, {70, 50, 130, 50}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        box->FButonType = dtSennakanuki;
        box->SunPo.SyoukyoTyp.set();
        box->SunPo.SyoukyoTyp.reset(SakNanameSen);
        if (c.offMember >= 0)
            box->SunPo.SyoukyoTyp.reset(c.offMember);
        box->FNakaZokuMusi = c.sw;
        // The circle crosses at 90 and 110 unless switched off.
        Rdata circle = Circle(100, 50, 10);
        if (c.offMember == SakSen) {
            draw({Line(50, 50, 150, 50), same, dashed, Circle(100, 80, 50)});
        } else if (c.offMember == SakEn) {
            draw({Line(50, 50, 150, 50), same, dashed, circle});
        } else {
            draw({Line(50, 50, 150, 50), same, dashed});
        }
        click(_M_button::L, 100, 51);
        const Rdata& last = store().Fdata.back();
        if (c.offMember == SakSen) {
            // Only the circle round (100, 80) of radius 50 cuts: at
            // 100 -+ 40.
            EXPECT_NEAR(last.x1, 60, 1e-9);
            EXPECT_NEAR(last.x2, 140, 1e-9);
            continue;
        }
        EXPECT_NEAR(last.x1, c.kept.x1, 1e-9);
        EXPECT_NEAR(last.x2, c.kept.x2, 1e-9);
        EXPECT_EQ(last.typ, 1);
        EXPECT_EQ(last.col, 1);
    }
}

TEST_F(CutOut, WhatIsOutOfTheViewDoesNotCutAndNothingChangesForALeftClickWithoutCutters)
{
    box->FButonType = dtSennakanuki;
    // The picked line runs out of the view; a cutter crosses it out there.
    draw({Line(50, 50, 350, 50), Line(70, 30, 70, 70), Line(250, 30, 250, 70)});
    click(_M_button::L);
    expectLastLines({{350, 50, 70, 50}});

    // Both sides without a cutter: the line as it was, nothing changes.
    draw({Line(20, 90, 180, 90)});
    const auto before = drawing();
    click(_M_button::L, 100, 91);
    EXPECT_EQ(drawing(), before);
    Undo2(*box);
    EXPECT_EQ(figures(), 3) << "the previous operation stays undoable";

    // A right click without cutters removes the line.
    draw({Line(20, 80, 60, 80)});
    click(_M_button::R, 40, 81);
    EXPECT_EQ(figures(), 3);

    // A click on a circle alone, or into empty space, changes nothing.
    draw({Circle(150, 20, 10)});
    const auto withCircle = drawing();
    click(_M_button::L, 150, 30.5);
    click(_M_button::R, 10, 10);
    EXPECT_EQ(drawing(), withCircle);
    EXPECT_EQ(box->DelsenNo, -1);
}

TEST_F(CutOut, EachClickIsOneOperation)
{
    box->FButonType = dtSennakanuki;
    draw({Line(50, 50, 150, 50), Line(70, 30, 70, 70), Line(130, 30, 130, 70)});
    const auto first = drawing();
    click(_M_button::L);
    const auto second = drawing();
    click(_M_button::L, 70, 60); // the cutter at 70, between 30 and 50
    EXPECT_NE(drawing(), second);
    Undo2(*box);
    EXPECT_EQ(drawing(), second);
    EXPECT_NE(drawing(), first);
}

// ---- Cut at intersections ----

class Intersections : public Cuts {
protected:
    void SetUp() override
    {
        Cuts::SetUp();
        box->FButonType = dtSenkotensetu;
        box->P_Switch = true;
    }
    void clickAt(double x, double y, bool right = false)
    {
        Senkotensetu_Move(*box, 0, x, y);
        Senkotensetu_Down(*box, right ? ShiftState(ssRight) : ShiftState(ssLeft), x, y);
        Senkotensetu_Up(*box, 0, x, y);
    }
};

TEST_F(Intersections, TwoCrossingLinesBecomeFourPiecesShownInTheSelectionColour)
{
    for (bool right : {false, true}) {
        SCOPED_TRACE(right);
        box->DataAllclear();
        box->FButonType = dtSenkotensetu;
        Rdata across = Line(50, 50, 150, 50);
        across.typ = 1;
        across.col = 2;
        across.glp = 1;
        across.lay = 2;
        draw({across, Line(100, 10, 100, 90)});
        const auto before = drawing();
        clickAt(100.5, 50.5, right);
        ASSERT_EQ(figures(), 4);
        expectLastLines({{100, 50, 150, 50}, {50, 50, 100, 50}, {100, 50, 100, 90}, {100, 10, 100, 50}});
        // The pieces keep their lines' attributes.
        EXPECT_EQ(store().Fdata[0].col, 2);
        EXPECT_EQ(store().Fdata[0].glp, 1);
        EXPECT_EQ(store().Fdata[0].lay, 2);
        EXPECT_EQ(at(75, 50), rgb(box->FSentakucol));
        EXPECT_EQ(at(100, 25), rgb(box->FSentakucol));
        Undo2(*box);
        EXPECT_EQ(drawing(), before);
    }
}

TEST_F(Intersections, AFigureMarkedOutOfTheViewSurvivesTheCut)
{
    Rdata outside = Line(300, 50, 400, 50);
    draw({Line(50, 50, 150, 50), Line(100, 10, 100, 90), outside});
    store().Fdata[2].flg = FlgMarked;
    clickAt(100, 50);
    ASSERT_EQ(figures(), 5);
    bool found = false;
    for (const Rdata& f : store().Fdata)
        found = found || (f.x1 == 300 && f.x2 == 400);
    EXPECT_TRUE(found);
}

TEST_F(Intersections, AClickThatCutsNothingChangesNothing)
{
    draw({Line(50, 50, 150, 50)});
    draw({Line(20, 90, 40, 90)});
    const auto before = drawing();
    clickAt(100, 50);
    EXPECT_EQ(drawing(), before);
    for (const Rdata& f : store().Fdata)
        EXPECT_EQ(f.flg, FlgNone);
    Undo2(*box);
    EXPECT_EQ(figures(), 1) << "the previous operation stays undoable";

    // An empty drawing: nothing happens, nothing is redrawn.
    box->DataAllclear();
    box->FButonType = dtSenkotensetu;
    box->backBuffer.fill(0xFF123456u);
    Senkotensetu_Zikou(*box, 0, 100, 50);
    EXPECT_EQ(box->backBuffer.pixel(150, 20), 0xFF123456u);
}

TEST_F(Intersections, TheSelectionTakesSlantedLinesOnlyWhenTheFilterAsks)
{
    // Directions 0, about 9.1 and about 11.3 degrees.
    draw({Line(90, 50, 110, 50), Line(90, 48.4, 110, 51.6), Line(90, 48, 110, 52)});
    box->SunPo.SyoukyoTyp.set(SakNanameSen);
    KotenSen_Sentaku(*box, 1, 95, 45, 105, 55);
    EXPECT_EQ(store().Fdata[0].flg, FlgNone) << "horizontal";
    EXPECT_EQ(store().Fdata[1].flg, FlgNone) << "within 10 degrees of the axis";
    EXPECT_EQ(store().Fdata[2].flg, FlgMarked) << "beyond 10 degrees: slanted";
    box->SunPo.SyoukyoTyp.reset(SakNanameSen);
    KotenSen_Sentaku(*box, 1, 95, 45, 105, 55);
    EXPECT_EQ(store().Fdata[0].flg, FlgMarked);
    box->SunPo.SyoukyoTyp.reset(SakSen);
    KotenSen_Sentaku(*box, 1, 95, 45, 105, 55);
    EXPECT_EQ(store().Fdata[0].flg, FlgNone);
}

TEST_F(Intersections, TheCursorSquareFollowsWithoutTrailsAndTheCancelLeavesNoStraySquare)
{
    draw({Line(50, 50, 150, 50)});
    box->FRing_han = 0;
    box->Paint_original(false);
    const QImage clean = box->backBuffer.copy();
    Senkotensetu_Move(*box, 0, 60, 30);
    EXPECT_NE(box->backBuffer, clean);
    Senkotensetu_Move(*box, 0, 120, 70);
    Senkotensetu_Esc(*box);
    EXPECT_EQ(box->backBuffer, clean) << "the cancel takes the square off";
    EXPECT_TRUE(box->P_Switch);

    // After a repaint the square is gone already: the cancel draws nothing.
    Senkotensetu_Move(*box, 0, 60, 30);
    box->Paint_original(false);
    const QImage repainted = box->backBuffer.copy();
    Senkotensetu_Esc(*box);
    EXPECT_EQ(box->backBuffer, repainted);

    // In another mode the cancel changes nothing.
    Senkotensetu_Move(*box, 0, 60, 30);
    const QImage shown = box->backBuffer.copy();
    box->FButonType = dtSennakanuki;
    Senkotensetu_Esc(*box);
    EXPECT_EQ(box->backBuffer, shown);

    // The central cancel takes it off.
    box->FButonType = dtSenkotensetu;
    box->All_Esc(false);
    EXPECT_EQ(box->backBuffer, clean);
}

} // namespace

} // namespace line_edit_cuts_test
