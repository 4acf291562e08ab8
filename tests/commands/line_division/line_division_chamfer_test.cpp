// The chamfer on the canvas: the commit on a corner of two lines for every
// chamfer kind, the corners that change nothing, the clicks of the two
// steps, and the chamfer of the two lines whose ends lie in a dragged box.

#include "canvas/slots/redraw_slots.h"
#include "commands/line_division/chamfer_command.h"
#include "commands/undo/undo_delete.h"
#include "model/command_settings.h"
#include "platform/message_box.h"

#include "commands/line_edit/line_edit_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace line_division_chamfer_test {

using storetest::Circle;
using storetest::Line;

// refusals() compares this text with the recorded box text character for character, so a reworded
// message has to be changed here too, or the range tests count no refusals.
const QString kRangeRefusal = QStringLiteral(u"面取りする２つの線の端点側のみ範囲内に入れてください。");

// Two lines of different pens, line types, groups and layers meeting at
// (20, 20): the first along the x axis, the second up the y axis.
Rdata FirstLine()
{
    // The last two arguments end up in glp and lay. The far end comes first and the corner second,
    // while SecondLine starts at the corner, so the tests meet both directions.
    Rdata a = Line(120, 20, 20, 20, 3, 4);
    a.col = 3;
    a.typ = 2;
    return a;
}
Rdata SecondLine()
{
    Rdata b = Line(20, 20, 20, 90, 3, 6);
    b.col = 5;
    b.typ = 1;
    return b;
}

// A line matches in either direction, because a command may store the ends swapped. The tolerance
// applies to each coordinate separately, and a figure that is not a DrSen line never matches,
// whatever its coordinates.
bool SameLine(const Rdata& r, double x1, double y1, double x2, double y2, double tol = 1e-9)
{
    auto near = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
    return r.ztyp == DrSen &&
           ((near(r.x1, x1) && near(r.y1, y1) && near(r.x2, x2) && near(r.y2, y2)) ||
            (near(r.x1, x2) && near(r.y1, y2) && near(r.x2, x1) && near(r.y2, y1)));
}

// Shared canvas for the commit, click and range tests. Each test draws the L corner, runs a
// chamfer and then reads the result back from the store, the journal or the back buffer.
class ChamferOnCanvas : public lineedittest::LineEditCanvas {
protected:
    void SetUp() override
    {
        LineEditCanvas::SetUp();
        // With every group scale at 1 and the write group at 0, a chamfer size of 10 is also 10
        // units in the drawing, which the expected coordinates below rely on.
        box->FGrupe_Scale.fill(1);
        box->FWriteGrupe_No = 0;
        box->SunPo.MentoriSunpo = 10;
        box->SunPo.MentoriType = 0;
        // KomandSet2 outlives the test, so the two leg lengths are kept here and put back in
        // TearDown. Otherwise the values set for the L notch would leak into later tests.
        savedB_ = KomandSet2.Mentori_L_B;
        savedD_ = KomandSet2.Mentori_L_D;
    }
    void TearDown() override
    {
        KomandSet2.Mentori_L_B = savedB_;
        KomandSet2.Mentori_L_D = savedD_;
    }

    // Empties both the figures and the undo journal. Tests that loop over cases call it first, so
    // that indices start at 0 again and the journal holds only what the current case does.
    void clearDrawing()
    {
        store().cls();
        store().Dcls();
    }

    // Chamfers figure `first` (picked at (x1, y1)) with `second`.
    void chamfer(int32_t first, double x1, double y1, int32_t second, double x2, double y2)
    {
        // The commit takes its two figures from these box fields and only the pick points as
        // arguments, so setting them stands in for the two clicks.
        box->DelsenNo = first;
        box->DelsenNo2 = second;
        Mentori_Zikou(*box, x1, y1, x2, y2);
    }
    // The L corner picked half way along each line.
    void chamferTheCorner() { chamfer(0, 70, 20, 1, 20, 60); }

    // Returns the first match in either direction, or null. The pointer goes straight into the
    // store's figures, so use it before the store changes again; after an undo the lines have to
    // be looked up anew. The tolerance is wider than SameLine's default to allow for computed end
    // points.
    const Rdata* findLine(double x1, double y1, double x2, double y2)
    {
        for (const Rdata& r : store().Fdata)
            if (SameLine(r, x1, y1, x2, y2, 1e-6))
                return &r;
        return nullptr;
    }
    // A copy, so a state taken before a command stays intact for comparison while the store
    // changes.
    std::vector<Rdata> figures() { return {store().Fdata.begin(), store().Fdata.end()}; }

