// The panel actions on a range selection run on a real canvas: points,
// circles and the stock figure over the selected figures, with undo.

#include "commands/line_edit/range_actions.h"

#include "canvas/slots/copy_slots.h"
#include "canvas/slots/selection_slots.h"
#include "commands/undo/undo_delete.h"
#include "line_edit_fixture.h"
#include "model/command_settings.h"
#include "platform/message_box.h"

#include <QString>

#include <vector>

namespace line_edit_range_actions_test {

namespace {

using storetest::Circle;
using storetest::Line;

// Runs the range-selection actions on a real canvas and checks the figures they leave in the
// store. A test draws figures, marks them as the selection, sets the panel values in KomandSet2 or
// box->SunPo, calls the action and reads Fdata by index, where added figures follow the drawn
// ones. An Undo2 afterwards shows where the operation boundary lies: a run that adds figures is
// one step of its own, while a run that adds nothing must leave the step before it on top.
class RangeActions : public lineedittest::LineEditCanvas {
protected:
    // The pen, line type and layer set here (3, 2 and 5 in group 0) are the values the tests
    // expect on added figures. The settings are reset before and after a test, so panel values
    // written by one case do not reach the next and a test may rely on the defaults.
    void SetUp() override
    {
        LineEditCanvas::SetUp();
        model::ResetCommandSettings();
        box->FPencol = 3;
        box->FPentyp = 2;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 5;
    }
    void TearDown() override { model::ResetCommandSettings(); }

    int figures() { return store().Fdata.Count(); }
    // Marks the whole store, not just the last draw. A test that needs an earlier figure outside
    // the selection has to set its flag back to FlgNone afterwards.
    void markAll()
    {
        for (Rdata& f : store().Fdata)
            f.flg = FlgMarked;
    }
    // The selection: the given figures drawn as one operation and marked.
    void select(std::initializer_list<Rdata> figs)
    {
        draw(figs);
        markAll();
    }
    // The stock the clipboard holds: `items` short lines.
    void stock(int items)
    {
        // The action fetches the stock through this slot, so replacing it sets the stock size
        // without a clipboard. The count is captured by value because the lambda runs after
        // stock() has returned.
        services.copy().Clip_Get = [this, items](TcadBox&, double, int32_t) {
            store().CopyData_cls();
            for (int i = 0; i < items; ++i)
                store().Copydata_add(Line(0, i, 1, i), 1);
        };
    }

