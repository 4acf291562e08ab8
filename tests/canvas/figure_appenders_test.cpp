/*
 * Checks the box methods that append lines, circles, points, texts and rectangles to its drawing
 * store, and the text length rule they rely on. The tests build a fresh box with known current
 * settings, call appenders and then read back the newest figure, the figure count, the journal and
 * the incremental-draw list. The flag given to many appenders decides whether a figure starts a
 * new operation or joins the running one, and its meaning differs between them. The journal count
 * shows the outcome: it falls back to the new figures on a start and grows on a join.
 */
#include "canvas/text_extent.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "kernel/numbers.h"
#include "model/undo.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace figure_appenders_test {

namespace {

// End points in stored order. The comparison is not symmetric, so a line running from its end to
// its start counts as a different segment.
struct Seg {
    double x1, y1, x2, y2;
};

// The fixture gives the tests current settings that differ from one another (type 2, colour 3,
// group 4, layer 5), so a value stored in the wrong field shows up.
class Appenders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the box is constructed; this is why the box is a pointer filled here
        // and not a plain member, which would be built before SetUp runs.
        EnsureGuiApp();
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->FPentyp = 2;
        box->FPencol = 3;
        box->FWriteGrupe_No = 4;
        box->FWriteReiya_No = 5;
        // Write group 4 has scale 50, so an appender that scales turns a real size of 100 into 2
        // on the drawing.
        box->FGrupe_Scale[4] = 50;
        // Text style 7 is the one the text tests write with. Sizes are in tenths: a full-width
        // character advances 30 / 10 = 3.0, a half-width one half of that, 1.5. The gap follows
        // the same halving: 0.5 after a full-width character, 0.25 after a half-width one.
        // Vertical text advances by takasa instead of Haba.
        Rmoziretu2& st = box->FMyMoziRetu[7];
        st.Haba = 30;
        st.takasa = 35;
        st.Pitch = 5;
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    // Needs at least one figure in the store. The tests call it anew after each append instead of
    // holding the reference across one.
    const Rdata& last() { return store().Fdata.back(); }
    int32_t figures() { return store().Fdata.Count(); }
    // Counts the entries of the last operation only, so it drops when an appender starts a new
    // one.
    int32_t journal() { return store().FDdata.Count(); }

    // The line figures from index `from` on, as segments.
    std::vector<Seg> linesFrom(int32_t from)
    {
        std::vector<Seg> out;
        for (int32_t i = from; i < figures(); ++i) {
            const Rdata& r = store().Fdata[i];
            // Not fatal: a figure of another kind is reported but still pushed, so the segment
            // count stays comparable.
            EXPECT_EQ(r.ztyp, DrSen);
            out.push_back({r.x1, r.y1, r.x2, r.y2});
        }
        return out;
    }

    // The box is built from the registry, the services and the host, so these are declared before
    // it: members are destroyed in reverse order, and the box has to go first.
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

// A tolerance of 0 demands exact equality, which the rectangle tests use for angles that must not
// leave rounding residue.
void ExpectSegs(const std::vector<Seg>& got, const std::vector<Seg>& want, double tol)
{
    // Stops before an index could run past the shorter list. ASSERT leaves only this helper, so
    // the calling test goes on with its remaining checks.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x1, want[i].x1, tol);
        EXPECT_NEAR(got[i].y1, want[i].y1, tol);
        EXPECT_NEAR(got[i].x2, want[i].x2, tol);
        EXPECT_NEAR(got[i].y2, want[i].y2, tol);
    }
}

// ---- Attributes ----

