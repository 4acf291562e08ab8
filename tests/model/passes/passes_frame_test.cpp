// The pass frame (cuts and part-order joins) and the list and mark passes,
// each against a plain walk over the same figures.

#include "model/passes/pass_frame.h"
#include "model/passes/view_window.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace passes_frame_test {

using namespace storetest;
using model::PassShape;
using model::PassSplit;
using model::SplitPass;
namespace shape = model::pass_shape;

namespace {

using Bounds = std::vector<std::pair<int64_t, int64_t>>;

// Reduces a cut to inclusive first and last indices, one pair for each part that holds figures. A
// three-part pass that leaves 100 figures unsplit gives just {0, 99}, and an empty drawing gives
// no pair, so the tests can compare plain lists.
Bounds NonEmptyParts(const PassSplit& s)
{
    Bounds b;
    for (int p = 0; p < s.parts; ++p)
        if (!s.emptyPart(p))
            b.emplace_back(s.first[p], s.last[p]);
    return b;
}

// ---- Random drawings ----

Rdata RandomFigure(std::mt19937& rng)
{
    // The range matches the widest view of the window tests, -40 to 50 on both axes, so the
    // narrower views there leave many figures outside or crossing an edge.
    std::uniform_real_distribution<double> coord(-40, 50);
    std::uniform_real_distribution<double> small(-1.5, 1.5);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<int> layer(0, 15);
    Rdata r;
    r.typ = 1;
    r.col = 1;
    // Sixteen equally likely values modulo 4 keep the figures on groups 0 to 3 and layers 0 to 3.
    // With so few layers, a large drawing has many figures under each layer state.
    r.glp = static_cast<uint8_t>(layer(rng) % 4);
    r.lay = static_cast<uint8_t>(layer(rng) % 4);
    // Two in five figures are unmarked, two in five carry mark 1, and one in five carries 10, the
    // value all_akakesi leaves behind. The passes must tell 1 and 10 apart: data_sakuzyo3 deletes
    // on 1 and keeps 10.
    const int marks[] = {0, 0, 1, 1, 10};
    r.flg = static_cast<uint8_t>(marks[pick(rng) % 5]);
    r.Pflg = static_cast<uint8_t>(pick(rng) % 3);
    const int k = pick(rng);
    if (k < 35) {
        r.ztyp = DrSen;
        r.x1 = coord(rng);
        r.y1 = coord(rng);
        const int shape = pick(rng) % 4;
        if (shape == 0) { // short, sometimes of no length at all
            // Each axis gets a zero step on its own in 34 of 100 draws. About one short line in
            // nine therefore has no length, and others come out exactly level or upright.
            r.x2 = r.x1 + (pick(rng) % 3 == 0 ? 0.0 : small(rng));
            r.y2 = r.y1 + (pick(rng) % 3 == 0 ? 0.0 : small(rng));
        } else {
            r.x2 = coord(rng);
            r.y2 = coord(rng);
        }
        r.sflg2 = static_cast<uint16_t>(pick(rng) % 4 == 0 ? 64 : 0);
    } else if (k < 55) {
        r.ztyp = Dren;
        r.ex1 = coord(rng);
        r.ey1 = coord(rng);
        const double radii[] = {0.1, 0.5, 2.5, 8, 30, 100};
        r.r = radii[pick(rng) % 6];
        const double flat[] = {1, 1, 0.5, 1.5, 0.00005, 0.0005};
        r.henpei = flat[pick(rng) % 6];
        r.katamuki = (pick(rng) % 2) ? 0.0 : pick(rng) * 3.6;
        // Values 0 and 3 leave both angles at their defaults, 1 gives a narrow arc of 3, and 2
        // draws the two ends independently, so the end angle can be smaller than the start angle.
        const int arc = pick(rng) % 4;
        if (arc == 1) {
            r.kaisikaku = pick(rng) * 3.0;
            r.syurokaku = r.kaisikaku + 3;
        } else if (arc == 2) {
            r.kaisikaku = pick(rng) * 3.6;
            r.syurokaku = pick(rng) * 3.6;
        }
    } else if (k < 75) {
        r.ztyp = DrMozi;
        r.mx1 = coord(rng);
        r.my1 = coord(rng);
        const double len = (pick(rng) % 3 == 0) ? 0.5 : 12.0;
        r.mx2 = r.mx1 + len;
        r.my2 = r.my1 + small(rng);
        // All random texts share string index 0. Fill appends one string before it adds the
        // figures, so a store built from them has an entry for this index.
        r.s = 0;
    } else if (k < 92) {
        r.ztyp = DrTen;
        r.tx1 = coord(rng);
        r.ty1 = coord(rng);
    } else {
        // These kinds reach the branches that lines, circles, points and texts do not: all_akakesi
        // lists them but leaves their mark, and yoso_seiri keeps Drsankaku while dropping the
        // other two.
        const ZuDrawType others[] = {DrBox, Drboxsen, Drsankaku};
        r.ztyp = others[pick(rng) % 3];
        r.x1 = coord(rng);
        r.y1 = coord(rng);
        r.x2 = coord(rng);
        r.y2 = coord(rng);
    }
    return r;
}

std::vector<Rdata> RandomFigures(size_t n, unsigned seed)
{
    // The generator is seeded by the caller, so the same count and seed give the same drawing on
    // each run and a failing size can be repeated.
    std::mt19937 rng(seed);
    std::vector<Rdata> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i)
        v.push_back(RandomFigure(rng));
    return v;
}

