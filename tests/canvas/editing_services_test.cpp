// The editing services of the canvas: copying, moving, erasing and
// exchanging whole layers and groups (with what the journal of the last
// operation then holds), and taking the selection off.

#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
        services.Drawit = [this](TcadBox&, bool, bool) {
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
    EXPECT_EQ(host.busyChanges, 2); // on, then off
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

TEST_F(EditingTest, TheSelectionIsTakenOffOnceAndRedrawnInItsOwnLook)
{
    add(Line(1, 0, 2, 0, 0, 0));
    add(Line(2, 0, 3, 0, 0, 1)); // display only
    add(Line(3, 0, 4, 0, 0, 0));
    store.FRead_Check[0][1] = 1;
    for (Rdata& r : store.Fdata)
        r.flg = FlgMarked;
    std::vector<double> redrawn;
    services.Zukei_Look = [&](TcadBox&, const Rdata& f, bool selected,
                              platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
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

TEST_F(EditingTest, TheDirect2DPathLeavesTheStyleOfTheLastText)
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
    services.Zukei_Look = [&](TcadBox&, const Rdata&, bool, platform::GdiCanvas* gdi,
                              platform::Direct2DCanvas* d2) {
        EXPECT_EQ(gdi, nullptr);
        EXPECT_NE(d2, nullptr);
        ++drawn;
    };
    box.FMozi_No = 1;
    box.FDi2D_han = true;
    box.FHaniAka_Cyu = true;
    box.ALLCancel();
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(box.FMozi_No, store.Fdata[1].no);
}

} // namespace
