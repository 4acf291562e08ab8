// Regrouping the figure list by layer state and by view window, rebuilding
// the counts, counting texts per style, and the diagnostic line.

#include "model/tdrawinp.h"

#include "model/store_fixtures.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <random>
#include <vector>

namespace reorder_count_test {

using namespace storetest;

namespace {

// The text both regroupings show once they have finished; an empty drawing or a refused one shows
// no box.
const QString kDone = QStringLiteral("処理が完了しました。");

// The x1 of every figure, which the tests use as its name.
std::vector<double> Names(const Tdrawinp& st)
{
    std::vector<double> v;
    for (const Rdata& d : st.Fdata)
        v.push_back(d.x1);
    return v;
}

// A line from (name, 0) to (name + 1, 0), so it never has zero length and its x1 identifies it
// after a move.
Rdata Named(double name, uint8_t glp, uint8_t lay)
{
    Rdata r = Line(name, 0, name + 1, 0, glp, lay);
    return r;
}

// Figure i on layer (0, i % 16) of state `state(i)`.
void Build(Tdrawinp& st, int n, const std::vector<uint8_t>& layerStates)
{
    for (int l = 0; l < 16; ++l)
        st.FRead_Check[0][l] = layerStates[static_cast<size_t>(l)];
    for (int i = 0; i < n; ++i)
        st.cdata_add(Named(i, 0, static_cast<uint8_t>(i % 16)));
}

// The stable three-way partition the regrouping must give.
std::vector<double> ExpectedSort(const Tdrawinp& st)
{
    // The outer loop fixes the order of the groups and the inner one walks the list from the
    // front, which keeps the order within a group. It reads the current list, so it must run
    // before the sort it is compared with.
    std::vector<double> out;
    for (uint8_t want : {LayerHidden, LayerDisplayOnly, LayerEditable})
        for (const Rdata& d : st.Fdata) {
            // A state that is neither display-only nor editable counts as hidden, so no figure
            // drops out of the expected list.
            uint8_t v = st.FRead_Check[d.glp][d.lay];
            if (v != LayerDisplayOnly && v != LayerEditable)
                v = LayerHidden;
            if (v == want)
                out.push_back(d.x1);
        }
    return out;
}

std::vector<uint8_t> RandomStates(unsigned seed)
{
    // A fixed seed gives the same layer states on every run, so a failing size can be repeated
    // exactly.
    std::mt19937 gen(seed);
    std::vector<uint8_t> s(16);
    for (auto& v : s)
        v = static_cast<uint8_t>(gen() % 3);
    return s;
}

} // namespace

TEST(DataSort, PartitionsByLayerStateKeepingCountsAndEmptyingTheJournal)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp st;
    st.FRead_Check[0][0] = LayerEditable;
    st.FRead_Check[0][1] = LayerDisplayOnly;
    st.FRead_Check[0][2] = LayerHidden;
    st.cdata_add(Named(0, 0, 0));
    st.cdata_add(Named(1, 0, 1));
    st.cdata_add(Named(2, 0, 2));
    st.cdata_add(Text(st, QStringLiteral("t"), 0, 2));
    // The text gets the name 3 after it was added, as the fixture gives it none. By state the list
    // is then 0 editable, 1 display-only, 2 and 3 hidden, which regroups to 2, 3, 1, 0.
    st.Fdata[3].x1 = 3;
    const RKazu_Data counts = st.Kazu_Data;
    const FigureSerial serial0 = st.Fdata.serial(0);
    // Without entries here, the later check for an empty journal would prove nothing.
    ASSERT_FALSE(st.FDdata.empty());

    st.Data_sort(false, 0);
    EXPECT_EQ(Names(st), (std::vector<double>{2, 3, 1, 0}));
    EXPECT_EQ(st.Kazu_Data, counts);
    // Layer 2 holds a line (1) and a text (2), and the occupancy combines both to 3.
    EXPECT_EQ(st.Fleyson[0][2], 3);
    EXPECT_TRUE(st.FDdata.empty()) << "nothing to undo afterwards";
    // Figure 0 is the only editable one and ends at index 3, taking its serial along.
    EXPECT_EQ(st.Fdata.serial(3), serial0) << "figures keep their identity";
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, kDone);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(boxes.boxes()[0].buttons, unsigned(platform::MbOK));
    EXPECT_EQ(st.FStrList, QStringList{QStringLiteral("t")});
}