// A store holding the figures (counted) with layer states of every kind.
void Fill(Tdrawinp& store, const std::vector<Rdata>& figs, unsigned seed)
{
    store.FStrList.append(QStringLiteral("t"));
    for (const Rdata& r : figs) {
        store.Fdata.push_back(r);
        // The per-layer counts are kept by hand here because push_back on the list is used
        // directly instead of cdata_add. Texts and all other kinds go to separate counters.
        store.Kazu_purasu(r.glp, r.lay, r.isText() ? KazuMozi : KazuSen);
    }
    // A seed derived from the caller's keeps the layer states from following the same random
    // sequence as the figures. States come out as 0, 1 or 2: hidden, display only or editable.
    std::mt19937 rng(seed * 7 + 1);
    for (auto& row : store.FRead_Check)
        for (auto& st : row)
            st = static_cast<uint8_t>(rng() % 3);
}

std::vector<int32_t> Indices(const TRsakuga& l)
{
    std::vector<int32_t> v;
    for (const Rsakuga& e : l)
        v.push_back(e.DataBan);
    return v;
}

// Group and layer index the table without a check, so this is only for figures whose glp and lay
// lie inside it.
bool Editable(const Tdrawinp& s, const Rdata& r) { return s.FRead_Check[r.glp][r.lay] == 2; }

// The sizes around every threshold of the passes, and a large drawing.
const size_t kSizes[] = {1, 41, 42, 100, 101, 102, 199, 200, 10000};

} // namespace

// ---- The cut ----

