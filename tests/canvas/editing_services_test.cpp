// The editing services of the canvas: copying, moving, erasing and
// exchanging whole layers and groups (with what the journal of the last
// operation then holds), and taking the selection off.

#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/undo.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace editing_services_test {

namespace {

using storetest::Line;

struct EditingTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};
    Tdrawinp& store = *box.MyDraw1;
    int redraws = 0;

    void SetUp() override
    {
        services.redraw().Drawit = [this](TcadBox&, bool, bool) {
            ++redraws;
            return false;
        };
    }

    void add(const Rdata& r)
    {
        store.BeginOperation();
        store.data_add(r);
    }

    // (glp, lay, x1) of every figure, sorted.
    std::vector<std::tuple<int, int, double>> figures() const
    {
        std::vector<std::tuple<int, int, double>> out;
        for (const Rdata& r : store.Fdata)
            out.emplace_back(r.glp, r.lay, r.x1);
        std::sort(out.begin(), out.end());
        return out;
    }

    // (tag, x1) of every journal entry, in order.
    std::vector<std::pair<int, double>> journal() const
    {
        std::vector<std::pair<int, double>> out;
        for (const Rdata& r : store.FDdata)
            out.emplace_back(r.UndoTyp, r.x1);
        return out;
    }
};

TEST_F(EditingTest, ErasingALayerJournalsExactlyItsDeletions)
{
    add(Line(1, 0, 2, 0, 0, 1));
    add(Line(2, 0, 3, 0, 0, 1));
    add(Line(3, 0, 4, 0, 0, 2));
    add(Line(4, 0, 5, 0, 1, 1)); // the same layer of another group
    box.All_GlLayCopyMove(false, 2, 0, 1, 0, 0);
    EXPECT_EQ(figures(), (std::vector<std::tuple<int, int, double>>{{0, 2, 3}, {1, 1, 4}}));
    auto j = journal();
    std::sort(j.begin(), j.end());
    EXPECT_EQ(j, (std::vector<std::pair<int, double>>{{BDcopy, 1}, {BDcopy, 2}}));
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(store.FCopydata.empty());
    EXPECT_TRUE(box.Ring_Switch);
}

TEST_F(EditingTest, ErasingAnEmptyLayerKeepsTheLastOperation)
{
    add(Line(1, 0, 2, 0, 0, 1));
    box.All_GlLayCopyMove(false, 2, 0, 9, 0, 0);
    EXPECT_EQ(journal(), (std::vector<std::pair<int, double>>{{BDel, 1}}));
    // A figure that joins the running operation does not start a new one.
    box.Ten_Add(store, 5, 5);
    EXPECT_EQ(store.FDdata.Count(), 2);
}

TEST_F(EditingTest, CopyingALayerToItselfDoublesIt)
{
    add(Line(1, 0, 2, 0, 0, 3));
    add(Line(5, 0, 6, 0, 0, 4));
    box.All_GlLayCopyMove(false, 0, 0, 3, 0, 3);
    EXPECT_EQ(figures(), (std::vector<std::tuple<int, int, double>>{{0, 3, 1}, {0, 3, 1},
                                                                      {0, 4, 5}}));
    // One new operation: the copy only; nothing is marked any more.
    EXPECT_EQ(journal(), (std::vector<std::pair<int, double>>{{BDel, 1}}));
    for (const Rdata& r : store.Fdata)
        EXPECT_NE(r.flg, FlgMarked);
    EXPECT_FALSE(box.FHaniAka_Cyu);
    EXPECT_EQ(redraws, 0);
}

TEST_F(EditingTest, MovingAndExchangingAreOneOperationEach)
{
    add(Line(1, 0, 2, 0, 2, 0));
    add(Line(3, 0, 4, 0, 2, 5));
    add(Line(7, 0, 8, 0, 3, 0));
    // Group 2 into group 4: every figure keeps its layer.
    box.All_GlLayCopyMove(true, 1, 2, 2, 4, 4);
    EXPECT_EQ(figures(), (std::vector<std::tuple<int, int, double>>{{3, 0, 7}, {4, 0, 1},
                                                                      {4, 5, 3}}));
    auto j = journal();
    std::sort(j.begin(), j.end());
    EXPECT_EQ(j, (std::vector<std::pair<int, double>>{{BDel, 1}, {BDel, 3}, {BDcopy, 1},
                                                      {BDcopy, 3}}));

    // Layers 0 and 5 of group 4 exchanged.
    box.All_GlLayCopyMove(false, 3, 4, 0, 4, 5);
    EXPECT_EQ(figures(), (std::vector<std::tuple<int, int, double>>{{3, 0, 7}, {4, 0, 3},
                                                                      {4, 5, 1}}));
    EXPECT_EQ(journal().size(), 4u);
}

