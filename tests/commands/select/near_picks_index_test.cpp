// The picks that choose a figure near a click look only at the figures the
// index of where the figures lie puts near the click; they must choose
// exactly as the walk over the whole draw list did: the same figure, the
// same ties, the same marks, hidden and display-only layers and the erase
// filter respected. Each pick is run both ways on random drawings.

#include "commands/line_edit/line_pick.h"
#include "commands/select/figure_pick.h"
#include "commands/select/range_cancel.h"

#include "canvas/tcadbox.h"
#include "commands/line_edit/line_edit_fixture.h"
#include "model/layer_tables.h"
#include "model/store_fixtures.h"
#include "snap/aperture_pick.h"
#include "snap/snap_candidates.h"
#include "support/canvas_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace near_picks_index_test {

namespace {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

// What a pick answered, and the marks of every figure after it.
struct Answer {
    std::vector<double> values;
    std::vector<uint8_t> marks;
    bool operator==(const Answer&) const = default;
};

class NearPicks : public lineedittest::LineEditCanvas {
protected:
    void TearDown() override { snap::NearEntriesByIndex = true; }

    // A drawing of n random figures over the view and somewhat beyond,
    // with lines lying on one straight line, parallel lines at one
    // distance, and figures drawn twice, so that ties are common.
    void RandomDrawing(std::mt19937& rng, int n)
    {
        std::uniform_real_distribution<double> px(-10, 210), py(-10, 110), step(-30, 30);
        std::uniform_real_distribution<double> ang(0, 360), unit(0, 1);
        std::uniform_int_distribution<int> kind(0, 19), layer(0, 15), pen(1, 9), ltyp(1, 9);
        store().BeginOperation();
        for (int i = 0; i < n; ++i) {
            const double x = px(rng), y = py(rng);
            const int k = kind(rng);
            Rdata r;
            if (k < 6) {
                r = Line(x, y, x + step(rng), y + step(rng));
            } else if (k < 8) {
                // Collinear pieces and a parallel at one distance.
                const double dx = step(rng), dy = step(rng) / 4;
                r = Line(x, y, x + dx, y + dy);
                Rdata along = Line(x + dx, y + dy, x + 3 * dx, y + 3 * dy);
                Rdata parallel = Line(x, y + 2, x + dx / 2, y + 2 + dy / 2);
                for (Rdata* f : {&along, &parallel}) {
                    f->glp = static_cast<uint8_t>(layer(rng));
                    f->lay = static_cast<uint8_t>(layer(rng));
                    store().data_add(*f);
                }
            } else if (k < 11) {
                r = Circle(x, y, 0.5 + std::fabs(step(rng)));
                if (k == 10) {
                    r.kaisikaku = ang(rng);
                    r.syurokaku = ang(rng);
                }
            } else if (k < 13) {
                r = Circle(x, y, 1 + std::fabs(step(rng)));
                r.henpei = 0.2 + unit(rng) * 1.5;
                r.katamuki = ang(rng);
                if (k == 12) {
                    r.kaisikaku = ang(rng);
                    r.syurokaku = ang(rng);
                }
            } else if (k < 16) {
                r = Point(x, y);
            } else {
                r = storetest::Text(store(), QStringLiteral("near"));
                const double t = ang(rng) * kDegToRad, L = std::fabs(step(rng)) + 0.5;
                r.mx1 = x;
                r.my1 = y;
                r.mx2 = x + L * std::cos(t);
                r.my2 = y + L * std::sin(t);
            }
            r.glp = static_cast<uint8_t>(layer(rng));
            r.lay = static_cast<uint8_t>(layer(rng));
            r.col = static_cast<uint8_t>(pen(rng));
            r.typ = static_cast<uint8_t>(ltyp(rng));
            store().data_add(r);
            if (i % 17 == 0)
                store().data_add(r); // the same figure twice
        }
        for (int g = 0; g < 16; ++g)
            for (int l = 0; l < 16; ++l)
                store().FRead_Check[g][l] = (g + l) % 7 == 0   ? LayerHidden
                                            : (g + l) % 5 == 0 ? LayerDisplayOnly
                                                               : LayerEditable;
        // Some pens and line types switched off in the erase filter.
        box->SunPo.SyoukyoTyp.set();
        for (size_t b = 0; b < box->SunPo.SyoukyoTyp.size(); b += 5)
            box->SunPo.SyoukyoTyp.reset(b);
    }

    // The draw list of the view, then a figure drawn again (a second run)
    // and an entry that names no figure.
    void ListForView()
    {
        cull();
        store().FSakugaData.push_back({store().Fdata.Count() / 2});
        store().FSakugaData.push_back({store().Fdata.Count() + 3});
        store().FSakugaData.push_back({store().Fdata.Count() / 3});
    }