TEST(PassFrame, CutsAsEachPassPrescribes)
{
    struct Case {
        const char* what;
        PassShape shape;
        int64_t n;
        Bounds parts;
        bool split;
    };
    // Part 1 runs from 0 to a step, each middle part holds one step of figures, and the last takes
    // the rest. For culling, 101 figures have step 16: 0..16, 17..32 and so on up to 81..100. The
    // step is not always the count over the parts: 42 in six uses 6 and leaves 11 figures for the
    // last part, and 102 in three uses 33.
    const Case cases[] = {
        {"list pass, 100 in one part", shape::sakuga_hyozinomi, 100, {{0, 99}}, false},
        {"list pass, 101 in three", shape::sakuga_hyozinomi, 101, {{0, 33}, {34, 66}, {67, 100}}, true},
        {"all_akakesi, 101 in four", shape::all_akakesi, 101,
         {{0, 25}, {26, 50}, {51, 75}, {76, 100}}, true},
        {"yoso_seiri, 101 in one part", shape::yoso_seiri, 101, {{0, 100}}, false},
        {"yoso_seiri, 102 in four", shape::yoso_seiri, 102, {{0, 25}, {26, 50}, {51, 75}, {76, 101}}, true},
        {"data_sakuzyo3, 41 in one part", shape::data_sakuzyo3, 41, {{0, 40}}, false},
        {"data_sakuzyo3, 42 in six", shape::data_sakuzyo3, 42,
         {{0, 6}, {7, 12}, {13, 18}, {19, 24}, {25, 30}, {31, 41}}, true},
        {"Hanikioku_Cls, 42 in four", shape::Hanikioku_Cls, 42,
         {{0, 10}, {11, 20}, {21, 30}, {31, 41}}, true},
        {"culling, 101 in six", shape::sakugaahan_kei, 101,
         {{0, 16}, {17, 32}, {33, 48}, {49, 64}, {65, 80}, {81, 100}}, true},
        {"selection, 120 in six", shape::sakugaahan_hani, 120,
         {{0, 20}, {21, 40}, {41, 60}, {61, 80}, {81, 100}, {101, 119}}, true},
        {"regrouping, 102 in three", shape::Data_sort, 102, {{0, 33}, {34, 66}, {67, 101}}, true},
        {"text counts, 199 in one part", shape::Mnogoto_kazu_kei, 199, {{0, 198}}, false},
        {"text counts, 200 in halves", shape::Mnogoto_kazu_kei, 200, {{0, 100}, {101, 199}}, true},
        {"empty", shape::sakugaahan_kei, 0, {}, false},
    };
    for (const Case& c : cases) {
        const PassSplit s = SplitPass(c.shape, c.n);
        // The number of parts is that of the shape even when nothing is split or the drawing is
        // empty. Code that walks the parts must therefore ask emptyPart before using first and
        // last.
        EXPECT_EQ(s.parts, c.shape.parts) << c.what;
        EXPECT_EQ(s.k_han, c.split) << c.what;
        EXPECT_EQ(NonEmptyParts(s), c.parts) << c.what;
    }
}

TEST(PassFrame, EveryCutCoversTheRangeOnceInOrder)
{
    const PassShape shapes[] = {shape::sakuga_hyozinomi, shape::all_akakesi, shape::yoso_seiri,
                                shape::data_sakuzyo3, shape::sakugaahan_kei, shape::Mnogoto_kazu_kei};
    for (const PassShape& sh : shapes)
        for (int64_t n = 1; n <= 700; ++n) {
            const PassSplit s = SplitPass(sh, n);
            // Holds the index at which the next non-empty part has to begin. A gap or an overlap
            // fails at that part's first index, and the comparison with n after the loop catches a
            // tail that no part covers.
            int64_t next = 0;
            for (int p = 0; p < s.parts; ++p) {
                if (s.emptyPart(p))
                    continue;
                ASSERT_EQ(s.first[p], next) << "n " << n;
                next = s.last[p] + 1;
            }
            ASSERT_EQ(next, n);
        }
}

// ---- List passes ----

TEST(ListPasses, EqualAPlainWalkAtEveryThreshold)
{
    for (size_t n : kSizes) {
        const auto figs = RandomFigures(n, static_cast<unsigned>(n));
        Tdrawinp store;
        Fill(store, figs, static_cast<unsigned>(n));

        // The expected lists are built in index order. Comparing them exactly therefore also
        // proves that the parts are joined in ascending order, not merely that the right figures
        // were found.
        std::vector<int32_t> editable, markedLines;
        for (size_t i = 0; i < figs.size(); ++i) {
            if (!Editable(store, figs[i]))
                continue;
            editable.push_back(static_cast<int32_t>(i));
            if (figs[i].flg == 1 && figs[i].ztyp == DrSen)
                markedLines.push_back(static_cast<int32_t>(i));
        }
        EXPECT_EQ(store.sakuga_hyozinomi(), !editable.empty()) << n;
        EXPECT_EQ(Indices(store.FSakugaDatah), editable) << n;
        EXPECT_EQ(store.FMRead_Check, store.FRead_Check);
        // This pass writes its result into the same FSakugaDatah as the one before it, so the
        // first list has to be compared before this call replaces it.
        EXPECT_EQ(store.sakuga_senseiri(), !markedLines.empty()) << n;
        EXPECT_EQ(Indices(store.FSakugaDatah), markedLines) << n;
    }
}