TEST(DataSort, EmptyDrawingOnlyResetsTheFirstVisibleIndex)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp st;
    // A value other than 0, so that the reset shows; it is set again before the second call for
    // the same reason.
    st.Fhihyo_count = 5;
    st.Data_sort(false, 0);
    EXPECT_EQ(st.Fhihyo_count, 0);
    st.Fhihyo_count = 5;
    st.Data_sort_hyozi(0, 0, 10, 10, 1);
    EXPECT_EQ(st.Fhihyo_count, 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(DataSort, StablePartitionOnEitherSideOfTheSplit)
{
    platform::MessageBoxRecorder boxes;
    // Sizes one apart around 100 as well as far smaller and larger ones. Each size also seeds the
    // layer states, so the traced n is enough to rebuild the failing drawing.
    for (int n : {1, 100, 101, 102, 103, 347}) {
        SCOPED_TRACE(n);
        Tdrawinp st;
        Build(st, n, RandomStates(static_cast<unsigned>(n)));
        const std::vector<double> expected = ExpectedSort(st);
        st.Data_sort(false, 3);
        EXPECT_EQ(Names(st), expected);
        EXPECT_EQ(st.Fdata.Count(), n);
    }
}

TEST(DataSort, FigureOutsideTheTablesLeavesTheStoreAsItWas)
{
    platform::MessageBoxRecorder boxes;
    for (int n : {5, 300}) {
        Tdrawinp st;
        Build(st, n, std::vector<uint8_t>(16, LayerEditable));
        // Groups run from 0 to 15, so 16 lies just outside. The bad figure is the last but one,
        // which means a sort that moved figures while still checking would already have changed
        // the order.
        st.Fdata[static_cast<size_t>(n - 2)].glp = 16;
        const std::vector<double> before = Names(st);
        EXPECT_THROW(st.Data_sort(false, 0), RangeError);
        EXPECT_THROW(st.Data_sort_hyozi(0, 0, 10, 10, 1), RangeError);
        EXPECT_EQ(Names(st), before);
        // The journal may be emptied only when the regrouping really takes place, so a refused
        // sort keeps the undo.
        EXPECT_FALSE(st.FDdata.empty());
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(DataSort, UnknownLayerStateGoesWithTheHiddenFigures)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp st;
    st.FRead_Check[0][1] = 7; // as a damaged file could bring in
    st.cdata_add(Named(0, 0, 0));
    st.cdata_add(Named(1, 0, 1));
    st.Data_sort(false, 0);
    // Figure 0 is on an editable layer and figure 1 on the layer with state 7, so 1 goes to the
    // front.
    EXPECT_EQ(Names(st), (std::vector<double>{1, 0}));
    // The window contains both lines, yet figure 1 stays in front, because its layer counts as
    // hidden before the window matters.
    st.Data_sort_hyozi(0, -1, 100, 1, 1);
    EXPECT_EQ(Names(st), (std::vector<double>{1, 0}));
}

TEST(DataSortHyozi, FiguresMeetingTheWindowMoveBehind)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp st;
    // Both ends lie outside the window, at x -10 and 20, so a test of the end points alone would
    // miss this line.
    st.cdata_add(Line(-10, 5, 20, 5));  // meets 0..10 x 0..10
    st.cdata_add(Line(20, 20, 30, 30)); // does not
    st.Data_sort_hyozi(0, 0, 10, 10, 1);
    ASSERT_EQ(st.Fdata.Count(), 2);
    EXPECT_EQ(st.Fdata[0].x1, 20);
    EXPECT_EQ(st.Fdata[1].x1, -10);
    EXPECT_TRUE(st.FDdata.empty());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, kDone);
}