    QRgb at(double x, double y) const
    {
        return box->backBuffer.pixel(box->WorldToPixelX(x), box->WorldToPixelY(y));
    }
    // A QRgb carries alpha in its top byte. Forcing it to opaque lets the pen colour be compared
    // directly with a pixel from the back buffer.
    QRgb penRgb(uint8_t col) const { return platform::TColorToRgb(box->Pen_color[col]) | 0xFF000000u; }

    // The two lines again, geometry and pen data, in any order.
    void expectTheTwoLines()
    {
        // A failed ASSERT leaves only this helper, not the test that called it. It also guards the
        // pen checks below from following a null pointer.
        ASSERT_EQ(2, store().Fdata.Count());
        const Rdata* a = findLine(120, 20, 20, 20);
        const Rdata* b = findLine(20, 20, 20, 90);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(3, a->col);
        EXPECT_EQ(5, b->col);
        EXPECT_EQ(4, a->lay);
        EXPECT_EQ(6, b->lay);
    }

    double savedB_ = 0, savedD_ = 0;
};

// Checks everything but the geometry. The flag must be FlgNone, so a figure that kept the
// highlight of the first pick fails here even if its pen is right.
void ExpectPenOf(const Rdata& r, const Rdata& from, const std::string& what)
{
    EXPECT_EQ(from.col, r.col) << what;
    EXPECT_EQ(from.typ, r.typ) << what;
    EXPECT_EQ(from.glp, r.glp) << what;
    EXPECT_EQ(from.lay, r.lay) << what;
    EXPECT_EQ(FlgNone, r.flg) << what;
}

// ---- The commit ----