TEST_F(Appenders, LineAttributesComeFromTheArgumentsOrTheCurrentSettings)
{
    // For SenData_Add2 a zero argument means "take the current setting", decided field by field:
    // 6, 0, 8, 0 gives type 6, colour 3, group 8, layer 5. SenData_Add3 stores zeros as they are,
    // so it is the one that can write to group 0 or layer 0.
    struct Case {
        const char* what;
        bool add3;
        uint8_t typ, col, glp, lay;
        uint8_t wantTyp, wantCol, wantGlp, wantLay;
    };
    const Case cases[] = {
        {"Add2, all zero: current", false, 0, 0, 0, 0, 2, 3, 4, 5},
        {"Add2, all given", false, 6, 7, 8, 9, 6, 7, 8, 9},
        {"Add2, mixed", false, 6, 0, 8, 0, 6, 3, 8, 5},
        {"Add3, all zero stays zero", true, 0, 0, 0, 0, 0, 0, 0, 0},
        {"Add3, all given", true, 6, 7, 8, 9, 6, 7, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.add3)
            box->SenData_Add3(store(), 1, 2, 3, 4, c.typ, c.col, c.glp, c.lay, 0x1000, 1);
        else
            box->SenData_Add2(store(), 1, 2, 3, 4, c.typ, c.col, c.glp, c.lay, 0x1000, 1);
        const Rdata& r = last();
        EXPECT_EQ(r.ztyp, DrSen);
        EXPECT_EQ(r.typ, c.wantTyp);
        EXPECT_EQ(r.col, c.wantCol);
        EXPECT_EQ(r.glp, c.wantGlp);
        EXPECT_EQ(r.lay, c.wantLay);
        EXPECT_EQ(r.sflg2, 0x1000);
        EXPECT_EQ(r.UndoTyp, BDel);
        EXPECT_EQ(r.flg, 0);
        EXPECT_EQ(r.Pflg, 0);
        EXPECT_EQ(r.z1, 0);
        EXPECT_EQ(r.z2, 0);
        EXPECT_EQ(r.sflg1, 0);
        EXPECT_EQ(r.x1, 1);
        EXPECT_EQ(r.y1, 2);
        EXPECT_EQ(r.x2, 3);
        EXPECT_EQ(r.y2, 4);
    }
}

TEST_F(Appenders, CurrentAttributesOfEveryKind)
{
    box->SenData_Add(store(), 0, 0, 1, 1);
    EXPECT_EQ(last().sflg2, 0);
    box->SenData_cAdd(store(), 1, 0, 0, 1, 1);
    box->Box_Add(store(), 0, 0, 10, 5);
    EXPECT_EQ(last().ztyp, DrBox);
    EXPECT_EQ(last().x2, 10);
    EXPECT_EQ(last().y2, 5);
    box->EnData_Add(store(), 1, 2, 3, 1, 0, 0, 0);
    box->Tenk_Add(store(), 1, 2);
    box->Ten_Add(store(), 1, 2);
    // Covers all six figures added above, not just the last. The line from SenData_cAdd is checked
    // only here.
    for (const Rdata& r : store().Fdata) {
        SCOPED_TRACE(int(r.ztyp));
        EXPECT_EQ(r.typ, 2);
        EXPECT_EQ(r.col, 3);
        EXPECT_EQ(r.glp, 4);
        EXPECT_EQ(r.lay, 5);
    }
    EXPECT_EQ(last().ztyp, DrTen);
    EXPECT_EQ(last().tx1, 1);
    EXPECT_EQ(last().ty1, 2);
    EXPECT_EQ(last().tflg1, 0);
    EXPECT_EQ(last().ten_en, 0);
}