TEST_F(EditingTest, ALayersSolidsMoveWithItAndComeBackWithItsUndo)
{
    add(Line(0, 0, 4, 0, 0, 1));
    Rdata fill = storetest::Solid(0, 0, 4, 0, 0, 3, 2, 0x0A0B0C);
    fill.lay = 1;
    add(fill);
    box.All_GlLayCopyMove(false, 1, 0, 1, 0, 6);
    ASSERT_EQ(store.Fdata.Count(), 2) << "the fill is moved, not lost";
    for (const Rdata& r : store.Fdata)
        EXPECT_EQ(r.lay, 6);
    const Rdata& moved = store.Fdata[0].ztyp == Drsankaku ? store.Fdata[0] : store.Fdata[1];
    EXPECT_EQ(moved.ztyp, Drsankaku);
    EXPECT_EQ(moved.py3, 3);
    EXPECT_EQ(SolidRgb(moved), 0x0A0B0Cu);

    UndoJournal(store, 0);
    ASSERT_EQ(store.Fdata.Count(), 2);
    for (const Rdata& r : store.Fdata)
        EXPECT_EQ(r.lay, 1);
}

TEST_F(EditingTest, TheSelectionIsTakenOffOnceAndRedrawnInItsOwnLook)
{
    add(Line(1, 0, 2, 0, 0, 0));
    add(Line(2, 0, 3, 0, 0, 1)); // display only
    add(Line(3, 0, 4, 0, 0, 0));
    store.FRead_Check[0][1] = 1;
    for (Rdata& r : store.Fdata)
        r.flg = FlgMarked;
    std::vector<double> redrawn;
    services.redraw().Zukei_Look = [&](TcadBox&, std::span<const Rdata> list, std::size_t i,
                                       bool selected, platform::GdiCanvas* gdi,
                                       platform::Direct2DCanvas* d2) {
        const Rdata& f = list[i];
        EXPECT_FALSE(selected);
        EXPECT_NE(gdi, nullptr);
        EXPECT_EQ(d2, nullptr);
        redrawn.push_back(f.x1);
    };

    box.FDi2D_han = false;
    box.ALLCancel(); // no selection shown: the marks stay
    EXPECT_TRUE(redrawn.empty());
    EXPECT_EQ(store.Fdata[0].flg, FlgMarked);

    box.FHaniAka_Cyu = true;
    box.ALLCancel();
    EXPECT_EQ(redrawn, (std::vector<double>{1, 3}));
    for (const Rdata& r : store.Fdata)
        EXPECT_EQ(r.flg, FlgWasMarked);
    EXPECT_FALSE(box.FHaniAka_Cyu);
    EXPECT_TRUE(store.FSakugaDatah.empty());

    box.FHaniAka_Cyu = true;
    box.ALLCancel(); // nothing marked any more
    EXPECT_EQ(redrawn.size(), 2u);
}

TEST_F(EditingTest, ClearingOnDirect2DKeepsTheCurrentTextStyle)
{
    Rdata a = storetest::Text(store, "a");
    a.no = 3;
    Rdata b = storetest::Text(store, "b");
    b.no = 7;
    add(a);
    add(b);
    for (Rdata& r : store.Fdata)
        r.flg = FlgMarked;
    int drawn = 0;
    services.redraw().Zukei_Look = [&](TcadBox&, std::span<const Rdata>, std::size_t, bool,
                                       platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        EXPECT_EQ(gdi, nullptr);
        EXPECT_NE(d2, nullptr);
        ++drawn;
    };
    box.FMozi_No = 1;
    box.FDi2D_han = true;
    box.FHaniAka_Cyu = true;
    box.ALLCancel();
    EXPECT_EQ(drawn, 2);
    // Clearing a selection never changes the style the user writes with.
    EXPECT_EQ(box.FMozi_No, 1);
}