TEST(ListPasses, EmptyDrawingListsNothing)
{
    Tdrawinp store;
    // Leftover entries are planted so that an empty result means the pass cleared its list.
    // Without them, a pass that returned early and left old indices behind would go unnoticed.
    store.FSakugaDatah.push_back({7});
    store.FSakugaDatadh.push_back({7});
    EXPECT_FALSE(store.sakuga_hyozinomi());
    EXPECT_TRUE(store.FSakugaDatah.empty());
    EXPECT_FALSE(store.sakuga_senseiri());
    EXPECT_FALSE(store.all_akakesi());
    EXPECT_FALSE(store.sakugaahan_undo());
    EXPECT_TRUE(store.FSakugaDatadh.empty());
}

TEST(ListPasses, UndoListNamesEveryJournalRecord)
{
    // 100 and 101 are the last unsplit and the first split size of the list pass in the cut table.
    // The expected result is simply 0 to n - 1, in order.
    for (size_t n : {size_t(1), size_t(100), size_t(101), size_t(1000)}) {
        Tdrawinp store;
        for (size_t i = 0; i < n; ++i)
            store.FDdata.push_back(Line(0, 0, 1, 1));
        EXPECT_TRUE(store.sakugaahan_undo());
        std::vector<int32_t> all(n);
        for (size_t i = 0; i < n; ++i)
            all[i] = static_cast<int32_t>(i);
        EXPECT_EQ(Indices(store.FSakugaDatadh), all) << n;
    }
}

TEST(ListPasses, FigureBeyondTheLayerTablesStopsThePassAfterEveryPart)
{
    Tdrawinp store;
    for (int i = 0; i < 400; ++i) {
        Rdata r = Line(0, 0, 1, 1);
        r.flg = 1;
        store.Fdata.push_back(r);
    }
    // Valid groups end at 15, so 16 is the first value past the table.
    store.Fdata[10].glp = 16;
    EXPECT_THROW(store.sakuga_hyozinomi(), RangeError);
    // The failing part stops; the other parts finish their ranges.
    EXPECT_THROW(store.all_akakesi(), RangeError);
    // Four parts of about 100 figures each put figure 10 in the first part, while 200 and 399 lie
    // in later ones. Their mark of 10 shows that the exception reaches the caller only after the
    // other parts have done their work, so a throw does not mean the drawing is unchanged.
    EXPECT_EQ(store.Fdata[399].flg, 10);
    EXPECT_EQ(store.Fdata[200].flg, 10);
}

// ---- Taking the selection down ----

TEST(AllAkakesi, EqualsAPlainWalkOnMarksAndList)
{
    for (size_t n : kSizes) {
        const auto figs = RandomFigures(n, static_cast<unsigned>(n) + 3);
        Tdrawinp store;
        Fill(store, figs, static_cast<unsigned>(n) + 3);

        std::vector<Rdata> expect = figs;
        std::vector<int32_t> listed;
        for (size_t i = 0; i < expect.size(); ++i) {
            Rdata& f = expect[i];
            // Unmarked figures and those already taken down are neither changed nor listed.
            if (f.flg == 0 || f.flg == 10)
                continue;
            // A figure on a layer that is not editable still loses its selection, but it stays off
            // the list and keeps its Pflg, even when it is a line.
            if (!Editable(store, f)) {
                f.flg = 10;
                continue;
            }
            if (f.ztyp == DrSen) {
                f.flg = 10;
                f.Pflg = 0;
            } else if (f.ztyp == DrMozi || f.ztyp == Dren || f.ztyp == DrTen) {
                f.flg = 10;
            }
            // Other kinds, such as rectangles, arrive here with their mark untouched and are
            // listed all the same. The list therefore names every marked figure on an editable
            // layer, not only those whose mark changed.
            listed.push_back(static_cast<int32_t>(i));
        }
        EXPECT_EQ(store.all_akakesi(), !listed.empty()) << n;
        EXPECT_EQ(Indices(store.FSakugaDatah), listed) << n;
        // Whole records are compared, so a pass that altered any field besides the two marks would
        // fail here too.
        for (size_t i = 0; i < n; ++i)
            ASSERT_TRUE(SameRecordBytes(store.Fdata[i], expect[i])) << n << " figure " << i;
    }
}

