// Parametric figure files as a user writes them, read from disk in code
// page 932: their input rows for the browser, their preview, and their
// placement with picked points on a canvas.

#include "figures/parametric/script_interpreter.h"
#include "figures/parametric_fixture.h"
#include "platform/text_file.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace parametric_script_files_test {

using parametric_test::Place;
using parametric_test::PlacementCanvas;
using parametric_test::PlacementResults;
using parametric_test::Preview;

namespace {

QStringList Script(const char* name)
{
    EnsureGuiApp(); // the data folder is found beside the program
    QStringList lines;
    EXPECT_TRUE(platform::TextFile::ReadLines(
        test_support::TestData(QStringLiteral("parametric/") + QLatin1String(name)), lines))
        << name;
    return lines;
}

size_t CountKind(const std::vector<Rdata>& figs, ZuDrawType kind)
{
    return static_cast<size_t>(
        std::count_if(figs.begin(), figs.end(), [kind](const Rdata& r) { return r.ztyp == kind; }));
}

} // namespace

TEST(ParametricScriptFiles, DoorShowsItsInputRowsAndPreviews)
{
    TParamezobj browser(100, parametric_test::Styles());
    browser.assign(Script("door.pz1"));
    browser.inputdata_yomu();
    EXPECT_EQ(browser.inputdata(), (QStringList{"%w", "800", "幅", "0", "%t", "150", "壁厚", "0",
                                                "%n", "WD1", "記号", "1"}));

    const Preview p(Script("door.pz1"));
    ASSERT_TRUE(p.result.done());
    // The frame's four lines, the leaf, its swing and the mark.
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(CountKind(p.figures(), DrSen), 5u);
    const Rdata& swing = p.at(5);
    EXPECT_EQ(swing.ztyp, Dren);
    EXPECT_DOUBLE_EQ(swing.ey1, 1.5);
    EXPECT_DOUBLE_EQ(swing.r, 8);
    EXPECT_DOUBLE_EQ(swing.syurokaku, 90);
    EXPECT_EQ(p.textOf(6), QStringLiteral("WD1"));
}

TEST(ParametricScriptFiles, DoorPlacedFromTwoPickedPoints)
{
    PlacementCanvas c(50);
    TParaGaibuobj run;
    Rdata none;
    none.ztyp = Drno;
    run.Gaibuzahyou_yomu({10, 10, 0, 0}, {20, 30, 0, 0}, none, none, 0, 0);
    PlacementResults out;
    ASSERT_TRUE(Place(c, Script("door.pz1"), out, &run).done());
    EXPECT_EQ(out.kitencount, 2) << "two points to pick";
    EXPECT_DOUBLE_EQ(out.kakudo, 90) << "from the first picked point to the second";
    const FigureList& cd = c.copyData();
    ASSERT_EQ(cd.size(), 7u);
    EXPECT_DOUBLE_EQ(cd[0].x2, 16) << "800 at the write group's 1:50";
    EXPECT_EQ(cd[0].lay, 4) << "layer -1: the write layer";
    EXPECT_EQ(c.copyStrings(), QStringList{"WD1"});
}

TEST(ParametricScriptFiles, FenceLoopsOverItsPosts)
{
    const Preview p(Script("fence.pz1"));
    ASSERT_TRUE(p.result.done());
    // Ten posts (a count of 9 runs the body ten times), the top rail and the
    // note of a long fence.
    ASSERT_EQ(p.size(), 12u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(p.at(i).x1, 20.0 * static_cast<double>(i)) << i;
        EXPECT_DOUBLE_EQ(p.at(i).y2, 12) << i;
    }
    EXPECT_DOUBLE_EQ(p.at(10).x2, 180);
    EXPECT_EQ(p.textOf(11), QStringLiteral("長いフェンス"));
}

TEST(ParametricScriptFiles, WrittenTextRunsInPaperMillimetres)
{
    const Preview p(Script("written.pz1"));
    ASSERT_TRUE(p.result.done());
    ASSERT_EQ(p.size(), 5u);
    EXPECT_DOUBLE_EQ(p.at(0).x2, 20);
    EXPECT_EQ(p.at(0).col, 2);
    EXPECT_EQ(p.at(1).col, 1) << "colour 0: the preview's pen";
    EXPECT_DOUBLE_EQ(p.at(2).r, 3.5);
    EXPECT_DOUBLE_EQ(p.at(3).tx1, -5);
    EXPECT_EQ(p.at(4).no, 5);
    EXPECT_EQ(p.textOf(4), QStringLiteral("通り芯X1##35/45/5/0/0/0")) << "the run drops blanks";
}

TEST(ParametricScriptFiles, CompositeCommandsInOneFile)
{
    const Preview p(Script("composites.pz1"));
    ASSERT_TRUE(p.result.done()) << p.result.reason.toStdString();
    const std::vector<Rdata>& f = p.figures();
    // sbox 4 + 1, sline 1 + 1, moline 1 + 1, t3arc 1, polyline 2, box 4,
    // then the hatch of everything before, the cloud mark's arcs and three
    // division lines.
    EXPECT_EQ(CountKind(f, DrMozi), 3u);
    EXPECT_EQ(f.back().ztyp, DrSen);
    EXPECT_DOUBLE_EQ(f.back().x1, 30);
    EXPECT_GT(CountKind(f, Dren), 5u);
    EXPECT_EQ(p.textOf(4), QStringLiteral("ＡＢ"));
    EXPECT_EQ(p.textOf(6), QStringLiteral("4,000.0")) << "40 on paper is 4 000 at 1:100";
}

} // namespace parametric_script_files_test
