// The candidates of a range selection: editable layers only, the window
// tests without size or zoom rules, and the first part's rule for lines of
// no length.

#include "model/tdrawinp.h"

#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace passes_selection_window_test {

using namespace storetest;

namespace {

std::vector<int32_t> Indices(const TRsakuga& l)
{
    std::vector<int32_t> v;
    for (const Rsakuga& e : l)
        v.push_back(e.DataBan);
    return v;
}

Rdata TextAt(double x1, double y1, double x2, double y2)
{
    Rdata t;
    t.ztyp = DrMozi;
    t.mx1 = x1;
    t.my1 = y1;
    t.mx2 = x2;
    t.my2 = y2;
    return t;
}

// A drawing of n copies of a line far outside the window 0..10 x 0..10.
void FillOutside(Tdrawinp& store, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        store.Fdata.push_back(Line(50, 50, 60, 60));
}

} // namespace

TEST(SelectionWindow, EmptyDrawingCollectsNothing)
{
    Tdrawinp store;
    store.FSakugaDatah.push_back({1});
    EXPECT_FALSE(store.sakugaahan_hani(0, 0, 10, 10, 1, false));
    EXPECT_TRUE(store.FSakugaDatah.empty());
}

TEST(SelectionWindow, OnlyEditableLayers)
{
    Tdrawinp store;
    store.Fdata.push_back(Line(1, 1, 9, 9, 0, 1)); // display only
    store.Fdata.push_back(Line(1, 1, 9, 9, 0, 2)); // editable
    store.Fdata.push_back(Line(1, 1, 9, 9, 0, 3)); // hidden
    store.FRead_Check[0][1] = 1;
    store.FRead_Check[0][3] = 0;
    EXPECT_TRUE(store.sakugaahan_hani(0, 0, 10, 10, 1, false));
    EXPECT_EQ(Indices(store.FSakugaDatah), std::vector<int32_t>{1});
    EXPECT_EQ(store.FMRead_Check, store.FRead_Check);

    store.FRead_Check[0][2] = 1;
    EXPECT_FALSE(store.sakugaahan_hani(0, 0, 10, 10, 1, false));
    EXPECT_TRUE(store.FSakugaDatah.empty());
}

// What is too small to show is still there to be selected.
TEST(SelectionWindow, NoSizeOrZoomRules)
{
    struct Case {
        Rdata figure;
        double zoom;
    };
    const Case cases[] = {
        {TextAt(2, 5, 6, 5), 95},
        {Point(4, 4), 0.1},
        {Circle(5, 5, 0.1), 1},
        {Line(2, 2, 2.5, 2), 0.5},
    };
    for (const Case& c : cases) {
        Tdrawinp store;
        store.Fdata.push_back(c.figure);
        EXPECT_TRUE(store.sakugaahan_kei(0, 0, 10, 10, c.zoom, false)) << "not drawn";
        EXPECT_TRUE(store.sakugaahan_hani(0, 0, 10, 10, c.zoom, false)) << "but collected";
        EXPECT_EQ(Indices(store.FSakugaDatah), std::vector<int32_t>{0});
    }
}

TEST(SelectionWindow, LineOfNoLengthOnlyOutsideTheFirstPart)
{
    {
        Tdrawinp store;
        FillOutside(store, 50);
        store.Fdata[30] = Line(5, 5, 5, 5);
        EXPECT_FALSE(store.sakugaahan_hani(0, 0, 10, 10, 1, false)) << "one part: left out";
    }
    // 120 figures: f = 20, part 1 covers 0..20.
    for (int index : {0, 20, 21, 119}) {
        Tdrawinp store;
        FillOutside(store, 120);
        store.Fdata[static_cast<size_t>(index)] = Line(5, 5, 5, 5);
        const bool collected = store.sakugaahan_hani(0, 0, 10, 10, 1, false);
        EXPECT_EQ(collected, index >= 21) << index;
    }
    // The rule is the length times the zoom: a zoom of 0 leaves out every line
    // of the first part.
    Tdrawinp store;
    store.Fdata.push_back(Line(1, 1, 9, 9));
    EXPECT_FALSE(store.sakugaahan_hani(0, 0, 10, 10, 0, false));
}

TEST(SelectionWindow, SixPartsJoinInAscendingOrder)
{
    Tdrawinp store;
    FillOutside(store, 101);
    const std::vector<int32_t> inside = {0, 16, 17, 32, 33, 48, 49, 64, 65, 80, 81, 100};
    for (int32_t i : inside)
        store.Fdata[static_cast<size_t>(i)] = Line(1, 1, 9, 9);
    EXPECT_TRUE(store.sakugaahan_hani(0, 0, 10, 10, 1, false));
    EXPECT_EQ(Indices(store.FSakugaDatah), inside);
}

TEST(SelectionWindow, CornersInEitherOrder)
{
    Tdrawinp store;
    store.Fdata.push_back(Line(-5, 3, 15, 7));
    store.Fdata.push_back(Line(-2, 9, 1, 12));
    store.Fdata.push_back(Circle(-95, 5, 100));
    store.Fdata.push_back(Circle(5, 5, 100));
    store.Fdata.push_back(Point(10, 0));
    store.Fdata.push_back(Point(10.5, 0));
    EXPECT_TRUE(store.sakugaahan_hani(0, 0, 10, 10, 1, false));
    const std::vector<int32_t> forward = Indices(store.FSakugaDatah);
    EXPECT_EQ(forward, (std::vector<int32_t>{0, 2, 4}));
    EXPECT_TRUE(store.sakugaahan_hani(10, 10, 0, 0, 1, false));
    EXPECT_EQ(Indices(store.FSakugaDatah), forward);
}

// Texts: left_y moves down by 0.1 x zoom whichever corner it names.
TEST(SelectionWindow, TextWindowMovesLeftY)
{
    Tdrawinp store;
    store.Fdata.push_back(TextAt(2, -0.05, 6, -0.05)); // just below 0
    store.Fdata.push_back(TextAt(2, 9.95, 6, 9.95));   // just below 10
    EXPECT_TRUE(store.sakugaahan_hani(0, 0, 10, 10, 1, false));
    EXPECT_EQ(Indices(store.FSakugaDatah), (std::vector<int32_t>{0, 1}));
    // left_y = 10: the text window is 0 .. 9.9.
    EXPECT_FALSE(store.sakugaahan_hani(10, 10, 0, 0, 1, false));
    EXPECT_TRUE(store.FSakugaDatah.empty());
    EXPECT_TRUE(store.sakugaahan_hani(10, 10, 0, -1, 1, false));
    EXPECT_EQ(Indices(store.FSakugaDatah), std::vector<int32_t>{0});
}

} // namespace passes_selection_window_test