TEST(AllAkakesi, KindAndLayerRules)
{
    Tdrawinp store;
    store.FStrList.append("a");
    Rdata box = Line(0, 0, 5, 5);
    box.ztyp = DrBox;
    box.flg = 1;
    Rdata line = Line(0, 0, 5, 5);
    line.flg = 1;
    line.Pflg = 2;
    Rdata text = Text(store, "b");
    text.flg = 1;
    text.Pflg = 20;
    Rdata shownOnly = Line(0, 0, 5, 5, 1, 0);
    shownOnly.flg = 1;
    Rdata taken = Line(0, 0, 5, 5);
    taken.flg = 10;
    for (const Rdata& r : {box, line, text, shownOnly, taken})
        store.Fdata.push_back(r);
    // Group 1, layer 0 holds only the figure shownOnly, at index 3. Making it display only keeps
    // index 3 off the list, and index 4 is left out because its mark is already 10.
    store.FRead_Check[1][0] = 1;

    EXPECT_TRUE(store.all_akakesi());
    EXPECT_EQ(Indices(store.FSakugaDatah), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(store.Fdata[0].flg, 1) << "a marked rectangle keeps its mark";
    EXPECT_EQ(store.Fdata[1].flg, 10);
    EXPECT_EQ(store.Fdata[1].Pflg, 0);
    EXPECT_EQ(store.Fdata[2].flg, 10);
    EXPECT_EQ(store.Fdata[2].Pflg, 20) << "only a line loses its stretch mark";
    EXPECT_EQ(store.Fdata[3].flg, 10) << "display-only: taken down, not listed";
}

// ---- Forgetting the stored selection ----

TEST(HanikiokuCls, ClearsEveryMarkAtEveryThreshold)
{
    for (size_t n : kSizes) {
        const auto figs = RandomFigures(n, static_cast<unsigned>(n) + 5);
        Tdrawinp store;
        Fill(store, figs, 1);
        // The extra line makes n + 1 figures: size 41 walks 42, which the cut table splits into
        // four parts. Being last, it also checks the end of the final part.
        store.Fdata.push_back(Line(0, 0, 1, 1, 15, 15)); // a hidden layer too
        store.Fdata.back().flg = 1;
        store.Fdata.back().Pflg = 2;
        store.FRead_Check[15][15] = 0;
        store.Hanikioku_Cls();
        for (size_t i = 0; i < store.Fdata.size(); ++i) {
            ASSERT_EQ(store.Fdata[i].flg, 0) << n << " " << i;
            ASSERT_EQ(store.Fdata[i].Pflg, 0) << n << " " << i;
        }
    }
    Tdrawinp empty;
    empty.Hanikioku_Cls();
    EXPECT_TRUE(empty.Fdata.empty());
}

// ---- Deleting the marked figures ----

TEST(DataSakuzyo3, DeletesExactlyTheMarkedEditableFigures)
{
    for (size_t n : kSizes) {
        const auto figs = RandomFigures(n, static_cast<unsigned>(n) + 11);
        Tdrawinp store;
        Fill(store, figs, static_cast<unsigned>(n) + 11);
        // Figures are followed by serial because indices shift once some are deleted. A multiset
        // compares which figures remain without demanding an order, and it would expose one that
        // was lost or kept twice.
        std::multiset<FigureSerial> stay;
        size_t deleted = 0;
        for (size_t i = 0; i < figs.size(); ++i) {
            // Both conditions are needed: a figure with mark 10 stays, and so does one with mark 1
            // on a hidden or display-only layer.
            if (Editable(store, figs[i]) && figs[i].flg == 1)
                ++deleted;
            else
                stay.insert(store.Fdata.serial(i));
        }
        store.data_sakuzyo3();
        ASSERT_EQ(store.Fdata.size(), n - deleted) << n;
        std::multiset<FigureSerial> left;
        for (size_t i = 0; i < store.Fdata.size(); ++i) {
            left.insert(store.Fdata.serial(i));
            const Rdata& f = store.Fdata[i];
            // What stays marked lies on a layer that cannot be edited.
            if (f.flg == 1) {
                ASSERT_FALSE(Editable(store, f));
            }
        }
        EXPECT_EQ(left, stay) << n;
        EXPECT_EQ(store.FDdata.size(), deleted) << n;
        for (const Rdata& j : store.FDdata)
            ASSERT_EQ(j.flg, 0) << "journal copies carry the cleared mark";
    }
}

TEST(DataSakuzyo3, EmptyDrawingKeepsTheOccupancy)
{
    Tdrawinp store;
    store.Fleyson[2][3] = 1; // stale on purpose: nothing may recompute it
    store.data_sakuzyo3();
    EXPECT_EQ(store.Fleyson[2][3], 1);
    EXPECT_TRUE(store.FDdata.empty());
}

// ---- Regrouping by kind ----

TEST(YosoSeiri, OrdersLinesCirclesPointsTextsAndEmptiesTheJournal)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp store;
    const Rdata l1 = Line(0, 0, 1, 1, 0, 1);
    const Rdata t = Text(store, "abc", 2, 3);
    const Rdata c = Circle(5, 5, 2, 4, 5);
    const Rdata p = Point(3, 3, 6, 7);
    const Rdata l2 = Line(9, 9, 8, 8, 0, 1);
    Rdata box = Line(0, 0, 4, 4, 8, 8);
    box.ztyp = DrBox;
    store.BeginOperation();
    for (const Rdata& r : {l1, t, c, p, l2})
        store.cdata_add(r);
    // Taken before the rectangle is added, because regrouping drops it. The counts afterwards must
    // equal those of the five remaining figures, with nothing left over for group 8, layer 8.
    const auto countsBefore = store.Kazu_Data;
    store.cdata_add(box);
    // Index 4 is the second line, which moves to index 1. The serials are noted now to show that a
    // figure keeps its identity when its place changes.
    const FigureSerial s0 = store.Fdata.serial(0);
    const FigureSerial s4 = store.Fdata.serial(4);

    store.yoso_seiri();

    ASSERT_EQ(store.Fdata.size(), 5u) << "the rectangle is gone";
    const Rdata expect[] = {l1, l2, c, p, t};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(SameRecordBytes(store.Fdata[i], expect[i])) << i;
    EXPECT_EQ(store.Fdata.serial(0), s0);
    EXPECT_EQ(store.Fdata.serial(1), s4);
    EXPECT_EQ(store.Fdata[4].s, t.s);
    EXPECT_EQ(store.FStrList.at(t.s), "abc");
    EXPECT_EQ(store.Kazu_Data, countsBefore);
    // Occupancy is 1 for the layer with two lines, 2 for the layer with only a text, and 0 for the
    // layer whose single figure was dropped.
    EXPECT_EQ(store.Fleyson[0][1], 1);
    EXPECT_EQ(store.Fleyson[2][3], 2);
    EXPECT_EQ(store.Fleyson[8][8], 0);
    EXPECT_TRUE(store.FDdata.empty());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8("処理が完了しました。"));
    EXPECT_EQ(boxes.boxes()[0].buttons, unsigned(platform::MbOK));
}

