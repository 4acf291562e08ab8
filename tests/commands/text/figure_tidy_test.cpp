// The figure tidy on selections made in code: which duplicates go, how
// covered lines merge, what display-only layers keep, the count in the
// corner notice, and one undo per tidy.

#include "commands/register_all_families.h"
#include "commands/text/figure_tidy.h"
#include "canvas/slots/prompt_slots.h"
#include "commands/undo/undo_delete.h"
#include "model/store_fixtures.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace figure_tidy_test {

namespace {

struct L {
    double x1, y1, x2, y2;
    uint8_t col = 2, typ = 1, lay = 0;
};

Rdata LineRec(const L& l)
{
    Rdata f{};
    f.ztyp = DrSen;
    f.x1 = l.x1, f.y1 = l.y1, f.x2 = l.x2, f.y2 = l.y2;
    f.col = l.col, f.typ = l.typ, f.lay = l.lay;
    f.flg = FlgMarked;
    return f;
}

class FigureTidy : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.services.prompt().CornerNotice = [this](TcadBox&, const QString& text) { noticed = text; };
        c.MakeCanvas([](const QString&, int) {});
        box = c.box.get();
        box->Resize(200, 100);
        canvastest::SetView(*box, 4, 1, 0, 0);
        box->FRing_han = 0;
    }
    void TearDown() override { c.FreeCanvas(); }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    void add(const Rdata& f)
    {
        store().BeginOperation();
        store().data_add(f);
    }
    std::vector<Rdata> ofKind(ZuDrawType ztyp)
    {
        std::vector<Rdata> out;
        for (int32_t i = 0; i < count(); ++i)
            if (fig(i).ztyp == ztyp)
                out.push_back(fig(i));
        return out;
    }

    canvastest::CanvasWithBus c;
    TcadBox* box = nullptr;
    QString noticed; // the last notice in the canvas's corner
};

} // namespace

TEST_F(FigureTidy, LinesMergeOnlyWhenOneCoversTheOther)
{
    struct Case {
        const char* what;
        std::vector<L> lines;
        std::vector<L> expected; // in the order they come back
        int removed;
    };
    const Case cases[] = {
        {"equal lines", {{0, 0, 10, 0}, {0, 0, 10, 0}}, {{0, 0, 10, 0}}, 1},
        {"other pens", {{0, 0, 10, 0, 2}, {0, 0, 10, 0, 3}}, {{0, 0, 10, 0, 2}, {0, 0, 10, 0, 3}},
         0},
        {"other line types",
         {{0, 0, 10, 0, 2, 1}, {0, 0, 10, 0, 2, 2}},
         {{0, 0, 10, 0, 2, 1}, {0, 0, 10, 0, 2, 2}},
         0},
        {"different layers merge", {{0, 0, 10, 0, 2, 1, 0}, {0, 0, 10, 0, 2, 1, 3}},
         {{0, 0, 10, 0}}, 1},
        {"a covered line goes", {{2, 0, 8, 0}, {0, 0, 10, 0}}, {{0, 0, 10, 0}}, 1},
        {"overlapping lines stay", {{0, 0, 10, 0}, {5, 0, 15, 0}}, {{0, 0, 10, 0}, {5, 0, 15, 0}},
         0},
        {"touching lines stay", {{0, 0, 10, 0}, {10, 0, 20, 0}},
         {{0, 0, 10, 0}, {10, 0, 20, 0}}, 0},
        {"a corner within 0.001", {{0, 0, 10, 0}, {0.0005, 0, 10.0005, 0}},
         {{0, 0, 10.0005, 0}}, 1},
        {"the other corners do not snap",
         {{0, 10, 10, 0}, {0.0005, 9.9995, 10.0005, -0.0005}},
         {{0, 10, 10, 0}, {0.0005, 9.9995, 10.0005, -0.0005}},
         0},
        {"opposite directions", {{0, 0, 10, 0}, {10, 0, 0, 0}}, {{0, 0, 10, 0}}, 1},
        {"opposite, the first reversed", {{10, 5, 0, 5}, {0, 5, 10, 5}}, {{10, 5, 0, 5}}, 1},
        {"a short line goes uncounted", {{0, 0, 0.000001, 0}, {0, 3, 5, 3}}, {{0, 3, 5, 3}}, 0},
        {"a chain of covers", {{4, 1, 6, 1}, {3, 1, 7, 1}, {0, 1, 10, 1}, {1, 1, 2, 1}},
         {{0, 1, 10, 1}}, 3},
        {"parallel apart", {{0, 0, 10, 0}, {0, 0.01, 10, 0.01}},
         {{0, 0, 10, 0}, {0, 0.01, 10, 0.01}}, 0},
        {"slanted cover", {{0, 0, 10, 10}, {2, 2, 5, 5}}, {{0, 0, 10, 10}}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        store().All_clear();
        for (const L& l : k.lines)
            add(LineRec(l));
        SenSeiriRenketu(*box);
        const std::vector<Rdata> got = ofKind(DrSen);
        ASSERT_EQ(got.size(), k.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].x1, k.expected[i].x1) << i;
            EXPECT_DOUBLE_EQ(got[i].y1, k.expected[i].y1) << i;
            EXPECT_DOUBLE_EQ(got[i].x2, k.expected[i].x2) << i;
            EXPECT_DOUBLE_EQ(got[i].y2, k.expected[i].y2) << i;
            EXPECT_EQ(got[i].col, k.expected[i].col);
            EXPECT_EQ(got[i].typ, k.expected[i].typ);
            EXPECT_EQ(got[i].flg, FlgNone);
        }
        EXPECT_EQ(noticed, QStringLiteral("完 了[%1]").arg(k.removed));
    }
}