    // A click on or near a figure, or anywhere.
    Tpointdbl Click(std::mt19937& rng)
    {
        std::uniform_int_distribution<int32_t> which(0, store().Fdata.Count() - 1);
        std::uniform_real_distribution<double> jitter(-3, 3), px(-5, 205), py(-5, 105);
        std::uniform_real_distribution<double> ang(0, 360);
        const Rdata& f = store().Fdata[static_cast<size_t>(which(rng))];
        const double d = jitter(rng) / box->Fbairitu;
        switch (f.ztyp) {
        case DrSen: return {(f.x1 + f.x2) / 2 + d, (f.y1 + f.y2) / 2};
        case Dren: {
            const double t = ang(rng) * kDegToRad;
            return {f.ex1 + f.r * std::cos(t) + d, f.ey1 + f.r * std::sin(t)};
        }
        case DrTen: return {f.tx1 + d, f.ty1 + d};
        case DrMozi: return {f.mx1 + d, f.my1};
        default: return {px(rng), py(rng)};
        }
    }

    std::vector<uint8_t> Marks()
    {
        std::vector<uint8_t> m;
        for (size_t i = 0; i < store().Fdata.size(); ++i)
            m.push_back(store().Fdata[i].flg);
        return m;
    }
    void SetMarks(const std::vector<uint8_t>& m)
    {
        for (size_t i = 0; i < m.size(); ++i)
            store().Fdata[i].flg = m[i];
    }