// The three arguments before the last flag of EnData_Add2 are type, colour and layer; there is no
// group among them. Ten_Add2 takes colour and layer only and stores type 1 even though the current
// type is 2, unlike Ten_Add, which uses the current type.
TEST_F(Appenders, CircleAndPointArgumentsOrCurrentWhereZero)
{
    box->EnData_Add2(store(), 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(last().typ, 2);
    EXPECT_EQ(last().col, 3);
    EXPECT_EQ(last().glp, 4);
    EXPECT_EQ(last().lay, 5);
    box->EnData_Add2(store(), 0, 0, 1, 1, 0, 0, 0, 6, 7, 9, 0);
    EXPECT_EQ(last().typ, 6);
    EXPECT_EQ(last().col, 7);
    EXPECT_EQ(last().glp, 4) << "the group is always the current one";
    EXPECT_EQ(last().lay, 9);

    box->Ten_Add2(store(), 3, 4, 0, 0, 1);
    EXPECT_EQ(last().typ, 1);
    EXPECT_EQ(last().col, 3);
    EXPECT_EQ(last().lay, 5);
    box->Ten_Add2(store(), 3, 4, 8, 11, 0);
    EXPECT_EQ(last().typ, 1);
    EXPECT_EQ(last().col, 8);
    EXPECT_EQ(last().glp, 4);
    EXPECT_EQ(last().lay, 11);
}

// ---- Circles ----

TEST_F(Appenders, CirclesStorePositiveSizesAndAnglesFoldedOnce)
{
    // One full turn is added or taken off at most once: -90 becomes 270 and 360 becomes 0, but 725
    // becomes 365 and not 5. Code reading these angles cannot count on a value below 360.
    struct Case {
        double in, want;
    };
    for (const Case c : {Case{360, 0}, Case{-90, 270}, Case{725, 365}, Case{45, 45}, Case{0, 0}}) {
        SCOPED_TRACE(c.in);
        box->EnData_Add(store(), 1, 2, -5, -0.5, c.in, c.in, c.in);
        EXPECT_EQ(last().ztyp, Dren);
        EXPECT_EQ(last().r, 5);
        EXPECT_EQ(last().henpei, 0.5);
        EXPECT_EQ(last().kaisikaku, c.want);
        EXPECT_EQ(last().syurokaku, c.want);
        EXPECT_EQ(last().katamuki, c.want);
        EXPECT_EQ(last().ex1, 1) << "the centre is not scaled";
        EXPECT_EQ(last().ez1, 0);
        box->EnData_Add2(store(), 1, 2, -5, -0.5, c.in, c.in, c.in, 0, 0, 0, 1);
        EXPECT_EQ(last().r, 5);
        EXPECT_EQ(last().kaisikaku, c.want);
        EXPECT_EQ(last().katamuki, c.want);
    }
}

// ---- Write-group scaling ----

TEST_F(Appenders, OutsideAppendersTakeRealSizes)
{
    // These appenders divide coordinates by the scale of the current write group: -300 / 50 = -6.
    // They take colour before type, the reverse of SenData_Add2, so 6 and 7 land in col and typ in
    // that order.
    box->SenGaibuAdd(100, 200, -300, 50, 6, 7, 0);
    EXPECT_EQ(last().ztyp, DrSen);
    EXPECT_EQ(last().x1, 2);
    EXPECT_EQ(last().y1, 4);
    EXPECT_EQ(last().x2, -6);
    EXPECT_EQ(last().y2, 1);
    EXPECT_EQ(last().col, 6);
    EXPECT_EQ(last().typ, 7);
    EXPECT_EQ(last().glp, 4);
    EXPECT_EQ(last().lay, 5);

    // The radius loses its sign and is then scaled: -150 gives 150 / 50 = 3. The flattening is a
    // ratio, so only its sign is dropped. The angles 400, -10 and -30 pass unchanged, whereas
    // EnData_Add would fold them.
    box->EnGaibuAdd(100, 200, -150, -2, 400, -10, -30, 6, 7, 1);
    EXPECT_EQ(last().ex1, 2);
    EXPECT_EQ(last().ey1, 4);
    EXPECT_EQ(last().r, 3) << "magnitude, then scaled";
    EXPECT_EQ(last().henpei, 2) << "magnitude, not scaled";
    EXPECT_EQ(last().kaisikaku, 400);
    EXPECT_EQ(last().syurokaku, -10);
    EXPECT_EQ(last().katamuki, -30) << "no normalisation";
    EXPECT_EQ(last().col, 6);
    EXPECT_EQ(last().typ, 7);

    box->TenGaibuAdd(25, -50, 6, 7, 1);
    EXPECT_EQ(last().ztyp, DrTen);
    EXPECT_EQ(last().tx1, 0.5);
    EXPECT_EQ(last().ty1, -1);
    EXPECT_EQ(last().col, 6);
    EXPECT_EQ(last().typ, 7);
    EXPECT_EQ(last().glp, 4);
}

// ---- Journal and the incremental-draw list ----

TEST_F(Appenders, OneUndoTakesBackASeriesStartedByItsFirstFigure)
{
    box->SenData_Add(store(), 0, 0, 5, 5); // the previous operation
    // In the outside appenders 0 starts an operation and 1 joins it. SenData_Add2 further down
    // reads its flag the other way round, 1 to start and 0 to join. Mixing the two up would split
    // a series into several undo steps or merge it with the operation before.
    box->SenGaibuAdd(0, 0, 100, 0, 1, 1, 0);
    box->SenGaibuAdd(0, 0, 0, 100, 1, 1, 1);
    box->SenGaibuAdd(0, 0, 100, 100, 1, 1, 1);
    EXPECT_EQ(journal(), 3);
    EXPECT_EQ(UndoJournal(store(), 0).removed, 3);
    ASSERT_EQ(figures(), 1);
    EXPECT_EQ(store().Fdata[0].x2, 5) << "the previous operation's figure stays";

    box->SenData_Add2(store(), 0, 0, 1, 0, 0, 0, 0, 0, 0, 1);
    box->SenData_Add2(store(), 0, 0, 2, 0, 0, 0, 0, 0, 0, 0);
    box->SenData_Add2(store(), 0, 0, 3, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(journal(), 3);
    EXPECT_EQ(UndoJournal(store(), 0).removed, 3);
    EXPECT_EQ(figures(), 1);
}

// The two text appenders and Ten_Add have no way to start an operation, so a caller who wants one
// on its own must open it first, or the figure is undone together with whatever ran before.
TEST_F(Appenders, WhichAppendersStartANewOperation)
{
    struct Case {
        const char* what;
        std::function<void()> add;
        bool starts;
    };
    TcadBox& b = *box;
    Tdrawinp& s = store();
    const Case cases[] = {
        {"SenData_Add", [&] { b.SenData_Add(s, 0, 0, 1, 1); }, true},
        {"SenData_cAdd 1", [&] { b.SenData_cAdd(s, 1, 0, 0, 1, 1); }, true},
        {"SenData_cAdd 0", [&] { b.SenData_cAdd(s, 0, 0, 0, 1, 1); }, false},
        {"EnGaibuAdd 0", [&] { b.EnGaibuAdd(0, 0, 1, 1, 0, 0, 0, 1, 1, 0); }, true},
        {"EnGaibuAdd 1", [&] { b.EnGaibuAdd(0, 0, 1, 1, 0, 0, 0, 1, 1, 1); }, false},
        {"TenGaibuAdd 0", [&] { b.TenGaibuAdd(0, 0, 1, 1, 0); }, true},
        {"TenGaibuAdd 1", [&] { b.TenGaibuAdd(0, 0, 1, 1, 1); }, false},
        {"MoziGaibuAdd", [&] { b.MoziGaibuAdd(0, 0, 0, "A", 7, 0); }, false},
        {"MoziFGaibuAdd", [&] { b.MoziFGaibuAdd(0, 0, 0, "A", 7, 1, 1, 0); }, false},
        {"Box_Add", [&] { b.Box_Add(s, 0, 0, 1, 1); }, true},
        {"EnData_Add", [&] { b.EnData_Add(s, 0, 0, 1, 1, 0, 0, 0); }, true},
        {"EnData_Add2 1", [&] { b.EnData_Add2(s, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1); }, true},
        {"EnData_Add2 0", [&] { b.EnData_Add2(s, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0); }, false},
        {"Tenk_Add", [&] { b.Tenk_Add(s, 0, 0); }, true},
        {"Ten_Add", [&] { b.Ten_Add(s, 0, 0); }, false},
        {"Ten_Add2 1", [&] { b.Ten_Add2(s, 0, 0, 0, 0, 1); }, true},
        {"Ten_Add2 0", [&] { b.Ten_Add2(s, 0, 0, 0, 0, 0); }, false},
        {"SenData_Add3 1", [&] { b.SenData_Add3(s, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1); }, true},
        {"SenData_Add3 0", [&] { b.SenData_Add3(s, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the journal at two entries: the first call starts an operation and the second joins
        // it. An appender that starts a new one then leaves 1 entry, one that joins leaves 3.
        b.SenData_Add(s, 0, 0, 9, 9);
        b.SenData_Add2(s, 0, 0, 9, 9, 0, 0, 0, 0, 0, 0);
        c.add();
        EXPECT_EQ(journal(), c.starts ? 1 : 3);
    }
}

// Figures are listed for the incremental redraw by some appenders and not by others, and the tag
// on the stored figure goes with it: BDel when listed, Btandoku when not. The rectangle builders
// list each of their four lines.
TEST_F(Appenders, OnlyDataAddListsTheFigureForTheIncrementalRedraw)
{
    struct Case {
        const char* what;
        std::function<void()> add;
        size_t listed;
    };
    TcadBox& b = *box;
    Tdrawinp& s = store();
    const Case cases[] = {
        {"SenData_Add", [&] { b.SenData_Add(s, 0, 0, 1, 1); }, 1},
        {"SenData_Add2", [&] { b.SenData_Add2(s, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1); }, 1},
        {"SenData_Add3", [&] { b.SenData_Add3(s, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1); }, 1},
        {"Box_Add", [&] { b.Box_Add(s, 0, 0, 1, 1); }, 1},
        {"EnData_Add", [&] { b.EnData_Add(s, 0, 0, 1, 1, 0, 0, 0); }, 1},
        {"EnData_Add2", [&] { b.EnData_Add2(s, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1); }, 1},
        {"Tenk_Add", [&] { b.Tenk_Add(s, 0, 0); }, 1},
        {"Ten_Add", [&] { b.Ten_Add(s, 0, 0); }, 1},
        {"Ten_Add2", [&] { b.Ten_Add2(s, 0, 0, 0, 0, 1); }, 1},
        {"Boxsunpo_Add", [&] { b.Boxsunpo_Add(s, 0, 0, 2, 1, 0); }, 4},
        {"BoxSen_Add", [&] { b.BoxSen_Add(s, 0, 0, 0, 2, 1, 0); }, 4},
        {"SenData_cAdd", [&] { b.SenData_cAdd(s, 1, 0, 0, 1, 1); }, 0},
        {"SenGaibuAdd", [&] { b.SenGaibuAdd(0, 0, 1, 1, 1, 1, 0); }, 0},
        {"EnGaibuAdd", [&] { b.EnGaibuAdd(0, 0, 1, 1, 0, 0, 0, 1, 1, 0); }, 0},
        {"TenGaibuAdd", [&] { b.TenGaibuAdd(0, 0, 1, 1, 0); }, 0},
        {"MoziGaibuAdd", [&] { b.MoziGaibuAdd(0, 0, 0, "A", 7, 0); }, 0},
        {"MoziFGaibuAdd", [&] { b.MoziFGaibuAdd(0, 0, 0, "A", 7, 1, 1, 0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = s.FSakugaData.size();
        const int32_t figuresBefore = figures();
        c.add();
        EXPECT_EQ(s.FSakugaData.size(), before + c.listed);
        // The newest list entry must hold the index of the newest figure, since the redraw list
        // refers to figures by position.
        if (c.listed > 0) {
            EXPECT_EQ(s.FSakugaData.back().DataBan, figures() - 1);
        }
        EXPECT_EQ(last().UndoTyp, c.listed > 0 ? BDel : Btandoku);
        EXPECT_GT(figures(), figuresBefore);
    }
}

// Group 16 is out of range. The call asks for a new operation, yet the throw must leave neither a
// cleared journal nor a pending start behind; otherwise the old line could no longer be undone, or
// the next figure would open an operation by mistake.
TEST_F(Appenders, ARefusedFigureLeavesThePreviousOperationUndoable)
{
    box->SenData_Add(store(), 0, 0, 5, 5);
    EXPECT_THROW(box->SenData_Add3(store(), 0, 0, 1, 1, 1, 1, 16, 0, 0, 1), RangeError);
    EXPECT_EQ(figures(), 1);
    EXPECT_EQ(journal(), 1);
    EXPECT_FALSE(store().OperationPending());
    box->Ten_Add(store(), 1, 1); // joins the operation still in the journal
    EXPECT_EQ(journal(), 2);
}

// ---- Texts ----

struct TextCase {
    const char* what;
    QString text;
    bool vertical;
    double kakudo;
    // Expected distance from the base point to the end point along x, which is the whole length
    // only because the rows here use angle 0.
    double length;
    // Expected size across the writing direction, in the same tenths: takasa / 10 = 3.5 for level
    // text and Haba / 10 = 3.0 for vertical text, or the suffix's sizes when it has them.
    double mozid;
};

// Worked row: "AB##40/50/0/0/0/0" measures only "AB", with advance 40 / 20 = 2 for each letter;
// the zero pitch keeps the style's 5, so the gap is 0.25 and the length 4.25. With pitch 9.9 the
// fraction is cut to 9 and the gap becomes 0.45.
TEST_F(Appenders, TextEndPointFollowsTheExtentRule)
{
    const QString twoMath = QString::fromUtf8("\xF0\x9D\x90\x80\xF0\x9D\x90\x80"); // U+1D400 twice
    const TextCase cases[] = {
        {"two half-width letters", "AB", false, 0, 3.25, 3.5},
        {"the same, vertical", "AB", true, 0, 3.75, 3.0},
        {"one full-width character: no gap after the last", QString::fromUtf8("あ"), false, 0,
         3.0, 3.5},
        {"full then half", QString::fromUtf8("あA"), false, 0, 3.0 + 0.5 + 1.5, 3.5},
        {"two characters outside the basic plane, each full-width", twoMath, false, 0, 6.5, 3.5},
        {"a unit 0 ends the text", QString("A") + QChar(0) + "BBB", false, 0, 1.5, 3.5},
        {"suffix: 8 units or more, the text before ## measured with its sizes",
         "AB##40/50/0/0/0/0", false, 0, 2 + 0.25 + 2, 5.0},
        {"suffix on one character: a blank is added", "A##40/50/0/0/0/0", false, 0,
         2 + 0.25 + 2, 5.0},
        {"suffix sizes cut to whole numbers; pitch from it", "AB##40.9/50.5/9.9", false, 0,
         2 + 0.45 + 2, 5.0},
        {"suffix of a vertical text", "AB##40/50/0/0/0/0", true, 0, 2.5 + 0.25 + 2.5, 4.0},
        {"7 units are never read for a suffix", "A##4/50", false, 0,
         7 * 1.5 + 6 * 0.25, 3.5},
        {"a suffix without any value counts as absent", "ABCDE##0/0/0", false, 0,
         12 * 1.5 + 11 * 0.25, 3.5},
        {"a suffix with only a weight is taken, the style's sizes stay", "ABCD##0/0/0/7", false,
         0, 4 * 1.5 + 3 * 0.25 + 0 + 0, 3.5},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        box->MoziFGaibuAdd(10, 20, c.kakudo, c.text, 7, 1, 2, c.vertical ? 1 : 0);
        const Rdata& m = last();
        EXPECT_EQ(m.ztyp, DrMozi);
        EXPECT_DOUBLE_EQ(m.mx2 - m.mx1, c.length);
        EXPECT_EQ(m.my2, 20);
        EXPECT_DOUBLE_EQ(box->Mozid, c.mozid);
        // The suffix, and anything behind a zero unit, affects the measuring only; neither is
        // stripped from the stored string.
        EXPECT_EQ(store().FStrList.at(m.s), c.text) << "the string is stored whole";
    }
}

TEST_F(Appenders, TextAnglesAndTheStoredRecord)
{
    // A full turn has to give the same end point as angle 0, without a rounding residue in y,
    // while the record keeps 360.
    box->MoziFGaibuAdd(10, 20, 360, "AB", 7, 1, 2, 0);
    EXPECT_EQ(last().mx2, 13.25);
    EXPECT_EQ(last().my2, 20) << "exactly to the right";
    EXPECT_EQ(last().kakudo, 360) << "kept as given";

    // Vertical text changes which size is measured, not the direction: 2 * 1.75 + 0.25 = 3.75 is
    // laid off along the 90 degrees. The last argument is stored in y_t as given.
    box->MoziFGaibuAdd(10, 20, 90, "AB", 7, 1, 2, 32);
    EXPECT_NEAR(last().mx2, 10, 1e-12);
    EXPECT_DOUBLE_EQ(last().my2, 23.75) << "a vertical text ends along its angle too";
    EXPECT_EQ(last().y_t, 32);

    box->MoziFGaibuAdd(10, 20, 30, "AB", 7, 1, 2, 0);
    EXPECT_DOUBLE_EQ(last().mx2, 10 + 3.25 * std::cos(30 * M_PI / 180));
    EXPECT_DOUBLE_EQ(last().my2, 20 + 3.25 * std::sin(30 * M_PI / 180));

    const Rdata& m = last();
    EXPECT_EQ(m.no, 7);
    EXPECT_EQ(m.col, 7);
    EXPECT_EQ(m.glp, 1);
    EXPECT_EQ(m.lay, 2);
    EXPECT_EQ(m.mx1, 10) << "not scaled";
    EXPECT_EQ(m.y_t, 0);
    EXPECT_EQ(m.mz1, 0);
    EXPECT_EQ(m.senmozi, 0);
    EXPECT_EQ(m.s, store().FStrList.size() - 1);
}

// MoziGaibuAdd differs from MoziFGaibuAdd in three ways: it divides the base point by the group
// scale, takes the current group and layer, and turns its vertical flag 1 into 32 in y_t. The text
// length itself is not scaled.
TEST_F(Appenders, MoziGaibuAddScalesTheBasePointAndWritesOnTheCurrentLayer)
{
    box->SenData_Add(store(), 0, 0, 1, 1);
    box->MoziGaibuAdd(100, -50, 0, "AB", 7, 1);
    const Rdata& m = last();
    EXPECT_EQ(m.mx1, 2);
    EXPECT_EQ(m.my1, -1);
    EXPECT_DOUBLE_EQ(m.mx2, 2 + 3.75) << "TateMozi 1: measured as vertical, along the angle";
    EXPECT_EQ(m.y_t, 32);
    EXPECT_EQ(m.glp, 4);
    EXPECT_EQ(m.lay, 5);
    EXPECT_EQ(m.no, 7);
    EXPECT_EQ(journal(), 2) << "joins the running operation";
    EXPECT_EQ(store().FDStrList.back(), "AB");
    EXPECT_EQ(store().Kazu_Data[4][5][1], 1) << "counted as a text";
}

TEST_F(Appenders, TextsThatAddNothing)
{
    // A marker value: Mozid must change neither for an empty text, which returns quietly, nor for
    // a refused one, which throws. Range checks therefore have to come before the string is stored
    // and the size is set.
    box->Mozid = 9;
    box->MoziGaibuAdd(0, 0, 0, QString(), 7, 0);
    box->MoziFGaibuAdd(0, 0, 0, QString(), 7, 0, 0, 0);
    EXPECT_EQ(figures(), 0);
    EXPECT_TRUE(store().FStrList.isEmpty());
    EXPECT_EQ(box->Mozid, 9);

    EXPECT_THROW(box->MoziGaibuAdd(0, 0, 0, "A", 61, 0), RangeError) << "no such style";
    EXPECT_THROW(box->MoziFGaibuAdd(0, 0, 0, "A", 7, 16, 0, 0), RangeError) << "no such group";
    EXPECT_EQ(figures(), 0);
    EXPECT_TRUE(store().FStrList.isEmpty()) << "a refused text leaves no string behind";
    EXPECT_EQ(box->Mozid, 9);
}

// Sizes from a suffix are limited to 65535 and the pitch to 32767 before use. The length is then 2
// * 3276.75 + 1638.35 = 8191.85, and Mozid is 65535 / 10.
TEST_F(Appenders, HugeSuffixSizesStayInsideTheStyleFields)
{
    box->MoziFGaibuAdd(0, 0, 0, "AB##1e300/1e300/1e300", 7, 1, 1, 0);
    EXPECT_DOUBLE_EQ(last().mx2, 65535 * 0.05 * 2 + 32767 * 0.05);
    EXPECT_DOUBLE_EQ(box->Mozid, 6553.5);
}

// ---- Rectangles ----

TEST_F(Appenders, BoxsunpoTurnsAboutTheFirstCorner)
{
    // Lines come in a fixed order: the two along the width, then the two along the height. Angles
    // within about a thousandth of a degree of a right-angle multiple are snapped, so 90.0005
    // sends (10, 5) to exactly (-5, 10). A side shorter than 0.0001 collapses the rectangle to a
    // single line, avoiding doubled and zero-length ones.
    struct Case {
        const char* what;
        double x1, y1, x2, y2, kakudo;
        std::vector<Seg> want;
        double tol;
    };
    const double c = std::cos(30 * M_PI / 180), s = std::sin(30 * M_PI / 180);
    const Case cases[] = {
        {"exact near a right angle", 0, 0, 10, 5, 90.0005,
         {{0, 0, 0, 10}, {-5, 0, -5, 10}, {0, 0, -5, 0}, {0, 10, -5, 10}}, 0},
        {"exact near zero", 1, 1, 11, 6, 359.9995,
         {{1, 1, 11, 1}, {1, 6, 11, 6}, {1, 1, 1, 6}, {11, 1, 11, 6}}, 0},
        {"exact near 180", 0, 0, 10, 5, 180,
         {{0, 0, -10, 0}, {0, -5, -10, -5}, {0, 0, 0, -5}, {-10, 0, -10, -5}}, 0},
        {"exact near 270", 0, 0, 10, 5, 270,
         {{0, 0, 0, -10}, {5, 0, 5, -10}, {0, 0, 5, 0}, {0, -10, 5, -10}}, 0},
        {"turned", 0, 0, 10, 5, 30,
         {{0, 0, 10 * c, 10 * s},
          {-5 * s, 5 * c, 10 * c - 5 * s, 10 * s + 5 * c},
          {0, 0, -5 * s, 5 * c},
          {10 * c, 10 * s, 10 * c - 5 * s, 10 * s + 5 * c}},
         1e-12},
        {"no width: one line", 0, 0, 0.00005, 5, 90, {{0, 0, -5, 0}}, 0},
        {"no height: one line", 0, 0, 10, 0.00009, 0, {{0, 0, 10, 0}}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        box->SenData_Add(store(), 0, 0, 99, 99);
        const int32_t from = figures();
        box->Boxsunpo_Add(store(), k.x1, k.y1, k.x2, k.y2, k.kakudo);
        ExpectSegs(linesFrom(from), k.want, k.tol);
        // The line added at the top of the loop must have left the journal, so the count equals
        // the rectangle's own lines: four, or one when a side collapsed.
        EXPECT_EQ(journal(), int32_t(k.want.size())) << "one new operation";
        EXPECT_EQ(last().typ, 2);
        EXPECT_EQ(last().lay, 5);
    }
}

// The two points are opposite corners and the angle gives the direction of the first side. For (0,
// 0) to (6, 2) at 45 degrees, the diagonal projected on that direction ends at (4, 4); the rest,
// (2, -2), is the other corner. Unlike Boxsunpo_Add, four lines are added even when the rectangle
// folds flat or shrinks to a point.
TEST_F(Appenders, BoxSenBuildsTheRectangleOnItsDiagonal)
{
    struct Case {
        const char* what;
        double x1, y1, x2, y2, kakudo;
        std::vector<Seg> want;
        double tol;
    };
    const Case cases[] = {
        {"slanted", 0, 0, 6, 2, 45, {{0, 0, 4, 4}, {4, 4, 6, 2}, {6, 2, 2, -2}, {0, 0, 2, -2}},
         1e-12},
        {"near zero: exact corners", 0, 0, 10, 5, 0.0005,
         {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 0, 0, 5}}, 0},
        {"near a right angle: exact corners", 0, 0, 10, 5, 89.9995,
         {{0, 0, 0, 5}, {0, 5, 10, 5}, {10, 5, 10, 0}, {0, 0, 10, 0}}, 0},
        {"a vertical diagonal at a slant", 0, 0, 0, 4, 45,
         {{0, 0, 2, 2}, {2, 2, 0, 4}, {0, 4, -2, 2}, {0, 0, -2, 2}}, 1e-12},
        {"a level diagonal at a slant gives the square on it", 0, 0, 4, 0, 45,
         {{0, 0, 2, 2}, {2, 2, 4, 0}, {4, 0, 2, -2}, {0, 0, 2, -2}}, 1e-12},
        {"a level diagonal along the axis stays folded", 0, 0, 4, 0, 0,
         {{0, 0, 4, 0}, {4, 0, 4, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}}, 0},
        {"coincident corners", 3, 3, 3, 3, 30,
         {{3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}}, 1e-12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        box->SenData_Add(store(), 0, 0, 99, 99);
        const int32_t from = figures();
        box->BoxSen_Add(store(), 0, k.x1, k.y1, k.x2, k.y2, k.kakudo);
        ExpectSegs(linesFrom(from), k.want, k.tol);
        EXPECT_EQ(journal(), 4);
        EXPECT_EQ(last().col, 3);
    }
}

// A rectangle's side cannot be longer than its diagonal, here about 3.16e-7, so the bound of 4e-7
// catches a corner thrown far away by a near-zero division, and isfinite catches one that is not a
// number.
TEST_F(Appenders, BoxSenCornersOfSidesTooShortForTheConstruction)
{
    // Both sides shorter than 1e-6: no auxiliary line is usable, yet every
    // corner is a number on the diagonal's rectangle.
    box->BoxSen_Add(store(), 0, 0, 0, 3e-7, 1e-7, 30);
    for (const Rdata& r : store().Fdata) {
        EXPECT_TRUE(std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) &&
                    std::isfinite(r.y2));
        EXPECT_LT(std::hypot(r.x2 - r.x1, r.y2 - r.y1), 4e-7);
    }
    EXPECT_EQ(figures(), 4);
}

// The flag reads opposite to SenData_Add2: 0 starts, 1 joins. The first rectangle adds to the
// single line's operation (1 + 4 = 5), the second replaces the journal with its own 4, and the
// undo leaves those first five figures.
TEST_F(Appenders, BoxSenJournalFlagZeroStartsANewOperation)
{
    box->SenData_Add(store(), 0, 0, 1, 1);
    box->BoxSen_Add(store(), 1, 0, 0, 2, 1, 0);
    EXPECT_EQ(journal(), 5) << "flag 1 joins the running operation";
    box->BoxSen_Add(store(), 0, 0, 0, 2, 1, 0);
    EXPECT_EQ(journal(), 4);
    EXPECT_EQ(UndoJournal(store(), 0).removed, 4);
    EXPECT_EQ(figures(), 5);
}

// ---- The extent rule on its own ----

TEST(TextExtent, LengthTable)
{
    // Advance and pitch are in tenths, and a half-width character uses half of both, so a pitch of
    // -10 pulls "AB" together by 0.5. The surrogate rows use pitch 0 so that only the character
    // widths count: a lone high surrogate adds 3, a lone low one adds nothing.
    struct Case {
        const char* what;
        QString text;
        double advance, pitch, want;
    };
    const Case cases[] = {
        {"empty", QString(), 30, 5, 0},
        {"negative gap", "AB", 30, -10, 1.5 - 0.5 + 1.5},
        {"a lone high surrogate counts as full-width", QString(QChar(0xD800)) + "A", 30, 0,
         3 + 1.5},
        {"a lone low surrogate is no character", QString("A") + QChar(0xDC00) + "A", 30, 0, 3},
        {"ideographic space is full-width", QString::fromUtf8("\u3000"), 30, 5, 3},
        {"half-width katakana", QString::fromUtf8("ｱｲ"), 30, 5, 1.5 + 0.25 + 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(TextExtentLength(c.text, c.advance, c.pitch), c.want);
    }
}

} // namespace

} // namespace figure_appenders_test