TEST_F(FigureTidy, PointsCirclesAndTexts)
{
    const auto point = [&](double x, double y, uint8_t col, uint8_t typ) {
        Rdata f{};
        f.ztyp = DrTen, f.tx1 = x, f.ty1 = y, f.col = col, f.typ = typ, f.flg = FlgMarked;
        add(f);
    };
    point(1, 1, 2, 1);
    point(1.0004, 1, 2, 5); // another line type: still a duplicate
    point(1, 1, 3, 1);      // another pen
    point(1.002, 1, 2, 1);  // too far
    TenSeiriRenketu(*box);
    EXPECT_EQ(ofKind(DrTen).size(), 3u);
    EXPECT_EQ(noticed, QStringLiteral("完 了[1]"));

    const auto circle = [&](double start, double end) {
        Rdata f{};
        f.ztyp = Dren, f.ex1 = 5, f.ey1 = 5, f.r = 2, f.henpei = 1, f.col = 2, f.typ = 1;
        f.kaisikaku = start, f.syurokaku = end, f.flg = FlgMarked;
        add(f);
    };
    circle(0, 0);
    circle(0, 0);
    circle(30, 0);  // an arc
    circle(360, 0); // 0 and 360 differ
    EnSeiriRenketu(*box);
    EXPECT_EQ(ofKind(Dren).size(), 3u);

    const auto text = [&](const QString& s, uint8_t no) {
        Rdata f{};
        f.ztyp = DrMozi, f.mx1 = 1, f.my1 = 2, f.mx2 = 6, f.my2 = 2, f.no = no, f.flg = FlgMarked;
        store().FStrList.append(s);
        f.s = static_cast<int32_t>(store().FStrList.size() - 1);
        add(f);
    };
    text("ab", 1);
    text("ab", 2);
    text("AB", 3);
    text("ab", 4);
    MoziSeiriRenketu(*box);
    const std::vector<Rdata> texts = ofKind(DrMozi);
    ASSERT_EQ(texts.size(), 2u);
    std::vector<int> styles;
    for (const Rdata& t : texts)
        styles.push_back(t.no);
    std::sort(styles.begin(), styles.end());
    EXPECT_EQ(styles, (std::vector<int>{3, 4})) << "the highest index stays";
    EXPECT_EQ(noticed, QStringLiteral("完 了[2]"));
}

TEST_F(FigureTidy, DisplayOnlyLayersAndOtherKinds)
{
    add(LineRec({0, 0, 10, 0}));
    add(LineRec({0, 0, 10, 0, 2, 1, 4}));
    add(LineRec({0, 0, 10, 0, 2, 1, 4}));
    store().FRead_Check[0][4] = LayerDisplayOnly;
    Rdata p{};
    p.ztyp = DrTen, p.tx1 = 3, p.ty1 = 3, p.col = 1, p.flg = FlgMarked;
    add(p);
    SenSeiriRenketu(*box);
    int shown = 0;
    for (int32_t i = 0; i < count(); ++i) {
        const Rdata& f = fig(i);
        if (f.ztyp == DrSen && f.lay == 4) {
            ++shown;
            EXPECT_EQ(f.flg, FlgMarked) << "a line there keeps its mark";
        } else {
            EXPECT_EQ(f.flg, FlgNone);
        }
    }
    EXPECT_EQ(shown, 2) << "display-only lines are not tidied";
    EXPECT_EQ(count(), 4);
}

