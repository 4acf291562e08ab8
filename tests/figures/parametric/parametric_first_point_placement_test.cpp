// The figure of an automatic placement ("gpoint_reada2" .. "gpoint_reada4")
// put at once at the first point of the point input: where it lands, what
// is drawn against what is added, line type 9, the back-erase and hatch
// settings, and the operation it makes.

#include "figures/parametric_placement_fixture.h"

#include "commands/undo/undo_delete.h"

#include <QImage>

namespace parametric_first_point_placement_test {

using namespace parametric_placement_test;

namespace {

struct FirstPoint : Placing {
    void SetUp() override
    {
        Placing::SetUp();
        S().b_x = S().b_y = 1;
        S().KakikomiLay = 1;
    }
    // The figure of `lines` computed into the copy data, as the panel runs
    // the script after the point input, with HenPo's first point at (x, y).
    void computed(const QStringList& lines, double x, double y)
    {
        script = lines;
        box->HenPo = {};
        box->HenPo.Hpoint_x[0] = x;
        box->HenPo.Hpoint_y[0] = y;
        store().CopyData_cls();
        runScript();
        ASSERT_FALSE(store().FCopydata.empty());
    }
};

} // namespace

TEST_F(FirstPoint, EachPointInputPlacesTheFigureAtItsFirstPointAndStartsAgain)
{
    QStringList s{"gpoint_reada2"};
    s << kFigure;
    choose(s);
    ASSERT_EQ(box->FButonType, dthenkeizukei);
    ASSERT_EQ(S().Henzu_kaisu, 2);
    click(50, 40);
    click(90, 70);
    EXPECT_TRUE(holds({50, 40, 60, 40}));
    EXPECT_TRUE(holds({50, 40, 50, 45}));
    EXPECT_TRUE(store().FCopydata.empty()) << "a new placement needs a new run";
    EXPECT_EQ(box->FButonType, dthenkeizukei) << "the next figure's input";

    click(120, 20);
    click(150, 30);
    EXPECT_TRUE(holds({120, 20, 130, 20}));
    EXPECT_EQ(lines().size(), 4u);
    Undo2(*box);
    EXPECT_EQ(lines().size(), 2u) << "each figure is one operation";
    EXPECT_TRUE(holds({50, 40, 60, 40}));
}

TEST_F(FirstPoint, UnderAnAxisAngleTheFigureDrawnIsTheFigureAdded)
{
    S().Zikukaku = 30;
    S().H_kakudo = 0;
    computed(kFigure, 100, 50);
    box->FButonType = dtNo;
    box->backBuffer.fill(canvastest::kBlack);
    CopyHenkei_zikou(*box);
    const QImage drawn = box->backBuffer.copy();

    const double c = 10 * std::cos(30 * kDegToRad), s = 10 * std::sin(30 * kDegToRad);
    EXPECT_TRUE(holds({100, 50, 100 + c, 50 + s}, 1e-9)) << "added at 30 degrees";
    // What a full redraw of the figures added shows is what was drawn.
    box->backBuffer.fill(canvastest::kBlack);
    box->Zukei_RedrawFrom(static_cast<int32_t>(store().FSakugaData.size()) - 1);
    EXPECT_GT(canvastest::LitPixels(*box), 10);
    EXPECT_EQ(box->backBuffer, drawn);
}

TEST_F(FirstPoint, LineType9IsAddedUnlessBackErasedWithTheScriptsFlag)
{
    const QStringList figure = {"line:0:0:10:0:0:1:9:-1", "line:0:0:0:5:0:1:1:-1"};
    S().UraSenDelsenTyp = 2;
    box->FSenUrakesicol = 1u << 3;
    const struct {
        Sbuttontype mode;
        uint8_t urakesi;
        bool henzuura;
        size_t added;
    } cases[] = {
        {dtNo, 0, false, 2},        {dtNo, 1, true, 2},         {dtCopyZukei, 1, true, 1},
        {dtCopyZukei, 1, false, 2}, {dtCopyTazuMen, 1, true, 1}, {dtCopyZukei, 0, true, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << int(k.urakesi) << " " << k.henzuura);
        store().cls();
        computed(figure, 100, 50);
        box->FButonType = k.mode;
        box->FSenUrakesi = k.urakesi;
        S().henzuura_Han = k.henzuura;
        CopyHenkei_zikou(*box);
        EXPECT_EQ(lines().size(), k.added);
        EXPECT_TRUE(store().FCopydata.empty());
    }
}

TEST_F(FirstPoint, RangeHatchAppliesInTheHeldModesOnly)
{
    // After the point input the canvas is in no mode: the figure is added.
    computed(kFigure, 100, 50);
    box->FButonType = dtNo;
    box->FSenUrakesi = 2;
    CopyHenkei_zikou(*box);
    EXPECT_TRUE(holds({100, 50, 110, 50}));

    // While a held copy is placed, the hatch takes the figure's place: with
    // no region drawn, nothing is added.
    store().cls();
    computed(kFigure, 100, 50);
    box->FButonType = dtCopyZukei;
    CopyHenkei_zikou(*box);
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(store().FCopydata.empty());
}

TEST_F(FirstPoint, EmptyCopyDataLeavesThePreviousOperationUndoable)
{
    drawing({Line(20, 20, 60, 20)});
    store().BeginOperation();
    store().cdata_add(Line(20, 80, 60, 80));
    store().CopyData_cls();
    box->HenPo.Hpoint_x[0] = 100;
    box->FButonType = dtNo;
    CopyHenkei_zikou(*box);
    EXPECT_EQ(lines().size(), 2u);
    Undo2(*box);
    EXPECT_EQ(lines(), (std::vector<Ends>{{20, 20, 60, 20}})) << "the earlier line is undone";
}

} // namespace parametric_first_point_placement_test