TEST(YosoSeiri, EqualsAStablePartitionAtEveryThreshold)
{
    platform::MessageBoxRecorder boxes;
    for (size_t n : kSizes) {
        const auto figs = RandomFigures(n, static_cast<unsigned>(n) + 17);
        Tdrawinp store;
        Fill(store, figs, 2);
        std::vector<std::pair<Rdata, FigureSerial>> expect;
        // One walk over the drawing per kind gives the expected order, and walking by index keeps
        // figures of a kind in their old sequence. DrBox and Drboxsen are absent from the list, so
        // the result can be shorter than n.
        for (ZuDrawType k : {Drsankaku, DrSen, Dren, DrTen, DrMozi})
            for (size_t i = 0; i < n; ++i)
                if (figs[i].ztyp == k)
                    expect.emplace_back(figs[i], store.Fdata.serial(i));
        store.yoso_seiri();
        ASSERT_EQ(store.Fdata.size(), expect.size()) << n;
        // Counted afresh from the expected figures, since the counts made by Fill still include
        // the dropped kinds. Slot 1 is for texts and slot 0 for everything else.
        RKazu_Data counts{};
        for (size_t i = 0; i < expect.size(); ++i) {
            ASSERT_TRUE(SameRecordBytes(store.Fdata[i], expect[i].first)) << n << " " << i;
            ASSERT_EQ(store.Fdata.serial(i), expect[i].second);
            const Rdata& r = expect[i].first;
            ++counts[r.glp][r.lay][r.isText() ? 1 : 0];
        }
        EXPECT_EQ(store.Kazu_Data, counts) << n;
    }
}