TEST_F(FigureTidy, OneUndoAndNothingOfTheKind)
{
    add(LineRec({0, 0, 10, 0}));
    add(LineRec({2, 0, 8, 0}));
    SenSeiriRenketu(*box);
    ASSERT_EQ(count(), 1);
    Undo2(*box);
    ASSERT_EQ(count(), 2);
    std::vector<double> starts;
    for (const Rdata& f : ofKind(DrSen))
        starts.push_back(f.x1);
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<double>{0, 2})) << "the covered line is back";

    // A tidy that finds nothing of its kind leaves the last step undoable.
    store().All_clear();
    add(LineRec({0, 0, 10, 0}));
    store().Fdata.at(0).flg = FlgNone;
    for (auto tidy : {SenSeiriRenketu, TenSeiriRenketu, EnSeiriRenketu, MoziSeiriRenketu})
        tidy(*box);
    Undo2(*box);
    EXPECT_EQ(count(), 0);
}

TEST_F(FigureTidy, TheTextTidyIsOneUndoStepAndLeavesTheLastOneWhenNothingJoins)
{
    const auto text = [&](const QString& s) {
        Rdata f{};
        f.ztyp = DrMozi, f.mx1 = 1, f.my1 = 2, f.mx2 = 6, f.my2 = 2, f.no = 1, f.flg = FlgMarked;
        store().FStrList.append(s);
        f.s = static_cast<int32_t>(store().FStrList.size() - 1);
        add(f);
    };
    // A free slot in the text list, as a deleted text leaves it.
    store().FStrList.append(QString());
    text("ab");
    text("cd");
    add(LineRec({0, 0, 10, 0})); // the last operation
    store().Fdata.at(count() - 1).flg = FlgNone;

    MoziSeiriRenketu(*box);
    EXPECT_EQ(noticed, QStringLiteral("完 了[0]"));
    EXPECT_EQ(ofKind(DrMozi).size(), 2u);
    Undo2(*box);
    EXPECT_TRUE(ofKind(DrSen).empty()) << "the line, added last, is taken back";
    EXPECT_EQ(ofKind(DrMozi).size(), 2u);

    // Something to join: one undo step brings the removed text back.
    text("ab");
    for (int32_t i = 0; i < count(); ++i)
        store().Fdata.at(i).flg = FlgMarked;
    MoziSeiriRenketu(*box);
    EXPECT_EQ(noticed, QStringLiteral("完 了[1]"));
    ASSERT_EQ(ofKind(DrMozi).size(), 2u);
    Undo2(*box);
    std::vector<QString> strings;
    for (const Rdata& t : ofKind(DrMozi))
        strings.push_back(store().FStrList.value(t.s));
    std::sort(strings.begin(), strings.end());
    EXPECT_EQ(strings, (std::vector<QString>{"ab", "ab", "cd"}));
}

TEST_F(FigureTidy, DataOptimisationCompactsTextsAndRecomputesEnds)
{
    Rmoziretu2& st = box->FMyMoziRetu[1];
    st.Haba = 100, st.takasa = 50, st.Pitch = 0; // "ab": 10 mm
    store().FStrList = QStringList{QString(), QStringLiteral("ab")};
    Rdata t{};
    t.ztyp = DrMozi, t.mx1 = 5, t.my1 = 5, t.mx2 = 99, t.my2 = 5, t.no = 1, t.s = 1;
    add(LineRec({0, 0, 10, 0}));
    add(t);
    SenSaitekika(*box);
    const std::vector<Rdata> texts = ofKind(DrMozi);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(store().FStrList, QStringList{QStringLiteral("ab")});
    EXPECT_EQ(texts[0].s, 0);
    EXPECT_DOUBLE_EQ(texts[0].mx2, 15);
    EXPECT_EQ(ofKind(DrSen).size(), 1u);
}