TEST(DataSortHyozi, FiveGroupsInOrder)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp st;
    st.FRead_Check[1][0] = LayerHidden;
    st.FRead_Check[2][0] = LayerDisplayOnly;
    // Names by y1, the groups' order: hidden (0, 1), display-only outside
    // (2), editable outside (3, 4), display-only inside (5), editable inside (6).
    const auto at = [](double name, double x, uint8_t glp) {
        // The name goes into tz1, away from the position, so a point can be placed inside or
        // outside the window freely.
        Rdata p = Point(x, 5, glp, 0);
        p.tz1 = name;
        return p;
    };
    // The box ends up from (0, 0) to (1, 0), which touches the window, and still belongs to the
    // editable figures outside it. Its name is 4, kept in z1.
    Rdata box = Line(0, 0, 1, 1);
    box.ztyp = DrBox; // no window test: taken as outside, never lost
    box.y2 = 0;
    box.z1 = 4;
    st.cdata_add(at(6, 5, 0));
    st.cdata_add(at(5, 5, 2));
    // Far from the window and on a hidden layer. It was added before point 1, so it must lead the
    // hidden group.
    Rdata hiddenCircle = Circle(1000, 1000, 1, 1, 0);
    hiddenCircle.ez1 = 0;
    st.cdata_add(hiddenCircle);
    st.cdata_add(at(3, 50, 0));
    st.cdata_add(at(1, 5, 1));
    st.cdata_add(at(2, -50, 2));
    st.cdata_add(box);
    st.Data_sort_hyozi(10, 10, 0, 0, 1); // corners in any order
    std::vector<int> kinds;
    std::vector<double> names;
    for (const Rdata& d : st.Fdata) {
        kinds.push_back(d.ztyp);
        // Each kind carries its name in another field; the only circle is simply reported as 0.
        names.push_back(d.ztyp == DrTen ? d.tz1 : d.ztyp == Dren ? 0 : d.z1);
    }
    EXPECT_EQ(names, (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(kinds.front(), Dren) << "hidden figures are never tested against the window";
}

TEST(DataSortHyozi, TextsUseTheZoomedWindow)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp st;
    // A text whose base line lies 1.5 below the window: inside only when the
    // window's lower edge is moved down by 0.1 x zoom = 2.
    st.cdata_add(Line(-10, 5, 20, 5));
    Rdata t = Text(st, QStringLiteral("a"));
    t.mx1 = 1;
    t.mx2 = 3;
    t.my1 = t.my2 = -1.5;
    st.cdata_add(t);
    // With zoom 20 the lower edge drops from 0 to -2, so the text at -1.5 is inside and stays
    // behind beside the line.
    st.Data_sort_hyozi(0, 0, 10, 10, 20);
    EXPECT_EQ(st.Fdata[1].ztyp, DrMozi);
    // With zoom 1 the edge is only at -0.1. The text is now outside and moves in front of the
    // line, starting from the order the first call left.
    st.Data_sort_hyozi(0, 0, 10, 10, 1);
    EXPECT_EQ(st.Fdata[0].ztyp, DrMozi);
}

TEST(CountRebuild, PicturesStayCountedInEveryRebuild)
{
    platform::MessageBoxRecorder boxes;
    QTemporaryDir dir;
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The picture must exist as a real file for BitMapdata_add; the temporary directory removes it
    // at the end of the test.
    const QString file = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(img.save(file, "PNG"));

    // The lambdas capture nothing, so they convert to plain function pointers and the same checks
    // run after each way of rebuilding.
    const auto rebuilds = std::vector<std::pair<const char*, void (*)(Tdrawinp&)>>{
        {"glplay_saikochiku", [](Tdrawinp& st) { st.glplay_saikochiku(); }},
        {"Data_sort", [](Tdrawinp& st) { st.Data_sort(false, 0); }},
        {"Data_sort_hyozi", [](Tdrawinp& st) { st.Data_sort_hyozi(0, 0, 10, 10, 1); }},
    };
    for (const auto& [name, rebuild] : rebuilds) {
        SCOPED_TRACE(name);
        Tdrawinp st;
        st.cdata_add(Line(0, 0, 1, 1, 1, 1));
        ASSERT_TRUE(st.BitMapdata_add(0, 0, 5, 5, 1, 1, file, 0, false));
        ASSERT_TRUE(st.BitMapdata_add(0, 0, 5, 5, 2, 3, file, 0, false));
        rebuild(st);
        // Pictures share slot 0 with lines: layer (1, 1) holds one of each.
        EXPECT_EQ(st.Kazu_Data[1][1][0], 2);
        EXPECT_EQ(st.Fleyson[2][3], 1) << "a layer holding only a picture is occupied";
        // Removing the first picture takes one off the count. Had the rebuild left pictures out,
        // the count would fall from 1 to 0 here and the line would be lost from it.
        st.BitMapdata_BubunDel(0);
        EXPECT_EQ(st.Kazu_Data[1][1][0], 1) << "the line is still counted";
    }
}

