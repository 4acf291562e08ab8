// The candidates of the snaps found through the index of where the figures
// lie are exactly those of the walk over the whole draw list: same figures,
// same order, on random drawings through everything that changes a store.
#include "model/undo.h"
#include "kernel/numbers.h"
#include "snap/snap_calculator.h"
#include "snap/snap_candidates.h"
#include "snap/snap_near_figures.h"
#include "snap/snap_point.h"
#include "snap_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace near_figures_index_test {

using snaptest::Arc;
using snaptest::Drawing;
using snaptest::Ellipse;
using snaptest::Line;
using snaptest::Point;
using snaptest::TextAt;

struct Spot {
    double x, y, a, bairitu;
};

// Point_kei through the index against the whole walk, at one spot.
void ExpectSameAsFullScan(Tdrawinp& s, const Spot& p, const std::string& when)
{
    const bool any =
        Point_kei(s, p.x - p.a, p.y - p.a, p.x + p.a, p.y + p.a, p.bairitu);
    TRsakuga scanned;
    const bool scannedAny =
        snap::PointKeiFullScan(s, p.x - p.a, p.y - p.a, p.x + p.a, p.y + p.a, p.bairitu, scanned);
    ASSERT_EQ(any, scannedAny) << when;
    ASSERT_EQ(s.M_SakugaData, scanned)
        << when << " at " << p.x << "," << p.y << " a " << p.a << " zoom " << p.bairitu;
}

Rdata RandomFigure(Tdrawinp& s, std::mt19937& rng)
{
    std::uniform_real_distribution<double> pos(0, 400);
    std::uniform_real_distribution<double> step(-25, 25);
    std::uniform_real_distribution<double> angle(0, 360);
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<int> layer(0, 15);
    const int k = kind(rng);
    const double x = pos(rng), y = pos(rng);
    Rdata r;
    if (k < 7) {
        r = Line(x, y, x + step(rng), y + step(rng));
        if (k == 6)
            r.sflg2 = Sflg2CurveA; // a piece of a curve, taken however short
        if (k == 5)
            r = Line(x, y, x + 0.01, y); // short: left out at a small zoom
    } else if (k < 10) {
        r = Arc(x, y, 0.2 + std::fabs(step(rng)), k == 9 ? angle(rng) : 0,
                k == 9 ? angle(rng) : 0);
    } else if (k < 12) {
        r = Ellipse(x, y, 1 + std::fabs(step(rng)), 0.2 + (k - 10) * 0.5, angle(rng),
                    k == 11 ? angle(rng) : 0, k == 11 ? angle(rng) : 0);
    } else if (k < 16) {
        // Texts along a turned axis as well as level ones.
        const double t = (k % 2) ? angle(rng) * kDegToRad : 0;
        const double L = std::fabs(step(rng)) + 0.001;
        r = TextAt(s, x, y, x + L * std::cos(t), y + L * std::sin(t));
    } else {
        r = Point(x, y);
    }
    r.glp = static_cast<uint8_t>(layer(rng));
    r.lay = static_cast<uint8_t>(layer(rng));
    return r;
}