namespace {

// The plain tidy of lines: every later line compared with each kept line in
// list order, a merged line compared on as it has grown.
std::vector<Rdata> PlainLineTidy(std::vector<Rdata> lines, int& dropped)
{
    dropped = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        Rdata& p = lines[i];
        if (p.ztyp != DrSen)
            continue;
        for (size_t j = i + 1; j < lines.size(); ++j) {
            Rdata& q = lines[j];
            if (q.ztyp != DrSen || q.col != p.col || q.typ != p.typ)
                continue;
            // The pair's own tidy merges them only when one of these holds.
            if (!SenKasanari(p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2) &&
                !SenKasanari(p.x1, p.y1, p.x2, p.y2, q.x2, q.y2, q.x1, q.y1))
                continue;
            TSenSeiriobj pair;
            pair.Add(p);
            pair.Add(q);
            pair.Keisan();
            // Lines the pair's test joins are always merged: the tidy's
            // search must offer the one to the other.
            EXPECT_EQ(pair.Delkazu(), 1) << "lines " << i << " and " << j;
            if (pair.Delkazu() == 1) {
                p = pair.KekaData()[0];
                q.ztyp = Drno;
                ++dropped;
            }
        }
    }
    return lines;
}

void ExpectTidyLikeEveryPair(const std::vector<Rdata>& lines)
{
    TSenSeiriobj fast;
    for (const Rdata& f : lines)
        fast.Add(f);
    fast.Keisan();
    int dropped = 0;
    const std::vector<Rdata> plain = PlainLineTidy(lines, dropped);
    ASSERT_GT(dropped, 0) << "the drawing must hold lines to merge";
    ASSERT_EQ(fast.Delkazu(), dropped);
    for (size_t i = 0; i < plain.size(); ++i) {
        const Rdata& a = fast.KekaData()[i];
        ASSERT_EQ(a.ztyp, plain[i].ztyp) << i;
        ASSERT_TRUE(storetest::SameLineEnds(a, plain[i])) << i;
    }
}

// Pieces of a few long lines at random directions, cut at random places and
// shuffled, with copies, reversed copies and lines nearly along them.
std::vector<Rdata> PiecesAlongLines(std::mt19937& rng, const std::vector<double>& angles,
                                    int count)
{
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Rdata> out;
    for (int i = 0; i < count; ++i) {
        const double a = angles[rng() % angles.size()];
        const double ox = 10 * (rng() % 3), oy = 7 * (rng() % 3);
        const double t0 = 80 * u(rng) - 40, t1 = t0 + (rng() % 6 == 0 ? 0.03 * u(rng) : 25 * u(rng));
        const double c = std::cos(a), s = std::sin(a);
        Rdata f = LineRec({ox + t0 * c, oy + t0 * s, ox + t1 * c, oy + t1 * s,
                           static_cast<uint8_t>(1 + rng() % 2)});
        if (rng() % 4 == 0)
            std::swap(f.x1, f.x2), std::swap(f.y1, f.y2);
        if (rng() % 7 == 0)
            f.y2 += 1e-9 * (1 + rng() % 100); // nearly along: parallel test decides
        out.push_back(f);
        if (rng() % 5 == 0)
            out.push_back(out[rng() % out.size()]);
    }
    std::shuffle(out.begin(), out.end(), rng);
    return out;
}

// Pieces along one line through (x0, y0), each moved across it by one of
// `shifts`: the pair's test lets a piece a hair off another's carrier merge
// when the hair is small beside their distance, so pieces the search keeps
// apart by their offsets across the line still have to meet. A tenth are
// long, reaching over many short ones.
std::vector<Rdata> PiecesBesideALine(std::mt19937& rng, double angle, double x0, double y0,
                                     const std::vector<double>& shifts, int count)
{
    std::uniform_real_distribution<double> u(0, 1);
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<Rdata> out;
    for (int i = 0; i < count; ++i) {
        const double t0 = 400 * u(rng) - 200;
        const double t1 = t0 + (i % 10 == 0 ? 300 : 20) * u(rng);
        const double d = shifts[rng() % shifts.size()];
        out.push_back(LineRec({x0 + t0 * c - d * s, y0 + t0 * s + d * c, x0 + t1 * c - d * s,
                               y0 + t1 * s + d * c}));
    }
    return out;
}

} // namespace