TEST(CountRebuild, GlplaySaikochikuRestoresDisturbedCounts)
{
    Tdrawinp st;
    st.cdata_add(Line(0, 0, 1, 1, 3, 4));
    st.cdata_add(Text(st, QStringLiteral("t"), 3, 4));
    st.cdata_add(Point(0, 0, 15, 15));
    const RKazu_Data counts = st.Kazu_Data;
    // Disturbs a count that is in use, a count of an empty layer and an occupancy, so the rebuild
    // has to reset entries as well as add to them.
    st.Kazu_Data[3][4][0] = 9;
    st.Kazu_Data[0][0][1] = 2;
    st.Fleyson[0][0] = 3;
    st.glplay_saikochiku();
    EXPECT_EQ(st.Kazu_Data, counts);
    EXPECT_EQ(st.Fleyson[3][4], 3);
    // Column 16 is the summary of the whole group.
    EXPECT_EQ(st.Fleyson[3][16], 3);
    EXPECT_EQ(st.Fleyson[0][0], 0);
    EXPECT_EQ(st.Fleyson[15][15], 1);

    st.Fdata[0].lay = 16;
    // A wrong count planted on purpose: it survives only if the layer of every figure is checked
    // before the first count is written.
    st.Kazu_Data[3][4][0] = 9;
    EXPECT_THROW(st.glplay_saikochiku(), RangeError);
    EXPECT_EQ(st.Kazu_Data[3][4][0], 9) << "nothing changed";
}

TEST(TextCounts, HalvesEqualTheSequentialCount)
{
    for (int n : {0, 1, 199, 200, 201, 1001}) {
        SCOPED_TRACE(n);
        Tdrawinp st;
        std::mt19937 gen(static_cast<unsigned>(n));
        // Styles run from 0 to 60, hence 61 counters.
        std::array<int32_t, 61> expected{};
        for (int i = 0; i < n; ++i) {
            // About a third of the figures are lines, which must not be counted under any style.
            if (gen() % 3 == 0) {
                st.cdata_add(Line(i, 0, i + 1, 0));
                continue;
            }
            Rdata t = Text(st, QStringLiteral("x"));
            t.no = static_cast<uint8_t>(gen() % 61);
            ++expected[t.no];
            st.cdata_add(t);
        }
        // Leftover values in every counter, so a style without texts has to be set back to 0.
        st.Monokaku_kazu.fill(99);
        st.Mnogoto_kazu_kei(-1);
        EXPECT_EQ(st.Monokaku_kazu, expected);
    }
}

TEST(TextCounts, AddingOneAndTheRangeOfStyles)
{
    Tdrawinp st;
    for (int k = 0; k < 3; ++k) {
        Rdata t = Text(st, QStringLiteral("x"));
        t.no = 5;
        st.cdata_add(t);
    }
    st.Mnogoto_kazu_kei(-1);
    EXPECT_EQ(st.Monokaku_kazu[5], 3);
    // A style number adds one to its counter without looking at the list, while -1 recounts it: 3
    // texts, then two calls, give 5.
    st.Mnogoto_kazu_kei(5);
    st.Mnogoto_kazu_kei(5);
    EXPECT_EQ(st.Monokaku_kazu[5], 5);
    st.Mnogoto_kazu_kei(60);
    EXPECT_EQ(st.Monokaku_kazu[60], 1);
    const auto before = st.Monokaku_kazu;
    EXPECT_THROW(st.Mnogoto_kazu_kei(61), RangeError);
    EXPECT_EQ(st.Monokaku_kazu, before);

    // A stored style beyond 60 has no counter, so the recount raises as well.
    st.Fdata[1].no = 61;
    EXPECT_THROW(st.Mnogoto_kazu_kei(-1), RangeError);
}

TEST(Diagnostics, DataKakuninShowsTheStoreSizes)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp st;
    st.cdata_add(Line(0, 0, 1, 1));
    // Only data_add extends the draw list, so sak is 1 although both figures are in Fdata and in
    // the journal.
    st.data_add(Text(st, QStringLiteral("a")));
    st.Fhihyo_count = 4;
    st.Data_kakunin();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const QString text = boxes.boxes()[0].text;
    // The memory figure differs from run to run, so only its form is checked; the sizes must match
    // exactly.
    static const QRegularExpression re(QStringLiteral(
        "^Memo=\\d+\\.\\d{3}M  Fdata=2 Fddata=2 Fbkcopy=0 str=1 Dstr=1 DDstr=0 sak=1 Msaku=0 "
        "Hyo_count=4$"));
    EXPECT_TRUE(re.match(text).hasMatch()) << text.toStdString();
    EXPECT_NE(text.left(11), QStringLiteral("Memo=0.000M")) << "the working set is known here";
}

} // namespace reorder_count_test