TEST(NearFiguresIndex, SameCandidatesAsTheWholeWalkOnRandomDrawings)
{
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> pos(-10, 410);
    std::uniform_real_distribution<double> unit(0, 1);
    const double zooms[] = {0.05, 0.3, 1, 3.7, 60, 95};
    Drawing d;
    Tdrawinp& s = d.s();
    for (int i = 0; i < 3000; ++i)
        d.add(RandomFigure(s, rng));

    const auto spots = [&](int n) {
        std::vector<Spot> v;
        for (int i = 0; i < n; ++i) {
            const double z = zooms[static_cast<size_t>(i) % std::size(zooms)];
            // The aperture of the snaps, and now and then a window of its own.
            const double a = (i % 5 == 4) ? unit(rng) * 30 : 4.0 / z;
            v.push_back({pos(rng), pos(rng), a, z});
        }
        // On a figure's own points: ends, centres, base points.
        for (int i = 0; i < 6 && s.Fdata.Count() > 0; ++i) {
            const Rdata& r =
                s.Fdata[std::uniform_int_distribution<size_t>(0, s.Fdata.size() - 1)(rng)];
            v.push_back({r.x1, r.y1, 4.0, 1});
        }
        return v;
    };
    const auto compare = [&](const std::string& when) {
        for (const Spot& p : spots(24))
            ExpectSameAsFullScan(s, p, when);
    };

    compare("every figure listed");
    for (int round = 0; round < 30; ++round) {
        const int what = round % 10;
        std::uniform_int_distribution<int32_t> any(0, std::max(0, s.Fdata.Count() - 1));
        std::string when;
        switch (what) {
        case 0: { // a redraw of a view: display-only layers first, hidden ones left out
            for (int g = 0; g < 16; ++g)
                for (int l = 0; l < 16; ++l) {
                    const double u = unit(rng);
                    s.FRead_Check[g][l] =
                        u < 0.15 ? LayerHidden : (u < 0.35 ? LayerDisplayOnly : LayerEditable);
                }
            const double x = pos(rng), y = pos(rng), w = 50 + unit(rng) * 400;
            s.sakugaahan_kei(x, y, x + w, y + w * 0.7, zooms[round % std::size(zooms)], false);
            when = "after a redraw";
            break;
        }
        case 1: // figures drawn into the view
            s.BeginOperation();
            for (int i = 0; i < 40; ++i)
                s.data_add(RandomFigure(s, rng));
            when = "after adds";
            break;
        case 2: { // figures erased: the draw list keeps entries that name no figure
            s.BeginOperation();
            std::vector<int32_t> del;
            for (int i = 0; i < 25; ++i)
                del.push_back(any(rng));
            s.data_sakuzyo(del);
            when = "after erasing";
            break;
        }
        case 3: // and taken back
            UndoJournal(s, FlgNone);
            when = "after undo";
            break;
        case 4: // figures moved in place, said to the list
            for (int i = 0; i < 30; ++i) {
                const int32_t k = any(rng);
                Rdata& r = s.Fdata[static_cast<size_t>(k)];
                const Rdata moved = RandomFigure(s, rng);
                r.x1 = moved.x1;
                r.y1 = moved.y1;
                r.x2 = moved.x2;
                r.y2 = moved.y2;
                s.Fdata.touched(k);
            }
            when = "after moves in place";
            break;
        case 5: // a group scaled
            s.Scale_Hen(round % 16, false, 0.5 + unit(rng));
            when = "after a group scale";
            break;
        case 6: // figures added that no redraw has listed yet, then listed
            for (int i = 0; i < 40; ++i)
                s.cdata_add(RandomFigure(s, rng));
            for (int i = 0; i < 5; ++i)
                s.FSakugaData.push_back({any(rng)});
            when = "after adds outside the draw list";
            break;
        case 7: // entries naming no figure in the middle of the list
            if (!s.FSakugaData.empty()) {
                const size_t n = s.FSakugaData.size();
                s.FSakugaData.set(n / 3, {s.Fdata.Count() + 7});
                s.FSakugaData.set(n / 2, {-1});
            }
            when = "with broken entries";
            break;
        case 8: // a draw list of a order of its own
        {
            TRsakuga shuffled = s.FSakugaData;
            std::shuffle(shuffled.begin(), shuffled.end(), rng);
            shuffled.resize(shuffled.size() / 2);
            s.FSakugaData = shuffled;
            when = "with a shuffled list";
            break;
        }
        case 9: // many figures erased at once: the index is built again
            s.BeginOperation();
            for (int i = 0; i < 400 && s.Fdata.Count() > 0; ++i)
                s.data_del(std::uniform_int_distribution<int32_t>(0, s.Fdata.Count() - 1)(rng));
            s.sakugaahan_kei(-10, -10, 410, 410, 1, false);
            when = "after a large erase";
            break;
        }
        compare(when + " (round " + std::to_string(round) + ")");
    }
}