TEST_F(ChamferOnCanvas, EveryKindCutsTheCornerInTheRightPensAsOneUndoStep)
{
    // With the corner at (20, 20) and size 10, kind 0 cuts 10 off each line. Kind 1 makes the
    // chamfer line itself 10 long, so each side loses 10/√2, about 7.07. Kinds 2 and 5 both give
    // an arc about (30, 30) that touches the lines at (30, 20) and (20, 30); kind 3 centres the
    // arc on the corner itself. Kind 4 takes 10 from the first line and 5 from the second and adds
    // two legs.
    struct Case {
        uint8_t kind;
        double sideA, sideB; // where the shortened lines end, from the corner
        int lines, arcs;     // chamfer figures added
        double arcX, arcY, arcR;
    } const cases[] = {
        {0, 10, 10, 1, 0, 0, 0, 0},
        {1, 10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 1, 0, 0, 0, 0},
        {2, 10, 10, 0, 1, 30, 30, 10},
        {3, 10, 10, 0, 1, 20, 20, 10},
        {4, 10, 5, 2, 0, 0, 0, 0},
        {5, 10, 10, 0, 1, 30, 30, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        clearDrawing();
        draw({FirstLine(), SecondLine()});
        box->SunPo.MentoriType = c.kind;
        KomandSet2.Mentori_L_B = 10;
        KomandSet2.Mentori_L_D = 5;
        store().Fdata[0].flg = FlgMarked; // the first pick's highlight
        chamferTheCorner();

        // Failing here ends the whole test, so the remaining kinds are not run. The count includes
        // the two shortened lines.
        ASSERT_EQ(2 + c.lines + c.arcs, store().Fdata.Count());
        const Rdata* a = findLine(120, 20, 20 + c.sideA, 20);
        const Rdata* b = findLine(20, 90, 20, 20 + c.sideB);
        ASSERT_TRUE(a && b);
        ExpectPenOf(*a, FirstLine(), "shortened first line");
        ExpectPenOf(*b, SecondLine(), "shortened second line");
        int lines = 0, arcs = 0;
        for (const Rdata& r : store().Fdata) {
            // Compared by address, so only the figures added by the chamfer reach the checks
            // below.
            if (&r == a || &r == b)
                continue;
            // Chamfer figures take colour, line type, group and layer from the second picked line,
            // not the first.
            ExpectPenOf(r, SecondLine(), "chamfer figure");
            if (r.ztyp == DrSen) {
                ++lines;
            } else {
                ASSERT_EQ(Dren, r.ztyp);
                ++arcs;
                EXPECT_NEAR(c.arcX, r.ex1, 1e-9);
                EXPECT_NEAR(c.arcY, r.ey1, 1e-9);
                EXPECT_NEAR(c.arcR, r.r, 1e-9);
                EXPECT_EQ(1.0, r.henpei);
                EXPECT_EQ(0.0, r.ez1);
            }
        }
        EXPECT_EQ(c.lines, lines);
        EXPECT_EQ(c.arcs, arcs);
        // The single chamfer line must join the two new ends exactly: for kind 0 it runs from (30,
        // 20) to (20, 30).
        if (c.kind == 0 || c.kind == 1) {
            EXPECT_TRUE(findLine(20 + c.sideA, 20, 20, 20 + c.sideB));
        }
        // The notch goes from the end of the first line at (30, 20) up to (30, 25), then across to
        // the end of the second line at (20, 25).
        if (c.kind == 4) {
            EXPECT_TRUE(findLine(30, 20, 30, 25));
            EXPECT_TRUE(findLine(30, 25, 20, 25));
        }
        // The journal must hold two 8s and then one 5 for each figure now in the drawing: kind 0
        // leaves three figures and gives 8, 8, 5, 5, 5, kind 4 leaves four and gives one 5 more.
        std::vector<int> tags{8, 8};
        tags.insert(tags.end(), store().Fdata.Count(), 5);
        EXPECT_EQ(tags, journalTags());
        // Both picks must be dropped after the commit, since the old indices no longer stand for
        // the lines that were picked.
        EXPECT_EQ(-100, box->DelsenNo);
        EXPECT_EQ(-100, box->DelsenNo2);

        // A single undo has to restore both lines and remove every chamfer figure, which shows
        // that the commit is one step.
        Undo2(*box);
        expectTheTwoLines();
    }
}

TEST_F(ChamferOnCanvas, DegenerateChamferFiguresAreLeftOutButNotTheLNotch)
{
    // Here `added` is the size of the whole drawing, the two lines included. A result of 2 means
    // no chamfer figure was stored. The L still gives 4: with legs 10 and 0 one leg shrinks to the
    // point (30, 20), yet it is stored along with the leg from (30, 20) to (20, 20).
    struct Case {
        const char* name;
        uint8_t kind;
        double size, lb, ld;
        int added;
    } const cases[] = {
        {"a chamfer line of no length", 0, 0, 0, 0, 2},
        {"an arc of no radius", 5, 0, 0, 0, 2},
        {"an L with one leg of no length", 4, 10, 10, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        draw({FirstLine(), SecondLine()});
        box->SunPo.MentoriType = c.kind;
        box->SunPo.MentoriSunpo = c.size;
        KomandSet2.Mentori_L_B = c.lb;
        KomandSet2.Mentori_L_D = c.ld;
        chamferTheCorner();
        EXPECT_EQ(c.added, store().Fdata.Count());
    }
}

TEST_F(ChamferOnCanvas, CollinearLinesBecomeOneLineOfTheFirstLinesPen)
{
    // The lines cover x 20 to 120 and 130 to 180 on the same y, so the joined line also closes the
    // gap of 10 between them.
    Rdata a = FirstLine();
    Rdata b = Line(130, 20, 180, 20, 5, 7);
    b.col = 6;
    draw({a, b});
    // The line with index 1 is picked first, so the expected pen follows the order of picking and
    // not the order in the store.
    chamfer(1, 150, 20, 0, 70, 20);
    ASSERT_EQ(1, store().Fdata.Count());
    EXPECT_TRUE(findLine(20, 20, 180, 20));
    ExpectPenOf(store().Fdata[0], b, "the joined line");
    EXPECT_EQ((std::vector<int>{8, 8, 5}), journalTags());
}

// A chamfer that cannot be made must still take the highlight off the first line, in the store and
// on the screen, without adding to the journal.
TEST_F(ChamferOnCanvas, NoChamferLeavesDrawingJournalAndScreen)
{
    struct Case {
        const char* name;
        Rdata second;
        double pickX, pickY; // the second pick, also where its pixel is probed
        double size;
        bool saysSize;
    } const cases[] = {
        {"parallel lines", Line(20, 60, 120, 60, 3, 6), 70, 60, 10, false},
        {"a size longer than the lines", SecondLine(), 20, 60, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        Rdata first = FirstLine();
        first.typ = 1; // solid, so that the probe meets no gap
        Rdata second = c.second;
        // Set for both cases, so the same pixel check at the second pick works for the parallel
        // line and for SecondLine.
        second.col = 5;
        draw({first, second});
        store().Dcls();
        // This lone record must survive. Its x1 of 1 identifies it afterwards, so a journal that
        // was emptied and refilled with something else would be noticed.
        store().Ddata_add(Line(1, 2, 3, 4)); // the previous operation
        box->SunPo.MentoriSunpo = c.size;
        // Cleared for each case, so a message left from an earlier chamfer cannot be taken for
        // this one's.
        box->Hint.clear();
        const std::vector<Rdata> before = figures();
        store().Fdata[0].flg = FlgMarked;
        // Drawn while the first line is marked, so the back buffer shows the highlight before the
        // chamfer starts. The pixel checks at the end then depend on the refused chamfer drawing
        // the lines again.
        box->services.redraw().Drawit(*box, false, false);
        chamfer(0, 70, 20, 1, c.pickX, c.pickY);

        ASSERT_EQ(before.size(), static_cast<size_t>(store().Fdata.Count()));
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_TRUE(SameLine(store().Fdata[i], before[i].x1, before[i].y1, before[i].x2,
                                 before[i].y2));
            EXPECT_EQ(FlgNone, store().Fdata[i].flg);
        }
        ASSERT_EQ(1, store().FDdata.Count());
        EXPECT_EQ(1.0, store().FDdata[0].x1);
        // Both lines are back on the screen in their own pens.
        EXPECT_EQ(penRgb(3), at(50, 20));
        EXPECT_EQ(penRgb(5), at(c.pickX, c.pickY));
        EXPECT_EQ(c.saysSize, box->Hint.contains(QStringLiteral(u"収まりません")));
    }
}

// The divisor is the scale of write group 0, not that of group 3 in which the lines lie. Size 10
// at 1:2 gives 5 on paper; group 3's scale of 50 would give 0.2. A write scale of 0 cannot divide,
// and the expected side is then 1.
TEST_F(ChamferOnCanvas, TheSizeIsBroughtToPaperByTheWriteGroupsScale)
{
    struct Case {
        const char* name;
        double writeScale, groupScale;
        double side;
    } const cases[] = {
        {"write group 1:2, lines in group 3 at 1:50", 2, 50, 5},
        {"write group scale 0 gives size 1", 0, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        draw({FirstLine(), SecondLine()});
        box->FGrupe_Scale[0] = c.writeScale;
        box->FGrupe_Scale[3] = c.groupScale;
        chamferTheCorner();
        const Rdata* a = findLine(120, 20, 20 + c.side, 20);
        ASSERT_TRUE(a);
        EXPECT_EQ(3, a->glp);
        EXPECT_EQ(4, a->lay);
        EXPECT_TRUE(findLine(20 + c.side, 20, 20, 20 + c.side));
    }
}

// Calls the commit directly, past the checks made by the clicks: the same line twice, a circle as
// the second figure, and index 7 in a drawing of three figures. None of them may add or remove a
// figure.
TEST_F(ChamferOnCanvas, OnlyTwoDifferentLinesAreChamfered)
{
    draw({FirstLine(), SecondLine(), Circle(100, 70, 10)});
    const std::vector<Rdata> before = figures();
    chamfer(0, 70, 20, 0, 70, 20);
    chamfer(0, 70, 20, 2, 20, 60);
    chamfer(0, 70, 20, 7, 20, 60);
    ASSERT_EQ(3, store().Fdata.Count());
    EXPECT_EQ(Dren, store().Fdata[2].ztyp);
    EXPECT_EQ(before[2].r, store().Fdata[2].r);
}

// ---- The clicks ----

class ChamferClicks : public ChamferOnCanvas {
protected:
    void SetUp() override
    {
        ChamferOnCanvas::SetUp();
        // The cut at crossings takes every line, not only slanted ones.
        box->SunPo.SyoukyoTyp.reset(SakNanameSen);
    }
    void click(uint8_t shift, double x, double y) { clickIn(dtMentori, shift, x, y); }
};

TEST_F(ChamferClicks, FirstStepButtons)
{
    // The drawing starts with three figures, so a count of 4 means one figure was cut in two and 5
    // means both crossing lines were. The point (140, 70) is the top of the arc, 20 above its
    // centre at (140, 50).
    struct Case {
        const char* name;
        uint8_t shift;
        double x, y;
        int count;   // figures afterwards
        bool picked; // to the second step with a marked first line
    } const cases[] = {
        {"left on empty paper", ssLeft, 150, 90, 3, false},
        {"left on the arc", ssLeft, 140, 70, 3, false},
        {"right on the arc cuts it in two", ssRight, 140, 70, 4, false},
        {"shift+left at the crossing cuts both lines", ssLeft | ssShift, 20, 20, 5, false},
        {"shift+right does nothing", ssRight | ssShift, 70, 20, 3, false},
        {"ctrl+left picks as left", ssLeft | ssCtrl, 70, 20, 3, true},
        {"left picks", ssLeft, 70, 20, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        // A case that picks a line leaves the command in its second step, so each case has to be
        // put back to the first.
        box->FB_Switch = _Bswitch::_off;
        // Two lines crossing at (20, 20) and the upper half of a circle.
        Rdata arc = Circle(140, 50, 20);
        arc.kaisikaku = 0;
        arc.syurokaku = 180;
        draw({Line(120, 20, 10, 20), Line(20, 10, 20, 90), arc});
        click(c.shift, c.x, c.y);
        EXPECT_EQ(c.count, store().Fdata.Count());
        EXPECT_EQ(c.picked, box->FB_Switch == _Bswitch::on1);
        // DelsenNo is used as an index only after a successful pick, because it need not name a
        // figure otherwise.
        if (c.picked) {
            EXPECT_EQ(FlgMarked, store().Fdata[static_cast<size_t>(box->DelsenNo)].flg);
        }
        EXPECT_EQ(c.picked ? QStringLiteral(u"2線目指示") : QStringLiteral(u"1線目指示"),
                  promptIn(dtMentori));
    }
}

// The vertical line crosses the display-only one at (100, 20), so there is a crossing to cut at.
// The click must leave both lines whole and stay in the first step.
TEST_F(ChamferClicks, RightClickOnADisplayOnlyLineHighlightsItAndCutsNothing)
{
    draw({Line(10, 20, 190, 20, 0, 1), Line(100, 10, 100, 90)});
    // The indices are group and layer; group 0, layer 1 is where the horizontal line was drawn.
    store().FRead_Check[0][1] = LayerDisplayOnly;
    click(ssRight, 50, 20);
    ASSERT_EQ(2, store().Fdata.Count());
    EXPECT_TRUE(SameLine(store().Fdata[0], 10, 20, 190, 20));
    EXPECT_EQ(FlgMarked, store().Fdata[0].flg);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
}

TEST_F(ChamferClicks, SecondStepTakesOnlyALeftClickOnAnotherLine)
{
    draw({FirstLine(), SecondLine()});
    click(ssLeft, 70, 20);
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    // The casts give every element the same type, which the braced list needs, as combining flags
    // with | yields an int when they are small integers.
    for (uint8_t shift : {uint8_t(ssRight), uint8_t(ssLeft | ssShift), uint8_t(ssRight | ssShift)}) {
        click(shift, 20, 60);
        EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
        EXPECT_EQ(2, store().Fdata.Count());
    }
    // Picking the first line again is neither a commit nor a cancel: the command goes on waiting
    // for a different line.
    click(ssLeft, 90, 20); // the first line again
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(2, store().Fdata.Count());

    // Reset beforehand, so that the 48 checked below must have been set by the click that commits.
    box->FKomand_ichi = 0;
    click(ssLeft, 20, 60);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    EXPECT_EQ(3, store().Fdata.Count());
    EXPECT_EQ(48, box->FKomand_ichi);
    EXPECT_TRUE(findLine(30, 20, 20, 30));
}

TEST_F(ChamferClicks, ADeletionBetweenThePicksStartsAgainWithNothingChanged)
{
    // The first line is the last figure; after it is deleted a circle
    // takes its index.
    draw({Circle(150, 70, 5), SecondLine(), FirstLine()});
    click(ssLeft, 70, 20);
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    ASSERT_EQ(2, box->DelsenNo);
    store().Dcls();
    // DelsenNo still holds 2 after this. Once the circle is added, that index is in range again
    // but names a figure that is not a line, so a range check alone would not notice the change.
    store().data_del(2);
    store().data_add(Circle(60, 60, 5)); // another figure takes index 2
    cull();
    const std::vector<Rdata> before = figures();
    click(ssLeft, 20, 60);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    ASSERT_EQ(before.size(), static_cast<size_t>(store().Fdata.Count()));
    // The circle at index 2 must be untouched and the second line still at full length, so the
    // stale pick has shortened nothing.
    EXPECT_EQ(Dren, store().Fdata[2].ztyp);
    EXPECT_EQ(5.0, store().Fdata[2].r);
    EXPECT_TRUE(findLine(20, 20, 20, 90));
}

// ---- By range ----

class ChamferByRange : public ChamferOnCanvas {
protected:
    void SetUp() override
    {
        ChamferOnCanvas::SetUp();
        recorder_ = std::make_unique<platform::MessageBoxRecorder>();
    }
    void TearDown() override
    {
        recorder_.reset();
        ChamferOnCanvas::TearDown();
    }
    int refusals() const
    {
        int n = 0;
        // Each comparison adds 0 or 1. Boxes with any other text are not counted, so a count of 0
        // does not prove that nothing was shown.
        for (const auto& b : recorder_->boxes())
            n += b.text == kRangeRefusal;
        return n;
    }
    std::unique_ptr<platform::MessageBoxRecorder> recorder_;
};

TEST_F(ChamferByRange, ACornerInTheBoxIsChamferedAsOneUndoStep)
{
    draw({FirstLine(), SecondLine()});
    // The two points are opposite corners of a box over x 10 to 35 and y 10 to 35. It holds the
    // common end (20, 20) but neither far end, so each line has exactly one end inside.
    Mentori_Hani(*box, 10, 35, 35, 10, 0);
    EXPECT_EQ(0, refusals());
    ASSERT_EQ(3, store().Fdata.Count());
    // The first line is the one of the higher index.
    const Rdata* a = findLine(20, 90, 20, 30);
    ASSERT_TRUE(a);
    ExpectPenOf(*a, SecondLine(), "first line");
    const Rdata* b = findLine(120, 20, 30, 20);
    ASSERT_TRUE(b);
    ExpectPenOf(*b, FirstLine(), "second line");
    // The chamfer line follows the second line of the pair as it does with clicks, and here that
    // is the line with the lower index.
    const Rdata* c = findLine(30, 20, 20, 30);
    ASSERT_TRUE(c);
    ExpectPenOf(*c, FirstLine(), "chamfer line");
    EXPECT_EQ(-100, box->DelsenNo);
    Undo2(*box);
    expectTheTwoLines();
}

TEST_F(ChamferByRange, WrongCountsShowTheMessageAndChangeNothing)
{
    // Both lines must have exactly one end in the box, and no other line may. The tall box up to y
    // = 95 also takes in (20, 90), so the second line lies wholly inside. The box with x 25 on
    // both sides has no outline to test. Each case must show the message just once.
    struct Case {
        const char* name;
        std::vector<Rdata> extra;
        double x1, y1, x2, y2;
        int refusals;
    } const cases[] = {
        {"a third line with one end inside", {Line(25, 25, 60, 60)}, 10, 35, 35, 10, 1},
        {"a line wholly inside", {}, 10, 95, 35, 10, 1},
        {"a box of no width", {}, 25, 35, 25, 10, 1},
        {"an empty box", {}, 150, 80, 170, 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        // One recorder serves all cases, so without this the refusals would add up from case to
        // case.
        recorder_->clear();
        draw({FirstLine(), SecondLine()});
        for (const Rdata& r : c.extra)
            draw({r});
        const std::vector<Rdata> before = figures();
        Mentori_Hani(*box, c.x1, c.y1, c.x2, c.y2, 0);
        EXPECT_EQ(c.refusals, refusals());
        ASSERT_EQ(before.size(), static_cast<size_t>(store().Fdata.Count()));
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(SameLine(store().Fdata[i], before[i].x1, before[i].y1, before[i].x2,
                                 before[i].y2));
    }
}

TEST_F(ChamferByRange, LinesTheRangeMayNotTakeAreIgnored)
{
    // The last three lines each have one end in the box, so counting any of them would make a
    // third candidate and bring up the refusal. The count of 7 below is these six figures plus one
    // chamfer line.
    Rdata across = Line(5, 30, 50, 30);           // crosses the box, both ends outside
    Rdata shown = Line(25, 25, 60, 60, 0, 1);      // display only
    Rdata hidden = Line(25, 28, 60, 70, 0, 2);     // hidden
    Rdata kept = Line(28, 25, 70, 60);             // left alone by range edits
    kept.sflg2 = 0x9000;
    draw({FirstLine(), SecondLine(), across, shown, hidden, kept});
    store().FRead_Check[0][1] = LayerDisplayOnly;
    store().FRead_Check[0][2] = 0;
    Mentori_Hani(*box, 10, 35, 35, 10, 0);
    EXPECT_EQ(0, refusals());
    EXPECT_EQ(7, store().Fdata.Count());
    EXPECT_TRUE(findLine(30, 20, 20, 30));
}

// With no figures at all the command stays silent, unlike an empty box in a drawing that has
// lines. The check covers every message, not only the refusal.
TEST_F(ChamferByRange, AnEmptyDrawingShowsNothing)
{
    Mentori_Hani(*box, 10, 35, 35, 10, 0);
    EXPECT_TRUE(recorder_->boxes().empty());
}

TEST_F(ChamferByRange, ATurnedBoxTestsTheTurnedOutline)
{
    // A 14 x 14 box from (15, 15) with its sides at 30 and 120 degrees:
    // the corner (20, 20) lies inside, each line leaves through a side.
    const double k = 30 * 0.017453292519943295;
    // Turns a point given along the sides of the box by 30 degrees about (15, 15). In these terms
    // the corner (20, 20) is at about u = 6.8, v = 1.8, well within 0 to 14.
    auto turned = [&](double u, double v) {
        return Tpointdbl{15 + u * std::cos(k) - v * std::sin(k), 15 + u * std::sin(k) + v * std::cos(k)};
    };
    // The points come to about (8, 27.1) and (27.1, 22). Read without the turn they span only y 22
    // to 27.1, which leaves out the corner at y = 20.
    const Tpointdbl p1 = turned(0, 14), p2 = turned(14, 0);
    draw({FirstLine(), SecondLine()});
    Mentori_Hani(*box, p1.x, p1.y, p2.x, p2.y, 30);
    EXPECT_EQ(0, refusals());
    EXPECT_EQ(3, store().Fdata.Count());

    // The same two corners read as an axis box leave the corner outside:
    // nothing qualifies.
    clearDrawing();
    recorder_->clear();
    draw({FirstLine(), SecondLine()});
    Mentori_Hani(*box, p1.x, p1.y, p2.x, p2.y, 0);
    EXPECT_EQ(1, refusals());
    EXPECT_EQ(2, store().Fdata.Count());
}

// An angle within a small distance of 90 degrees must give the very same corners as 90 itself, so
// the comparison is exact and not within a tolerance. The start points are enough, as the four
// edges form a closed loop.
TEST_F(ChamferByRange, QuarterTurnsAreExact)
{
    std::array<TpointDblDbl, 4> at90{}, atNear{};
    ASSERT_TRUE(HaniWaku_Keisan(10, 35, 35, 10, 90, at90));
    ASSERT_TRUE(HaniWaku_Keisan(10, 35, 35, 10, 90.0005, atNear));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(at90[i].x1, atNear[i].x1);
        EXPECT_EQ(at90[i].y1, atNear[i].y1);
    }
    std::array<TpointDblDbl, 4> axis{};
    ASSERT_TRUE(HaniWaku_Keisan(10, 35, 35, 10, 0, axis));
    // C2-P2, P2-C1, C1-P1, P1-C2 with C1 = (x2, y1), C2 = (x1, y2).
    EXPECT_EQ((std::array<double, 4>{10, 10, 35, 10}),
              (std::array<double, 4>{axis[0].x1, axis[0].y1, axis[0].x2, axis[0].y2}));
    // The end of edge 1 is C1 at (35, 35) and the end of edge 2 is P1 at (10, 35), which pins down
    // the direction in which the outline is walked.
    EXPECT_EQ((std::array<double, 4>{35, 35, 10, 35}),
              (std::array<double, 4>{axis[1].x2, axis[1].y2, axis[2].x2, axis[2].y2}));
    // Both x values are 25, so the box has no width and no outline is produced; the range command
    // answers such a box with the refusal message.
    EXPECT_FALSE(HaniWaku_Keisan(25, 35, 25, 10, 0, axis));
}

} // namespace line_division_chamfer_test