TEST(YosoSeiri, SolidTrianglesStayFirstUnderTheOtherFigures)
{
    // The wall fills of a file: gone with the regrouping, they would be
    // lost from the drawing and from its next save.
    platform::MessageBoxRecorder boxes;
    Tdrawinp store;
    const Rdata l = Line(0, 0, 1, 1, 0, 1);
    Rdata fill = Line(0, 0, 4, 4, 2, 3);
    fill.ztyp = Drsankaku;
    fill.px3 = 9;
    fill.psolid = SolidOwnColour;
    fill.pdmy1 = 0x808080;
    store.cdata_add(l);
    store.cdata_add(fill);
    const auto countsBefore = store.Kazu_Data;
    store.yoso_seiri();
    ASSERT_EQ(store.Fdata.size(), 2u);
    // The triangle was added second and must come out first, with its third corner and colour
    // fields intact.
    EXPECT_TRUE(SameRecordBytes(store.Fdata[0], fill));
    EXPECT_TRUE(SameRecordBytes(store.Fdata[1], l));
    EXPECT_EQ(store.Kazu_Data, countsBefore);
}

TEST(YosoSeiri, EmptyDrawingDoesNothingAndSaysNothing)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp store;
    store.BeginOperation();
    store.Ddata_add(Line(0, 0, 1, 1));
    store.yoso_seiri();
    EXPECT_TRUE(boxes.boxes().empty());
    // A run over a drawing with figures empties the journal; with none the pass leaves before
    // that, and the one record stays.
    EXPECT_EQ(store.FDdata.size(), 1u);
}

TEST(YosoSeiri, FigureBeyondTheTablesLeavesTheListAsItWas)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp store;
    for (int i = 0; i < 300; ++i)
        store.cdata_add(Line(i, 0, i, 1));
    // With 300 figures the pass runs in parts, and figure 150 lies beyond the first. The new list
    // may replace the old one only after every part has succeeded, otherwise figures already
    // regrouped would show up in the comparison below.
    store.Fdata[150].lay = 16;
    std::vector<Rdata> before(store.Fdata.begin(), store.Fdata.end());
    EXPECT_THROW(store.yoso_seiri(), RangeError);
    ASSERT_EQ(store.Fdata.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_TRUE(SameRecordBytes(store.Fdata[i], before[i]));
    EXPECT_TRUE(boxes.boxes().empty());
}