struct PrintFrameTest : EditingTest {
    void SetUp() override
    {
        EditingTest::SetUp();
        box.Pleft_x = 0;
        box.Pleft_y = 0;
        box.PRight_x = 100;
        box.PRight_y = 50;
        box.Fpaki_x = 5;
        box.Fpaki_y = 7;
        box.SunPo.pri_kakudo = 0;
        add(Line(-1, -1, -2, -2)); // an earlier operation
    }

    // The lower left corner of each added rectangle (four lines each).
    std::vector<std::pair<double, double>> sheets() const
    {
        std::vector<std::pair<double, double>> out;
        for (int32_t i = 1; i + 3 < store.Fdata.Count(); i += 4) {
            double x = 1e300, y = 1e300;
            for (int32_t k = i; k < i + 4; ++k) {
                const Rdata& r = store.Fdata[k];
                x = std::min({x, r.x1, r.x2});
                y = std::min({y, r.y1, r.y2});
            }
            out.emplace_back(x, y);
        }
        return out;
    }
};

TEST_F(PrintFrameTest, AGridLayoutAddsEverySheetAsOneOperation)
{
    box.Fprint_htyp = 3;
    box.Fpr_mai_x = 2;
    box.Fpr_mai_y = 3;
    box.PrintWaku_Add();
    EXPECT_EQ(store.Fdata.Count(), 1 + 24);
    EXPECT_EQ(store.FDdata.Count(), 24); // the earlier operation is closed
    // Across (outer) then down (inner); sheet (1, 2) lies one frame width
    // plus the gap to the right and two frame heights plus two gaps below.
    const std::vector<std::pair<double, double>> expected = {
        {0, 0}, {0, -57}, {0, -114}, {105, 0}, {105, -57}, {105, -114}};
    EXPECT_EQ(sheets(), expected);
}

TEST_F(PrintFrameTest, LayoutsAndTheirSheets)
{
    struct Case {
        uint8_t layout;
        int32_t across;
        std::vector<std::pair<double, double>> sheets;
    };
    const Case cases[] = {
        {0, 2, {{0, 0}}},
        {1, 2, {{0, 0}, {105, 0}}},
        {2, 2, {{0, 0}, {105, 0}, {0, 57}, {105, 57}}},
        {3, 0, {{0, 0}}}, // no sheets across: the frame alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.layout));
        store.All_clear();
        box.Fprint_htyp = c.layout;
        box.Fpr_mai_x = c.across;
        box.Fpr_mai_y = 3;
        add(Line(-1, -1, -2, -2));
        box.PrintWaku_Add();
        EXPECT_EQ(sheets(), c.sheets);
        EXPECT_EQ(store.FDdata.Count(), int32_t(4 * c.sheets.size()));
        EXPECT_EQ(box.FCanvas.Pen.Mode, platform::pmCopy);
    }
}

TEST_F(PrintFrameTest, ATurnedFrameTurnsItsNeighbours)
{
    box.SunPo.pri_kakudo = 90;
    box.Fprint_htyp = 1;
    box.PrintWaku_Add();
    // Turned by 90: the frame's x side runs up the page, so the next sheet
    // lies above it, the gap turned with it.
    ASSERT_EQ(store.Fdata.Count(), 1 + 8);
    double top = -1e300;
    for (int32_t i = 1; i < 5; ++i)
        top = std::max({top, store.Fdata[i].y1, store.Fdata[i].y2});
    double bottom = 1e300;
    for (int32_t i = 5; i < 9; ++i)
        bottom = std::min({bottom, store.Fdata[i].y1, store.Fdata[i].y2});
    EXPECT_NEAR(bottom - top, 5, 1e-9);
}

TEST_F(PrintFrameTest, AFrameWithoutHeightIsAddedAlone)
{
    box.PRight_y = 0;
    box.Fprint_htyp = 1;
    box.PrintWaku_Add();
    EXPECT_EQ(store.Fdata.Count(), 1 + 4);
}

} // namespace

} // namespace editing_services_test