    // Lets a test count the boxes an action raised and compare their text.
    platform::MessageBoxRecorder messages;
};

TEST_F(RangeActions, ThePointPanelReachesTheAction)
{
    EXPECT_TRUE(static_cast<bool>(services.selection().Tenhaniziko));
}

// Two lines that share the corner (50, 0) have four ends but give three points, because a place
// already taken gets no second one. With three lines in the store the points land at indices 3 to
// 5.
TEST_F(RangeActions, ThreePointsAtACornerInTheCurrentPenAndLayerOneUndoTakesThem)
{
    draw({Line(10, 10, 20, 10)}); // an earlier operation
    select({Line(0, 0, 50, 0), Line(50, 0, 50, 50)});
    // select() marked the earlier line too. Left marked, its ends would add points of their own
    // and the count of 6 would not hold.
    store().Fdata[0].flg = FlgNone;
    Tenhaniziko(*box);
    ASSERT_EQ(figures(), 6);
    const std::vector<std::pair<double, double>> want = {{0, 0}, {50, 0}, {50, 50}};
    for (int i = 0; i < 3; ++i) {
        const Rdata& p = store().Fdata[static_cast<size_t>(3 + i)];
        EXPECT_EQ(p.ztyp, DrTen);
        EXPECT_EQ(p.tx1, want[static_cast<size_t>(i)].first);
        EXPECT_EQ(p.ty1, want[static_cast<size_t>(i)].second);
        EXPECT_EQ(p.col, 3);
        EXPECT_EQ(p.lay, 5);
        EXPECT_EQ(p.glp, 0);
    }
    Undo2(*box);
    EXPECT_EQ(figures(), 3) << "one undo removes the whole run";
}

TEST_F(RangeActions, DivisionsAndCircles)
{
    struct Case {
        const char* name;
        uint8_t kind;
        int divisions;
        uint8_t output;
        std::vector<double> xs;
    };
    const std::vector<Case> cases = {
        {"4 parts", 1, 4, 0, {25, 50, 75}},
        {"1 part gives the midpoint", 1, 1, 0, {50}},
        {"circles of radius 2 at the ends", 0, 2, 1, {0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        select({Line(0, 0, 100, 0)});
        KomandSet2.TenHani_Ichi = c.kind;
        KomandSet2.TenHani_Bunkatu = c.divisions;
        KomandSet2.TenHani_Zukei = c.output;
        KomandSet2.TenHani_Hankei = 2;
        Tenhaniziko(*box);
        ASSERT_EQ(figures(), 1 + static_cast<int>(c.xs.size()));
        for (size_t i = 0; i < c.xs.size(); ++i) {
            const Rdata& f = store().Fdata[1 + i];
            if (c.output == 1) {
                EXPECT_EQ(f.ztyp, Dren);
                EXPECT_EQ(f.ex1, c.xs[i]);
                EXPECT_EQ(f.r, 2);
                EXPECT_EQ(f.henpei, 1);
                EXPECT_EQ(f.col, 3);
                EXPECT_EQ(f.typ, 2);
                EXPECT_EQ(f.lay, 5);
            } else {
                EXPECT_EQ(f.ztyp, DrTen);
                EXPECT_NEAR(f.tx1, c.xs[i], 1e-9);
            }
        }
    }
}

// Layer 1 of group 0 is closed to editing, so the line at y = 0 gives nothing although it is
// marked. The two ends of the line at y = 20 bring the count from 2 to 4.
TEST_F(RangeActions, FiguresOnLayersThatCannotBeEditedAreIgnored)
{
    select({Line(0, 0, 50, 0, 0, 1), Line(0, 20, 50, 20, 0, 2)});
    store().FRead_Check[0][1] = 1;
    Tenhaniziko(*box);
    ASSERT_EQ(figures(), 4);
    EXPECT_EQ(store().Fdata[2].ty1, 20);
    EXPECT_EQ(store().Fdata[3].ty1, 20);
}

TEST_F(RangeActions, StockFigureAtEveryPointOrRefused)
{
    // Ten points: the two ends of five separate lines.
    auto fiveLines = [this] {
        box->DataAllclear();
        select({Line(0, 0, 10, 0), Line(0, 10, 10, 10), Line(0, 20, 10, 20),
                Line(0, 30, 10, 30), Line(0, 40, 10, 40)});
    };
    KomandSet2.TenHani_Zukei = 2;

    fiveLines();
    // Ten points times 150 stock items give 1500 new figures on top of the five lines. The stock
    // fetched for the run must be gone from FCopydata afterwards, also when the run is refused.
    stock(150);
    Tenhaniziko(*box);
    EXPECT_EQ(figures(), 5 + 1500);
    EXPECT_EQ(store().FCopydata.Count(), 0);
    EXPECT_TRUE(messages.boxes().empty());
    Undo2(*box);
    EXPECT_EQ(figures(), 5);

    fiveLines();
    // The limit is on the stock items, and 200 is already too many. The refusal has to come before
    // an operation is opened; otherwise the undo below would take an empty step and leave the five
    // lines standing.
    stock(200);
    Tenhaniziko(*box);
    EXPECT_EQ(figures(), 5);
    EXPECT_EQ(store().FCopydata.Count(), 0);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text,
              QStringLiteral(u"ｽﾄｯｸﾃﾞｰﾀｰ数が200以上有ると実行できません!"));
    Undo2(*box);
    EXPECT_EQ(figures(), 0) << "the previous operation is still the one undone";

    // The recorder still holds the box from the refused run. An empty stock adds nothing and,
    // unlike one that is too large, raises no message.
    messages.clear();
    fiveLines();
    stock(0);
    Tenhaniziko(*box);
    EXPECT_EQ(figures(), 5);
    EXPECT_TRUE(messages.boxes().empty());
}

// An operation opened without adding a figure would make the next undo appear to do nothing. Here
// the undo must reach the drawn line.
TEST_F(RangeActions, NothingAddedLeavesThePreviousOperationUndoable)
{
    draw({Line(0, 0, 50, 0)}); // nothing selected
    Tenhaniziko(*box);
    EXPECT_EQ(figures(), 1);
    Undo2(*box);
    EXPECT_EQ(figures(), 0);

    Tenhaniziko(*box); // an empty drawing
    EXPECT_EQ(figures(), 0);
}

// The number of placements is checked before anything is added: 101 lines, each divided into
// kMaxDivisions parts, pass the limit of 1000000 named in the message. No part of the run may
// remain in the store.
TEST_F(RangeActions, AnOverLargeRunAddsNothingAndSaysSo)
{
    KomandSet2.TenHani_Ichi = 1;
    KomandSet2.TenHani_Bunkatu = kMaxDivisions;
    // The lines go in under one operation, so the single undo at the end removes all 101, provided
    // the refused run opened none of its own.
    store().BeginOperation();
    for (int i = 0; i < 101; ++i)
        store().data_add(Line(0, i * 0.5, 100, i * 0.5));
    cull();
    markAll();
    Tenhaniziko(*box);
    EXPECT_EQ(figures(), 101);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text,
              QStringLiteral(u"配置数が1000000を超えるため実行できません!"));
    Undo2(*box);
    EXPECT_EQ(figures(), 0);
}

// Spacing is divided by the group scale and applied on either side of the line: 500 / 100 = 5, so
// a line at y = 50 gets walls at 45 and 55. The marked circle yields no wall, hence 3 + 2 = 5
// figures.
TEST_F(RangeActions, WallsOfTwoLinesBesideTheCentreLineOneUndoTakesOnlyThem)
{
    struct Case {
        const char* name;
        double groupScale;
        double spacing;
    };
    // A group scale of 0 acts as 1.
    for (const Case& c : {Case{"scale 1:100", 100, 500}, Case{"scale 0", 0, 5}}) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        box->FGrupe_Scale[0] = c.groupScale;
        KomandSet2.Nisenka_kankaku = c.spacing;
        KomandSet2.Nisenka_syori = 0;
        KomandSet2.Nisenka_desunpo = 0;
        draw({Line(5, 5, 6, 5)}); // an earlier operation
        select({Line(10, 50, 110, 50), Circle(150, 50, 10)});
        store().Fdata[0].flg = FlgNone;
        box->FButonType = dtHani;
        EXPECT_TRUE(static_cast<bool>(services.selection().Wsenziko));
        services.selection().Wsenziko(*box);
        ASSERT_EQ(figures(), 5);
        EXPECT_EQ(store().Fdata[1].x1, 10) << "the centre line stays";
        // The walls are appended after the three drawn figures, the one at y = 45 first. Both
        // tests below depend on that order.
        const Rdata& right = store().Fdata[3];
        const Rdata& left = store().Fdata[4];
        EXPECT_EQ(right.ztyp, DrSen);
        EXPECT_NEAR(right.y1, 45, 1e-9);
        EXPECT_NEAR(right.y2, 45, 1e-9);
        EXPECT_NEAR(left.y1, 55, 1e-9);
        EXPECT_EQ(left.x1, 10);
        EXPECT_EQ(left.x2, 110);
        EXPECT_EQ(left.col, 3);
        EXPECT_EQ(left.typ, 2);
        EXPECT_EQ(left.lay, 5);
        EXPECT_EQ(box->FButonType, dtNo);
        Undo2(*box);
        ASSERT_EQ(figures(), 3) << "one undo takes only the walls";
        EXPECT_EQ(store().Fdata[1].ztyp, DrSen);
        EXPECT_EQ(store().Fdata[2].ztyp, Dren);
    }
}

// Ending the range selection and adding walls are separate outcomes. With just a circle marked the
// mode still goes to dtNo, yet no operation is opened.
TEST_F(RangeActions, WallsFromNoSelectedLineKeepThePreviousOperationUndoable)
{
    draw({Circle(50, 50, 10)});
    markAll();
    box->FButonType = dtHani;
    Wsenziko(*box);
    EXPECT_EQ(figures(), 1);
    EXPECT_EQ(box->FButonType, dtNo) << "the range selection still ends";
    Undo2(*box);
    EXPECT_EQ(figures(), 0);
}

// The angles, tilt, flattening 0.5, line type 2 and layer 3 are chosen to stand out, so a
// conversion that loses one of them shows up.
Rdata DashedArc()
{
    Rdata a = Circle(50, 50, 10, 0, 3);
    a.typ = 2;
    a.kaisikaku = 30;
    a.syurokaku = 120;
    a.katamuki = 15;
    a.henpei = 0.5;
    return a;
}

TEST_F(RangeActions, PointsAndCirclesConvertedByType)
{
    struct Case {
        const char* name;
        Rdata source;
        uint8_t type;
        double r, henpei;
        bool converted;
        ZuDrawType kind;
        double wantR, wantHenpei;
        uint8_t wantTyp;
    };
    const Rdata point = storetest::Point(20, 30, 0, 3);
    // The radius 0 becomes 0.2, and a negative one loses its sign, except under type 3, where it
    // is added as it stands: 10 - 3 = 7, and 10 - 10 = 0 leaves the arc alone. A flattening of 0
    // means 1 for a point and the arc's own 0.5 for an arc. The last four values are not read in
    // rows that are not converted.
    const std::vector<Case> cases = {
        {"point, radius 0 reads as 0.2", point, 0, 0, 0, true, Dren, 0.2, 1, 1},
        {"point, radius -3 is 3", point, 2, -3, 0, true, Dren, 3, 1, 1},
        {"point keeps a negative flattening", point, 1, 1, -2, true, Dren, 1, -2, 1},
        {"circle under type 0 stays", DashedArc(), 0, 1, 0, false, Dren, 0, 0, 0},
        {"circle to a point at its centre", DashedArc(), 1, 1, 0, true, DrTen, 0, 0, 1},
        {"type 2 on a dashed arc: set radius, line type 1, own flattening", DashedArc(), 2,
         0, 0, true, Dren, 0.2, 0.5, 1},
        {"type 2 with a flattening", DashedArc(), 2, 4, 2, true, Dren, 4, 2, 1},
        {"type 3 grows and keeps the line type", DashedArc(), 3, 2, 0, true, Dren, 12, 0.5, 2},
        {"type 3 with -3 shrinks by 3", DashedArc(), 3, -3, 0, true, Dren, 7, 0.5, 2},
        {"type 3 down to nothing is not converted", DashedArc(), 3, -10, 0, false, Dren, 0, 0,
         0},
        {"an unknown type converts points only", DashedArc(), 7, 1, 0, false, Dren, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        draw({Line(0, 0, 10, 0)}); // stays untouched, though selected
        select({c.source});
        box->SunPo.tentoen_r = c.r;
        box->SunPo.tentoen_henpei = c.henpei;
        services.selection().tentoen_hen(*box, c.type);
        ASSERT_EQ(figures(), 2);
        EXPECT_EQ(store().Fdata[0].ztyp, DrSen);
        EXPECT_EQ(store().Fdata[0].x2, 10);
        const Rdata& f = store().Fdata[1];
        if (!c.converted) {
            EXPECT_EQ(f.flg, FlgMarked) << "left as it was";
            EXPECT_EQ(f.r, c.source.r);
            continue;
        }
        EXPECT_EQ(f.ztyp, c.kind);
        EXPECT_EQ(f.flg, 10);
        EXPECT_EQ(f.glp, c.source.glp);
        // The converted figure stays on its source's layer 3. The current layer 5, which added
        // points take, plays no part here.
        EXPECT_EQ(f.lay, 3);
        EXPECT_EQ(f.col, c.source.col);
        EXPECT_EQ(f.typ, c.wantTyp);
        if (c.kind == DrTen) {
            EXPECT_EQ(f.tx1, 50);
            EXPECT_EQ(f.ty1, 50);
            continue;
        }
        EXPECT_EQ(f.ex1, c.source.ztyp == DrTen ? 20 : 50);
        EXPECT_DOUBLE_EQ(f.r, c.wantR);
        EXPECT_EQ(f.henpei, c.wantHenpei);
        if (c.source.ztyp == Dren) {
            EXPECT_EQ(f.kaisikaku, 30);
            EXPECT_EQ(f.syurokaku, 120);
            EXPECT_EQ(f.katamuki, 15);
        } else {
            EXPECT_EQ(f.kaisikaku, 0);
            EXPECT_EQ(f.syurokaku, 0);
        }
    }
}

// The point on layer 2 is locked and the one in the copy data is no part of the drawing, so one
// circle results from three candidates.
TEST_F(RangeActions, ConversionIsOneUndoStepAndIgnoresCopyDataAndLockedLayers)
{
    draw({Line(5, 5, 6, 5)}); // an earlier operation
    select({storetest::Point(20, 30, 0, 1), storetest::Point(40, 30, 0, 2)});
    store().Fdata[0].flg = FlgNone;
    store().FRead_Check[0][2] = 1;
    store().Copydata_add(storetest::Point(90, 90), 1); // left over by another command
    box->SunPo.tentoen_r = 1;
    tentoen_hen(*box, 0);
    ASSERT_EQ(figures(), 3);
    // Counted over the whole store, so the check does not depend on where the replaced figure ends
    // up.
    int circles = 0;
    for (const Rdata& f : store().Fdata)
        circles += f.ztyp == Dren ? 1 : 0;
    EXPECT_EQ(circles, 1) << "only the editable point; the copy data is not read";
    Undo2(*box);
    ASSERT_EQ(figures(), 3);
    for (const Rdata& f : store().Fdata)
        EXPECT_NE(f.ztyp, Dren) << "one undo brings the points back";

    // Nothing to convert: the previous operation stays undoable.
    box->DataAllclear();
    draw({Line(0, 0, 10, 0)});
    markAll();
    tentoen_hen(*box, 1);
    Undo2(*box);
    EXPECT_EQ(figures(), 0);
}

} // namespace

} // namespace line_edit_range_actions_test