// Far from the origin, with the cursor put so that a figure's own point
// lies on the aperture's edge (a point on a side, a line's end on a
// corner, a circle's outline at the aperture from its centre), before and
// after figures are drawn into the view and erased: the draw list's places
// are extended as the figures come, and the answer stays the whole walk's.
TEST(NearFiguresIndex, SameCandidatesFarAwayAndOnTheApertureEdges)
{
    std::mt19937 rng(99);
    for (const double far : {0.0, 2.5e5, -4e7}) {
        const auto shifted = [far](Rdata r) {
            r.x1 += far, r.x2 += far, r.y1 -= far, r.y2 -= far;
            r.ex1 += far, r.ey1 -= far;
            r.mx1 += far, r.mx2 += far, r.my1 -= far, r.my2 -= far;
            r.tx1 += far, r.ty1 -= far;
            return r;
        };
        Drawing d;
        Tdrawinp& s = d.s();
        for (int i = 0; i < 1500; ++i)
            d.add(shifted(RandomFigure(s, rng)));
        const auto onEdges = [&](const std::string& when) {
            for (int i = 0; i < 40; ++i) {
                const Rdata& r =
                    s.Fdata[std::uniform_int_distribution<size_t>(0, s.Fdata.size() - 1)(rng)];
                const double zoom = (i % 2) ? 1 : 0.3;
                const double a = 4.0 / zoom;
                Spot p{0, 0, a, zoom};
                switch (r.ztyp) {
                case DrSen: p.x = r.x1 + a, p.y = r.y1 - a; break;
                case Dren: p.x = r.ex1 + r.r + ((i % 4 < 2) ? a : -a), p.y = r.ey1; break;
                case DrMozi: p.x = r.mx2 - a, p.y = r.my2; break;
                default: p.x = r.tx1 - a, p.y = r.ty1 + (i % 3) * a / 2; break;
                }
                ExpectSameAsFullScan(s, p, when);
            }
        };
        onEdges("listed");
        s.BeginOperation();
        for (int i = 0; i < 60; ++i)
            s.data_add(shifted(RandomFigure(s, rng)));
        onEdges("after adds");
        s.BeginOperation();
        std::vector<int32_t> del;
        for (int i = 0; i < 40; ++i)
            del.push_back(std::uniform_int_distribution<int32_t>(0, s.Fdata.Count() - 1)(rng));
        s.data_sakuzyo(del);
        onEdges("after erasing");
        for (int i = 0; i < 20; ++i)
            s.data_add(shifted(RandomFigure(s, rng)));
        onEdges("after erasing and adding");
    }
}