// Regrouping recounts the layers; a placed picture counts in its layer too,
// so releasing it later leaves the layer's other figures counted.
TEST(YosoSeiri, KeepsPlacedPicturesCounted)
{
    platform::MessageBoxRecorder boxes;
    Tdrawinp store;
    store.cdata_add(Line(0, 0, 1, 1, 3, 5));
    RBitMapData& slot = store.MyBitMapData[0];
    slot.FileName = QStringLiteral("plan.png");
    slot.imageNo = PicturePng;
    slot.MyPNG = QImage(2, 2, QImage::Format_RGB32);
    slot.glp = 3;
    slot.lay = 5;
    // The slot is filled by hand, so its count has to be added by hand as well. A picture counts
    // with the non-text figures, which makes two on this layer together with the line.
    store.Kazu_purasu(3, 5, KazuSen);
    store.BitMap_Ban = 1;
    ASSERT_EQ(store.Kazu_Data[3][5][0], 2);

    store.yoso_seiri();
    EXPECT_EQ(store.Kazu_Data[3][5][0], 2);

    // If regrouping counted only the line, the layer would stand at 1 here and drop to 0 on
    // release, although the line is still in the drawing. Counting both gives 2, then 1.
    store.BitMapdata_BubunDel(0);
    EXPECT_EQ(store.Kazu_Data[3][5][0], 1) << "the line is still there";
    store.senmozikaku();
    EXPECT_EQ(store.Fleyson[3][5], 1);
}

// ---- The window passes against a plain walk ----

TEST(WindowPasses, EqualAPlainWalkAtEveryThreshold)
{
    struct View {
        double lx, ly, rx, ry, zoom;
    };
    // The third view names its corners in the opposite order, and the zooms run from 0.1 to 95 so
    // that the culling's size rules are exercised at both ends.
    const View views[] = {{0, 0, 10, 10, 1.0},    {-20, -20, 30, 30, 0.3}, {30, 25, -5, -8, 1.2},
                          {-40, -40, 50, 50, 0.1}, {2, 3, 4, 5, 95},       {-10, 0, 40, 35, 0.19}};
    for (size_t n : kSizes) {
        const auto figs = RandomFigures(n, static_cast<unsigned>(n) + 23);
        Tdrawinp store;
        Fill(store, figs, static_cast<unsigned>(n) + 23);
        // The selection treats lines of no length differently in its first part, so the plain walk
        // needs the same cut as the pass. For 120 figures last[0] is 20: figure 20 falls under the
        // rule and 21 does not.
        const PassSplit split = SplitPass(shape::sakugaahan_hani, static_cast<int64_t>(n));
        for (const View& v : views) {
            const auto pv = model::WindowPassView::make(v.lx, v.ly, v.rx, v.ry, v.zoom);
            std::vector<int32_t> shown, editable, collected;
            for (size_t i = 0; i < n; ++i) {
                const uint8_t st = store.FRead_Check[figs[i].glp][figs[i].lay];
                // The figure tests are the model's own functions. This comparison therefore checks
                // layer filtering, cutting and joining, and would not notice a mistake inside
                // those functions.
                if ((st == 1 || st == 2) && model::CullingListsFigure(figs, i, pv))
                    (st == 1 ? shown : editable).push_back(static_cast<int32_t>(i));
                const bool inFirstPart = static_cast<int64_t>(i) <= split.last[0];
                if (st == 2 && model::SelectionCollectsFigure(figs[i], pv, inFirstPart))
                    collected.push_back(static_cast<int32_t>(i));
            }
            // Display-only figures come first and editable ones after, each group in ascending
            // order. With figure 0 editable and figure 1 display only, the list is {1, 0}, so it
            // must not be taken as sorted by index.
            std::vector<int32_t> drawList = shown;
            drawList.insert(drawList.end(), editable.begin(), editable.end());

            // The result is true when nothing is to be drawn, the reverse of sakugaahan_hani,
            // which returns true when it collected something.
            EXPECT_EQ(store.sakugaahan_kei(v.lx, v.ly, v.rx, v.ry, v.zoom, false), drawList.empty());
            EXPECT_EQ(Indices(store.FSakugaData), drawList) << n << " zoom " << v.zoom;
            EXPECT_EQ(store.sakugaahan_hani(v.lx, v.ly, v.rx, v.ry, v.zoom, false),
                      !collected.empty());
            EXPECT_EQ(Indices(store.FSakugaDatah), collected) << n << " zoom " << v.zoom;
        }
    }
}

} // namespace passes_frame_test