TEST_F(FigureTidy, TheCandidateSearchFindsWhatEveryPairWould)
{
    {
        const struct {
            const char* what;
            double angle, x0, y0;
        } lines[] = {
            {"across the sheet", 0, 0, 0},
            {"up the sheet, far from the origin", std::numbers::pi / 2, 2e5, -3e5},
            {"slanting, on a bin's edge", 100 * std::numbers::pi / 16384, 0, 0},
            {"slanting, far from the origin", 0.7, -4e4, 9e4},
        };
        for (const auto& k : lines) {
            SCOPED_TRACE(k.what);
            std::mt19937 rng(5);
            ExpectTidyLikeEveryPair(
                PiecesBesideALine(rng, k.angle, k.x0, k.y0, {0, 1e-7, -3e-7, 1e-6, -2e-5}, 400));
        }
    }

    {
        SCOPED_TRACE("short lines on a few shared lines, many duplicates");
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pick(0, 20);
        std::vector<Rdata> lines;
        for (int i = 0; i < 600; ++i) {
            const double a = pick(rng), b = pick(rng);
            const double y = pick(rng) % 4;
            Rdata f = LineRec({a, y, b, y, static_cast<uint8_t>(1 + pick(rng) % 2)});
            if (i % 5 == 0)
                f.x1 = a, f.y1 = a, f.x2 = b, f.y2 = b; // diagonal ones
            lines.push_back(f);
        }
        ExpectTidyLikeEveryPair(lines);
    }
    // Directions at random, along the half turn where a direction and its
    // reverse meet, and on the edges of the direction bins the search sorts
    // lines into (a bin is pi / 16384).
    const double bin = std::numbers::pi / 16384;
    const struct {
        const char* what;
        std::vector<double> angles;
    } cases[] = {
        {"random directions", {0.3, 1.1, 2.0, 2.9, 0.77, 1.9}},
        {"about the half turn",
         {1e-12, -1e-12, std::numbers::pi - 1e-12, std::numbers::pi + 1e-12}},
        {"on bin edges", {100 * bin, 100 * bin - 1e-12, 100 * bin + 1e-12, 101 * bin - 1e-13}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        for (uint32_t seed : {1u, 2u, 3u}) {
            std::mt19937 rng(seed);
            ExpectTidyLikeEveryPair(PiecesAlongLines(rng, k.angles, 400));
        }
    }
    // A short line inside a long one whose direction lies in the
    // neighbouring bin: across a bin's edge, and across the half turn (a
    // line rising by 1e-12 inside one falling by as much), either first.
    const double c1 = std::cos(100 * bin - 1e-13), s1 = std::sin(100 * bin - 1e-13);
    const double c2 = std::cos(100 * bin + 1e-13), s2 = std::sin(100 * bin + 1e-13);
    const std::pair<L, L> neighbours[] = {
        {{c1, s1, 2 * c1, 2 * s1}, {0, 0, 10 * c2, 10 * s2}},
        {{-1, 0, 1, 2e-12}, {-10, 1e-11, 10, -1e-11}},
    };
    for (const auto& [shorter, longer] : neighbours)
        for (const bool shortFirst : {true, false}) {
            SCOPED_TRACE(shortFirst ? "short line first" : "long line first");
            std::vector<Rdata> pair{LineRec(shorter), LineRec(longer)};
            if (!shortFirst)
                std::swap(pair[0], pair[1]);
            ExpectTidyLikeEveryPair(pair);
        }
}

TEST_F(FigureTidy, PointRepeatsAreFoundAsEveryPairWouldFindThem)
{
    // Points on a lattice of the tolerance's steps and their cells' edges,
    // a little either side, so that near and not quite near points fall into
    // neighbouring cells.
    std::mt19937 rng(11);
    std::vector<Rdata> points;
    for (int i = 0; i < 3000; ++i) {
        Rdata f{};
        f.ztyp = DrTen;
        f.col = static_cast<uint8_t>(1 + rng() % 2);
        const double jitter[] = {0, 1e-12, -1e-12, 0.0004, -0.0006, 0.00099999, -0.001};
        f.tx1 = 0.001 * (rng() % 40) + jitter[rng() % 7] - 0.02;
        f.ty1 = 0.001 * (rng() % 8) + jitter[rng() % 7];
        points.push_back(f);
    }
    TSenSeiriobj fast;
    for (const Rdata& f : points)
        fast.Add(f);
    fast.TenKeisan();
    std::vector<Rdata> plain = points;
    int dropped = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i].ztyp != DrTen)
            continue;
        for (size_t j = i + 1; j < plain.size(); ++j) {
            Rdata& q = plain[j];
            if (q.ztyp == DrTen && q.col == plain[i].col &&
                std::fabs(q.tx1 - plain[i].tx1) < 0.001 && std::fabs(q.ty1 - plain[i].ty1) < 0.001) {
                q.ztyp = Drno;
                ++dropped;
            }
        }
    }
    ASSERT_GT(dropped, 0);
    EXPECT_EQ(fast.Delkazu(), dropped);
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(fast.KekaData()[i].ztyp, plain[i].ztyp) << i;
}

} // namespace figure_tidy_test