// A crowded spot, where the candidates are many and tested in two halves:
// the candidates are the whole walk's, and the calculator is offered the
// same records in the same order as when they are offered a few at a time;
// a text whose style is missing fails alike, after the same records.
TEST(NearFiguresIndex, CrowdedSpotsOfferAsOneWalk)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(0, 40);
    Drawing d;
    Tdrawinp& s = d.s();
    for (int i = 0; i < 4000; ++i)
        d.add(RandomFigure(s, rng));
    for (Rdata& r : s.Fdata) // crowd them into a small square
        if (r.ztyp == DrSen) {
            r.x1 = pos(rng), r.y1 = pos(rng), r.x2 = r.x1 + pos(rng) / 4, r.y2 = pos(rng);
        } else if (r.ztyp == Dren) {
            r.ex1 = pos(rng), r.ey1 = pos(rng);
        } else if (r.ztyp == DrTen) {
            r.tx1 = pos(rng), r.ty1 = pos(rng);
        } else if (r.ztyp == DrMozi) {
            r.mx2 += pos(rng) - r.mx1, r.my2 += pos(rng) - r.my1;
            r.mx1 = r.mx2 - 3, r.my1 = r.my2;
        }
    s.Fdata.touchedAll();
    // The calculator's answer on many candidates, its pair passes on two
    // cores and on one.
    const auto calculated = [&](double x, double y, double a, bool twoCores) {
        THitzakei hz(x, y, a, 0, 1);
        hz.PairPassesOnTwoCores = twoCores;
        snap::Candidates add{hz};
        snap::AddGatheredFigures(s, x, y, a, snap::NearFigureTests{}, d.styles, add);
        hz.Zakeisancalc(false);
        std::vector<double> v{double(hz.Hitaru()), hz.HitKeka().x, hz.HitKeka().y,
                              double(hz.entan_han), double(hz.ENcenterhan())};
        for (const Tpointdbl& q : hz.HitZaData) {
            v.push_back(q.x);
            v.push_back(q.y);
        }
        return v;
    };
    const auto offered = [&](double x, double y, double a, size_t chunk) {
        THitzakei hz(x, y, a, 0, 1);
        snap::Candidates add{hz};
        const TRsakuga all = s.M_SakugaData;
        snap::NearFigureTests tests;
        tests.textTop = true;
        tests.textBase = snap::TextBaseTest::LineNear;
        tests.textCentre = true;
        std::string failure;
        try {
            for (size_t i = 0; i < all.size(); i += chunk) {
                s.M_SakugaData.assign(all.begin() + static_cast<std::ptrdiff_t>(i),
                                      all.begin() + static_cast<std::ptrdiff_t>(
                                                        std::min(all.size(), i + chunk)));
                snap::AddGatheredFigures(s, x, y, a, tests, d.styles, add);
            }
        } catch (const RangeError& e) {
            failure = e.what();
        }
        s.M_SakugaData = all;
        std::vector<std::array<double, 6>> recs;
        for (const Rdata& r : hz.ZaSakugaData)
            recs.push_back({double(r.ztyp), r.x1, r.y1, r.x2, r.y2, r.r});
        return std::make_pair(recs, failure);
    };
    int crowded = 0;
    for (int i = 0; i < 12; ++i) {
        const Spot p{5 + pos(rng) * 0.75, 5 + pos(rng) * 0.75, 2.0 + i % 3 * 3, 1};
        ExpectSameAsFullScan(s, p, "crowded");
        crowded += s.M_SakugaData.size() >= 600;
        const auto whole = offered(p.x, p.y, p.a, s.M_SakugaData.size());
        EXPECT_EQ(whole, offered(p.x, p.y, p.a, 100)) << i;
        EXPECT_TRUE(whole.second.empty());
        EXPECT_FALSE(whole.first.empty());
        EXPECT_EQ(calculated(p.x, p.y, p.a, true), calculated(p.x, p.y, p.a, false)) << i;
    }
    EXPECT_GT(crowded, 3);

    // A text of a style outside the table, late among the candidates.
    const Spot p{20, 20, 8, 1};
    Point_kei(s, p.x - p.a, p.y - p.a, p.x + p.a, p.y + p.a, p.bairitu);
    ASSERT_GE(s.M_SakugaData.size(), 600u);
    for (size_t i = s.M_SakugaData.size() * 3 / 4; i < s.M_SakugaData.size(); ++i) {
        Rdata& r = s.Fdata[static_cast<size_t>(s.M_SakugaData[i].DataBan)];
        if (r.ztyp == DrMozi) {
            r.no = 200;
            break;
        }
    }
    const auto whole = offered(p.x, p.y, p.a, s.M_SakugaData.size());
    EXPECT_FALSE(whole.second.empty());
    EXPECT_EQ(whole, offered(p.x, p.y, p.a, 100));
}

TEST(NearFiguresIndex, SnapsFindTheFiguresTheyFoundBefore)
{
    // A snap through the index still finds a line end, a circle's point and
    // a figure added, erased and brought back by undo.
    Drawing d;
    Tdrawinp& s = d.s();
    d.add(Line(10, 10, 60, 10));
    d.add(snaptest::Circle(150, 150, 20));
    s.BeginOperation();
    const int32_t added = s.data_add(Point(100, 100));
    double x = 61, y = 10.5;
    ASSERT_TRUE(SenTanZa(s, x, y, 1, 0, {}, d.styles, false));
    EXPECT_DOUBLE_EQ(x, 60);
    EXPECT_DOUBLE_EQ(y, 10);
    x = 100.5, y = 99.5;
    ASSERT_TRUE(SenTanZa(s, x, y, 1, 0, {}, d.styles, false));
    EXPECT_DOUBLE_EQ(x, 100);
    s.BeginOperation();
    s.data_del(added);
    x = 100.5, y = 99.5;
    EXPECT_FALSE(SenTanZa(s, x, y, 1, 0, {}, d.styles, false));
    UndoJournal(s, FlgNone);
    s.sakugaahan_kei(0, 0, 420, 297, 1, false);
    x = 100.5, y = 99.5;
    EXPECT_TRUE(SenTanZa(s, x, y, 1, 0, {}, d.styles, false));
    // A figure moved in place is found where it went.
    Rdata& line = s.Fdata[0];
    line.x2 = 200;
    line.y2 = 200;
    s.Fdata.touched(0);
    x = 199, y = 200.5;
    ASSERT_TRUE(SenTanZa(s, x, y, 1, 0, {}, d.styles, false));
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 200);
}

} // namespace near_figures_index_test