    // Runs the pick through the index and walking the whole list, from the
    // same marks, and expects the same answer; the marks stay as before.
    void ExpectAlike(const std::string& name, const std::function<std::vector<double>()>& pick,
                     int& hits)
    {
        const std::vector<uint8_t> before = Marks();
        snap::NearEntriesByIndex = true;
        Answer indexed{pick(), Marks()};
        SetMarks(before);
        snap::NearEntriesByIndex = false;
        Answer walked{pick(), Marks()};
        SetMarks(before);
        snap::NearEntriesByIndex = true;
        EXPECT_EQ(indexed, walked) << name;
        hits += !walked.values.empty() && walked.values[0] != 0;
    }
};

std::vector<double> RecordOf(bool hit, int32_t index, const Rdata& r)
{
    return {double(hit), double(index), double(r.ztyp), r.x1, r.y1, r.x2, r.y2, r.ex1, r.r};
}

TEST_F(NearPicks, EveryPickChoosesAsTheWholeWalkOnRandomDrawings)
{
    std::mt19937 rng(22);
    int hits = 0, clicks = 0;
    for (const double zoom : {1.0, 0.3, 4.0}) {
        box->MyDraw1->Fdata.clear();
        box->MyDraw1->FSakugaData.clear();
        canvastest::SetView(*box, 1, zoom, 0, 0);
        RandomDrawing(rng, zoom < 1 ? 900 : 500);
        ListForView();
        for (int c = 0; c < 60; ++c, ++clicks) {
            const Tpointdbl p = Click(rng);
            const double x = p.x, y = p.y;
            const bool han = c % 2 == 0;
            ExpectAlike("Sen_Hit", [&] {
                int32_t no = -7;
                const bool hit = Sen_Hit(*box, no, han, x, y);
                return std::vector<double>{double(hit), double(no)};
            }, hits);
            ExpectAlike("SenNomi_Hit", [&] {
                int32_t no = -7;
                const bool hit = SenNomi_Hit(*box, no, han, x, y);
                return std::vector<double>{double(hit), double(no)};
            }, hits);
            ExpectAlike("Sen_HitData", [&] {
                int32_t no = -7;
                Rdata d;
                const bool hit = Sen_HitData(*box, han, no, d, x, y);
                return RecordOf(hit, no, d);
            }, hits);
            ExpectAlike("SenZyouTen_Kakudo", [&] {
                double ex = x, ey = y, kakudo = -1;
                const bool hit = SenZyouTen_Kakudo(*box, ex, ey, kakudo, han);
                return std::vector<double>{double(hit), ex, ey, kakudo};
            }, hits);
            ExpectAlike("Sen_HitTanbu", [&] {
                int32_t no = -7;
                box->SunPo.ZokuSeiData = Rdata{};
                const bool hit = Sen_HitTanbu(*box, no, han, x, y);
                return RecordOf(hit, no, box->SunPo.ZokuSeiData);
            }, hits);
            ExpectAlike("En_HitData", [&] {
                Rdata d;
                const bool hit = En_HitData(*box, d, x, y);
                return RecordOf(hit, 0, d);
            }, hits);
            for (const bool filter : {false, true}) {
                ExpectAlike("Sen_HitZahyo", [&] {
                    TpointDblDbl s{-1, -1, -1, -1};
                    const bool hit = Sen_HitZahyo(*box, s, filter, x, y);
                    return std::vector<double>{double(hit), s.x1, s.y1, s.x2, s.y2};
                }, hits);
                ExpectAlike("Zukei_Hit", [&] {
                    int32_t no = -7;
                    const bool hit = Zukei_Hit(*box, no, filter, x, y);
                    return std::vector<double>{double(hit), double(no)};
                }, hits);
            }
            ExpectAlike("Sen_HitZahyo2", [&] {
                TpointDblDbl s{-1, -1, -1, -1};
                const bool hit = Sen_HitZahyo2(*box, s, x, y);
                return std::vector<double>{double(hit), s.x1, s.y1, s.x2, s.y2};
            }, hits);
            ExpectAlike("HaniSentaku_Hit", [&] {
                int32_t no = -7;
                const bool hit = HaniSentaku_Hit(*box, no, false, x, y);
                return std::vector<double>{double(hit), double(no), double(box->Hani_kiokuAru)};
            }, hits);
        }
    }
    // The clicks found figures often enough for the choices to matter.
    EXPECT_GT(hits, clicks * 4);
}

// The picks that walked the whole draw list themselves before they took
// the one walk (erase at a point, the click attribute change, the cut
// between crossings, the point on a line or circle) choose through the
// index as the whole walk does, with their rules and reach.
TEST_F(NearPicks, TheRulesOfThePicksThatWalkedEverythingChooseAsTheWholeWalk)
{
    struct RuleSet {
        const char* name;
        snap::PickRules rules;
        double reach; // screen millimetres
    };
    auto rules = [](bool circles, bool points, snap::PickLayers layers, bool lastFirst) {
        snap::PickRules r;
        r.lines = true;
        r.circles = circles;
        r.points = points;
        r.layers = layers;
        r.lastFirst = lastFirst;
        return r;
    };
    using snap::PickLayers;
    RuleSet sets[] = {
        {"erase", rules(true, true, PickLayers::Editable, true), 0.8 * 4},
        {"click attribute change", rules(true, true, PickLayers::Editable, false), 4},
        {"cut between crossings", rules(false, false, PickLayers::Editable, false), 4},
        {"point on a line or circle", rules(true, false, PickLayers::Shown, false), 4},
    };
    sets[0].rules.admit = [this](const Rdata& f) { return box->SyoukyoCol_Check(f.col, f.typ); };

    std::mt19937 rng(71);
    int hits = 0, clicks = 0;
    for (const double zoom : {1.0, 0.3, 4.0}) {
        box->MyDraw1->Fdata.clear();
        box->MyDraw1->FSakugaData.clear();
        canvastest::SetView(*box, 1, zoom, 0, 0);
        RandomDrawing(rng, zoom < 1 ? 900 : 500);
        ListForView();
        for (int c = 0; c < 60; ++c, ++clicks) {
            const Tpointdbl p = Click(rng);
            for (const RuleSet& set : sets)
                ExpectAlike(set.name, [&] {
                    const auto hit =
                        snap::PickFigure(store(), p.x, p.y, set.reach / box->Fbairitu, set.rules);
                    return hit ? RecordOf(true, hit->index, hit->copy) : std::vector<double>{0};
                }, hits);
        }
    }
    EXPECT_GT(hits, clicks);
}

// The index follows figures moved in place and figures added after the
// draw list was made; the picks find them where they are now.
TEST_F(NearPicks, FiguresMovedOrAddedSinceTheIndexWasMadeAreFoundWhereTheyAre)
{
    draw({Line(10, 10, 50, 10), Circle(100, 50, 10), Point(150, 80)});
    int32_t no = -1;
    ASSERT_TRUE(SenNomi_Hit(*box, no, false, 30, 11)); // the index is made here
    EXPECT_EQ(no, 0);

    store().Fdata[0].y1 = store().Fdata[0].y2 = 60;
    store().Fdata.touched(0);
    EXPECT_FALSE(SenNomi_Hit(*box, no, false, 30, 11));
    ASSERT_TRUE(SenNomi_Hit(*box, no, false, 30, 61));
    EXPECT_EQ(no, 0);

    store().BeginOperation();
    store().data_add(Line(10, 90, 60, 90));
    store().FSakugaData.push_back({3});
    ASSERT_TRUE(SenNomi_Hit(*box, no, false, 30, 89));
    EXPECT_EQ(no, 3);

    int32_t index = -1;
    ASSERT_TRUE(Zukei_Hit(*box, index, false, 100, 61));
    EXPECT_EQ(index, 1);
}

} // namespace

} // namespace near_picks_index_test
